// SPDX-License-Identifier: MIT
#pragma once
// The page around the game (web/index.html): its <canvas>, its notices, and its animation
// frames. The page's own script says what a notice looks like.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace wander::web {

// The page's <canvas>, which the page scales.
class Screen {
 public:
  // Puts the 200x150 picture on it. A picture the same as the last one is not put again: the
  // browser then has nothing to paint.
  void Present(const Canvas& canvas);

 private:
  std::vector<std::uint8_t> shown_;
};
// Shows `message` (a fault that stops the game) in place of the picture.
void ShowFault(const std::string& message);
// Tells the page that the game has ended (Escape was held).
void ShowEnded();
// The presses one pass took, in the order the loop reads them.
struct PassPresses {
  int up = 0, down = 0, left = 0, right = 0, giveup = 0;
};
// After each pass of play, for a watcher of the page to follow the game: the passes run so far,
// the presses this pass took when there were any, a hash of every sound frame mixed so far
// (FNV-1a over the 16-bit samples' bytes), the level played and whether the sound is off.
struct PassReport {
  std::int64_t passes = 0;
  PassPresses presses;
  std::uint32_t sound_hash = 0;
  std::int32_t level = 0;
  bool muted = false;
};
void ReportPass(const PassReport& report);
// Once the game is set up: the key of its level list, as the progress knows it.
void ReportLevels(const std::string& level_key);

// Whether the page's address asks to start straight in play ("index.html?play"), without the
// title: for shared links and tests.
bool AddressAsksForPlay();

// Calls `step` with the page's clock in milliseconds, then again at the time it hands back,
// until it hands back none. The calls come from the page's timers, not its animation frames:
// a frame wakes the whole of the browser's drawing 60 times a second whether or not the
// picture changed, while the game's picture changes at most 50 times and, on a waiting screen,
// about 10. Returns at once; the calls come after main() has returned.
void RunPaced(std::function<std::optional<double>(double now_ms)> step);

}  // namespace wander::web
