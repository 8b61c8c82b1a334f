// SPDX-License-Identifier: MIT
#pragma once
// A scripted key input: which arrows are pressed in which pass of the main loop. Lets the game
// run without a window (wander-sim, the level tool's verify, the fuzzer).
//
// Text, one `PASS KEYS` a line: PASS a decimal pass number (0 is the first pass), KEYS one or
// more of U, D, L, R, each one press of that arrow, X, one press of the give-up key, and > and
// <, one step of the level select (PageDown, PageUp). `#` starts a comment; blank lines are
// ignored. Pass numbers never go down; several lines for one pass add up. `+N KEYS` is N passes
// after the line before (after pass 0 on the first line), so that changing one timing does not
// shift every later line.
//
// A recording of play begins with lines that say what it was made with, before any pass:
//   levels KEY   the game folder's level-list key (game/progress.h)
//   start N      the level the game started at (1-based)
//   reach N      the highest level the level select could choose
// and ends with the line that says where the run ended, after its passes:
//   end N        the run played N passes (0 .. N-1); a recording cut short has none
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace wander {

// How a recording of play begins (game/recording.h): the game writes its lines whole.
inline constexpr std::string_view kRecordingMark = "# wander recording";

// Press counts of one pass, in the order the loop reads them.
struct KeyCounts {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
  int giveup = 0;
  int next_level = 0;      // '>', PageDown: the level select
  int previous_level = 0;  // '<', PageUp
  bool operator==(const KeyCounts&) const = default;
};

class InputScript {
 public:
  // Gets one warning line, already "FILE:LINE: fault".
  using Warning = std::function<void(const std::string&)>;
  // Throws wander::Error naming `name` and the line of the first fault. A recording (its first
  // line is the game's "# wander recording" comment) whose last line lacks its "\n" was cut
  // off mid-line (a full disk, say): it plays up to the line before, with one warning.
  static InputScript Parse(std::string_view text, const std::string& name,
                           const Warning& warn = {});
  static InputScript Read(const std::string& path, const Warning& warn = {});

  // The presses scripted for `pass`; none for a pass the script does not name.
  KeyCounts KeysOf(std::int64_t pass) const;
  // The last pass the script names, or -1 for a script without presses.
  std::int64_t LastPass() const { return entries_.empty() ? -1 : entries_.back().pass; }
  // The passes a replay plays: to the run's recorded end, else to the last pass with keys.
  std::int64_t PassesToPlay() const { return end_ >= 0 ? end_ : LastPass() + 1; }

  // From the lines above the passes: empty or 0 when the script does not say.
  const std::string& level_key() const { return level_key_; }
  std::int32_t start_level() const { return start_level_; }
  std::int32_t reach() const { return reach_; }

 private:
  struct Entry {
    std::int64_t pass;
    KeyCounts keys;
  };
  template <typename Fail>
  void ParseHeading(std::string_view line, const Fail& fail);
  template <typename Fail>
  void ParseEnd(std::string_view value, const Fail& fail);

  std::vector<Entry> entries_;  // one per named pass, ascending
  std::string level_key_;
  std::int32_t start_level_ = 0;
  std::int32_t reach_ = 0;
  std::int64_t end_ = -1;  // none
};

// A KeyInput that hands out the counts of the current pass; each query clears its key, as the
// keyboard does. Escape is never held and the window never closes.
class ScriptedKeys : public KeyInput {
 public:
  void SetPass(const KeyCounts& keys) { pending_ = keys; }
  int KeyPressCount(Key key) override;
  bool KeyHeld(Key) override { return false; }
  bool CloseRequested() override { return false; }

 private:
  KeyCounts pending_;
};

}  // namespace wander
