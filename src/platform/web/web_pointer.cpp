// SPDX-License-Identifier: MIT
#include "platform/web/web_pointer.h"

#include <emscripten/emscripten.h>

namespace wander::web {
namespace {

// The page's own JavaScript: clang-format would read it as C++ and break it.
// clang-format off
// Module.pointer is {x, y} in picture pixels or null; Module.clicks counts up.
EM_JS(int, PointerAt, (int axis), {
  var at = Module['pointer'];
  if (!at) return -1;
  return axis === 0 ? at.x : at.y;
});

EM_JS(int, TakePageClicks, (), {
  var clicks = Module['clicks'] || 0;
  Module['clicks'] = 0;
  return clicks;
});
// clang-format on

}  // namespace

std::optional<std::pair<int, int>> WebPointer::Position() const {
  const int x = PointerAt(0);
  if (x < 0) return std::nullopt;
  return std::make_pair(x, PointerAt(1));
}

int WebPointer::TakeClicks() { return TakePageClicks(); }

}  // namespace wander::web
