// SPDX-License-Identifier: MIT
#include "platform/web/web_page.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace wander::web {
namespace {

// The page's own JavaScript: clang-format would read it as C++ and break it.
// clang-format off
// Copies the picture into the <canvas> through one ImageData kept by the page.
// Rows [top, bottom) of the picture: the browser then redraws only that band of the canvas on
// the screen, not all of it.
EM_JS(void, PutPicture, (const std::uint8_t* pixels, int width, int height, int top, int bottom), {
  var canvas = Module['canvas'];
  if (!canvas) return;
  if (!Module['wanderImage']) {
    Module['wanderContext'] = canvas.getContext('2d', {alpha: false});
    Module['wanderImage'] = Module['wanderContext'].createImageData(width, height);
  }
  var image = Module['wanderImage'];
  image.data.set(HEAPU8.subarray(pixels + top * width * 4, pixels + bottom * width * 4),
                 top * width * 4);
  Module['wanderContext'].putImageData(image, 0, 0, 0, top, width, bottom - top);
});

// A page that has not set the hook is left alone, and a null text arrives as undefined.
EM_JS(void, CallPage, (const char* hook, const char* text), {
  var name = UTF8ToString(hook);
  if (Module[name]) Module[name](text ? UTF8ToString(text) : undefined);
});

EM_JS(void, TellPass,
      (double passes, int up, int down, int left, int right, int giveup, double sound_hash,
       int level, int muted), {
  Module['passes'] = passes;
  Module['soundHash'] = sound_hash;
  Module['level'] = level;
  Module['muted'] = !!muted;
  if (passes === 1) Module['firstPassMs'] = performance.now();  // for measuring the load
  if (up || down || left || right || giveup) {
    if (!Module['presses']) Module['presses'] = [];
    Module['presses'].push(
        {pass: passes - 1, up: up, down: down, left: left, right: right, giveup: giveup});
  }
});
EM_JS(void, TellLevels, (const char* level_key), {
  Module['levelKey'] = UTF8ToString(level_key);
});

EM_JS(int, PlayAsked, (), {
  return new URLSearchParams(window.location.search).has('play') ? 1 : 0;
});
// clang-format on

using Step = std::function<std::optional<double>(double)>;

void OnTimeout(void* user_data) {
  auto* step = static_cast<Step*>(user_data);
  const std::optional<double> next = (*step)(emscripten_get_now());
  if (!next) {
    delete step;
    return;
  }
  // A timer never fires before its delay; rounded up, it wakes once for each pass.
  emscripten_set_timeout(OnTimeout, std::max(0.0, std::ceil(*next - emscripten_get_now())), step);
}

}  // namespace

void Screen::Present(const Canvas& canvas) {
  constexpr std::size_t kRowBytes = static_cast<std::size_t>(Canvas::kWidth) * 4;
  constexpr std::size_t kSize = kRowBytes * Canvas::kHeight;
  const std::uint8_t* pixels = canvas.pixels();
  if (shown_.size() != kSize) {
    shown_.assign(pixels, pixels + kSize);
    PutPicture(pixels, Canvas::kWidth, Canvas::kHeight, 0, Canvas::kHeight);
    return;
  }
  // The band from the first changed row to the last: a waiting screen's animated cells and
  // the strip's icons change a few rows, a walk most of them.
  auto same = [&](int row) {
    const std::size_t at = static_cast<std::size_t>(row) * kRowBytes;
    return std::equal(pixels + at, pixels + at + kRowBytes, shown_.begin() + at);
  };
  int top = 0;
  while (top < Canvas::kHeight && same(top)) ++top;
  if (top == Canvas::kHeight) return;
  int bottom = Canvas::kHeight;
  while (same(bottom - 1)) --bottom;
  const std::size_t from = static_cast<std::size_t>(top) * kRowBytes;
  const std::size_t to = static_cast<std::size_t>(bottom) * kRowBytes;
  std::copy(pixels + from, pixels + to, shown_.begin() + from);
  PutPicture(pixels, Canvas::kWidth, Canvas::kHeight, top, bottom);
}

void ShowFault(const std::string& message) { CallPage("onFault", message.c_str()); }

void ShowEnded() { CallPage("onEnded", nullptr); }

void ReportPass(const PassReport& r) {
  const PassPresses& p = r.presses;
  TellPass(static_cast<double>(r.passes), p.up, p.down, p.left, p.right, p.giveup, r.sound_hash,
           r.level, r.muted ? 1 : 0);
}

void ReportLevels(const std::string& level_key) { TellLevels(level_key.c_str()); }

bool AddressAsksForPlay() { return PlayAsked() != 0; }

void RunPaced(std::function<std::optional<double>(double now_ms)> step) {
  auto owned = std::make_unique<Step>(std::move(step));
  emscripten_set_timeout(OnTimeout, 0.0, owned.release());
}

}  // namespace wander::web
