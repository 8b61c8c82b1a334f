// SPDX-License-Identifier: MIT
#include "platform/web/web_share.h"

#include <emscripten/emscripten.h>

#include <cstddef>

namespace wander::web {
namespace {

// The page's own JavaScript: clang-format would read it as C++ and break it.
// clang-format off
// Module.sharedRun is set by the page's script before the game starts.
EM_JS(int, SharedRunBytes, (), {
  var text = Module['sharedRun'];
  return typeof text === 'string' ? lengthBytesUTF8(text) : -1;
});

EM_JS(void, CopySharedRun, (char* out, int size), {
  stringToUTF8(Module['sharedRun'], out, size);
});

EM_JS(void, CallPageWith, (const char* hook, const char* text), {
  var name = UTF8ToString(hook);
  if (Module[name]) Module[name](UTF8ToString(text));
});
// clang-format on

}  // namespace

std::optional<std::string> SharedRun() {
  const int bytes = SharedRunBytes();
  if (bytes < 0) return std::nullopt;
  std::string run(static_cast<std::size_t>(bytes) + 1, '\0');  // and the copy's closing zero
  CopySharedRun(run.data(), bytes + 1);
  run.resize(static_cast<std::size_t>(bytes));
  return run;
}

void OfferRun(const std::string& recording) { CallPageWith("onRunToShare", recording.c_str()); }

void ShowNote(const std::string& note) { CallPageWith("onNote", note.c_str()); }

}  // namespace wander::web
