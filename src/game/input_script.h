#pragma once
// A scripted key input: which arrows are pressed in which pass of the main loop. Lets the game
// run without a window (wander-sim, the level tool's verify, the fuzzer).
//
// Text, one `PASS KEYS` a line: PASS a decimal pass number (0 is the first pass), KEYS one or
// more of U, D, L, R, each one press of that arrow, and X, one press of the give-up key. `#` starts a comment; blank lines are
// ignored. Pass numbers never go down; several lines for one pass add up. `+N KEYS` is N passes
// after the line before (after pass 0 on the first line), so that changing one timing does not
// shift every later line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace wander {

// Press counts of one pass, in the order the loop reads them.
struct KeyCounts {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
  int giveup = 0;
  bool operator==(const KeyCounts&) const = default;
};

class InputScript {
 public:
  // Throws wander::Error naming `name` and the line of the first fault.
  static InputScript Parse(std::string_view text, const std::string& name);
  static InputScript Read(const std::string& path);

  // The presses scripted for `pass`; none for a pass the script does not name.
  KeyCounts KeysOf(std::int64_t pass) const;
  // The last pass the script names, or -1 for a script without presses.
  std::int64_t LastPass() const { return entries_.empty() ? -1 : entries_.back().pass; }

 private:
  struct Entry {
    std::int64_t pass;
    KeyCounts keys;
  };
  std::vector<Entry> entries_;  // one per named pass, ascending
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
