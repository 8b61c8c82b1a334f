// SPDX-License-Identifier: MIT
#include "platform/key_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wander {
namespace {

// One event fed to KeyState, or one query of it.
struct Step {
  // The first four kinds are events that change the state; kCount and kHeld are queries, and they
  // alone read expect.
  enum Kind { kDown, kRepeat, kUp, kFocus, kCount, kHeld } kind;
  Key key = Key::Right;
  int expect = 0;  // the count, or 1/0 for held
};

// These builders keep the case table readable as a sequence. Each defaults to the right arrow, so
// a case names a key just where it needs another or more than one.
Step Down(Key k = Key::Right) { return {Step::kDown, k}; }
Step Repeat(Key k = Key::Right) { return {Step::kRepeat, k}; }
Step Up(Key k = Key::Right) { return {Step::kUp, k}; }
Step Focus() { return {Step::kFocus}; }
// The expected number comes before the key here, so that the key can still be left out.
Step Count(int n, Key k = Key::Right) { return {Step::kCount, k, n}; }
Step Held(bool held, Key k = Key::Right) { return {Step::kHeld, k, held ? 1 : 0}; }

struct Case {
  std::string name;
  std::vector<Step> steps;
};

// Each case is played in order against one KeyState. A count query takes the presses it reports,
// so moving a Count step changes what later ones expect: Down, Up, Count(1), Count(0) passes
// because the first query has emptied the count.
TEST(KeyState, EventSequencesGiveTheirCountsAndHeldStates) {
  const std::vector<Case> cases = {
      {"nothing happened", {Count(0), Held(false)}},
      {"a tap counts once", {Down(), Up(), Count(1), Held(false)}},
      {"the query clears the count", {Down(), Up(), Count(1), Count(0)}},
      {"two taps within one tick count two", {Down(), Up(), Down(), Up(), Count(2)}},
      {"a key held over many queries counts once",
       {Down(), Count(1), Held(true), Count(0), Held(true), Count(0), Up(), Held(false), Count(0)}},
      {"auto-repeat is no press", {Down(), Repeat(), Repeat(), Repeat(), Count(1), Held(true)}},
      {"a second down without an up is no press", {Down(), Down(), Count(1)}},
      {"a press still counts after its release", {Down(), Count(1), Up(), Down(), Up(), Count(1)}},
      {"keys keep their own counts",
       {Down(Key::Left), Up(Key::Left), Down(Key::Up), Count(0, Key::Right), Count(1, Key::Left),
        Count(1, Key::Up), Held(true, Key::Up), Held(false, Key::Left)}},
      {"focus change releases keys and drops pending presses",
       {Down(), Down(Key::Escape), Focus(), Held(false), Held(false, Key::Escape), Count(0)}},
      {"a repeat after the focus change does not bring the key back",
       {Down(), Focus(), Repeat(), Held(false), Count(0)}},
      {"a fresh press after the focus change counts",
       {Down(), Up(), Focus(), Down(), Count(1), Held(true)}},
      {"the give-up key counts like the arrows",
       {Down(Key::GiveUp), Repeat(Key::GiveUp), Up(Key::GiveUp), Count(0, Key::Right),
        Count(1, Key::GiveUp), Count(0, Key::GiveUp)}},
      {"focus change drops a pending give-up", {Down(Key::GiveUp), Focus(), Count(0, Key::GiveUp)}},
      {"Escape is held while down",
       {Down(Key::Escape), Held(true, Key::Escape), Up(Key::Escape), Held(false, Key::Escape)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps held keys and pending presses from leaking into the next
    // one.
    KeyState keys;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      switch (s.kind) {
        case Step::kDown: keys.KeyDown(s.key, false); break;
        // A repeat goes through the same KeyDown as a real press; the second argument is all that
        // tells them apart.
        case Step::kRepeat: keys.KeyDown(s.key, true); break;
        case Step::kUp: keys.KeyUp(s.key); break;
        case Step::kFocus: keys.FocusChanged(); break;
        // The step index, with the case name from the trace, points to the failing entry of the
        // table, since all cases share this line.
        case Step::kCount: EXPECT_EQ(keys.TakePressCount(s.key), s.expect) << "step " << i; break;
        case Step::kHeld: EXPECT_EQ(keys.Held(s.key) ? 1 : 0, s.expect) << "step " << i; break;
      }
    }
  }
}

// Two requests before a query merge into one, unlike presses, which are counted. A focus change
// drops pending presses but has to leave the request standing.
TEST(KeyState, CloseRequestIsReportedOnceAndSurvivesFocusChanges) {
  KeyState keys;
  EXPECT_FALSE(keys.TakeCloseRequest());
  keys.CloseAsked();
  keys.CloseAsked();  // the window system sends the close box twice (window event and quit)
  keys.FocusChanged();
  EXPECT_TRUE(keys.TakeCloseRequest());
  EXPECT_FALSE(keys.TakeCloseRequest());
}

}  // namespace
}  // namespace wander
