// SPDX-License-Identifier: MIT
// Gamepads through SDL's own event path, with virtual pads and no window (the dummy driver):
// what a pad does becomes the keyboard's presses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/virtual_pad.h"

namespace wander {
namespace {

KeyBindings NoKeys() { return {}; }

class Pads : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  SdlVideo video_{true};
  SdlKeys keys_{NoKeys()};

  // What the game's pass sees: the events taken in, then the count.
  int Count(Key key) {
    keys_.Pump();
    return keys_.KeyPressCount(key);
  }

  std::unique_ptr<VirtualPad> Plug(const char* name) {
    auto pad = std::make_unique<VirtualPad>(name);
    keys_.Pump();
    return pad;
  }
};

TEST_F(Pads, AButtonIsOnePressHoweverLongItIsHeld) {
  auto pad = Plug("pad one");
  ASSERT_EQ(keys_.pad_count(), 1);
  pad->SetButton(PadButton::South, true);
  EXPECT_EQ(Count(Key::Up), 1);
  EXPECT_EQ(Count(Key::Up), 0);  // still held: no more presses
  pad->SetButton(PadButton::South, false);
  EXPECT_EQ(Count(Key::Up), 0);
  pad->SetButton(PadButton::South, true);
  pad->SetButton(PadButton::South, false);
  pad->SetButton(PadButton::East, true);
  pad->SetButton(PadButton::DpadRight, true);
  EXPECT_EQ(Count(Key::Up), 1);
  EXPECT_EQ(Count(Key::Down), 1);
  EXPECT_EQ(Count(Key::Right), 1);
  // A direction held by the D-pad and then the stick too is still one press.
  pad->SetAxis(PadAxis::LeftX, 30000);
  EXPECT_EQ(Count(Key::Right), 0);
  pad->SetButton(PadButton::Start, true);
  pad->SetButton(PadButton::North, true);
  pad->SetButton(PadButton::West, true);
  keys_.Pump();
  EXPECT_EQ(keys_.TakePresses(Control::Pause), 1);
  EXPECT_EQ(Count(Key::GiveUp), 1);
}

TEST_F(Pads, TheStickPressesPastItsDeadZoneOncePerPush) {
  auto pad = Plug("pad one");
  struct Step {
    int x;
    int right, left;  // presses seen after the reading
  };
  const Step steps[] = {
      {5000, 0, 0},    // in the dead zone
      {15999, 0, 0},   // not yet pushed
      {16000, 1, 0},   // pushed
      {12000, 0, 0},   // wobbling back, not let go
      {20000, 0, 0},   // and out again: the same push
      {7999, 0, 0},    // let go
      {16000, 1, 0},   // a second push
      {-16000, 0, 1},  // straight across: the other way
      {0, 0, 0},
  };
  for (const Step& s : steps) {
    pad->SetAxis(PadAxis::LeftX, s.x);
    EXPECT_EQ(Count(Key::Right), s.right) << s.x;
    EXPECT_EQ(Count(Key::Left), s.left) << s.x;
  }
  pad->SetAxis(PadAxis::LeftY, -20000);
  EXPECT_EQ(Count(Key::Up), 1);
  pad->SetAxis(PadAxis::LeftY, 20000);
  EXPECT_EQ(Count(Key::Down), 1);
}

TEST_F(Pads, TwoPadsBothPlay) {
  auto one = Plug("pad one");
  auto two = Plug("pad two");
  ASSERT_EQ(keys_.pad_count(), 2);
  one->SetButton(PadButton::South, true);
  two->SetButton(PadButton::South, true);
  EXPECT_EQ(Count(Key::Up), 2);
  one->SetButton(PadButton::Back, true);
  keys_.Pump();
  EXPECT_TRUE(keys_.KeyHeld(Key::Escape));
}

TEST_F(Pads, UnpluggingAPadLetsGoOfWhatItHeld) {
  auto one = Plug("pad one");
  auto two = Plug("pad two");
  one->SetButton(PadButton::Back, true);  // Back held quits
  two->SetButton(PadButton::DpadLeft, true);
  keys_.Pump();
  EXPECT_TRUE(keys_.KeyHeld(Key::Escape));
  EXPECT_EQ(Count(Key::Left), 1);
  one.reset();
  keys_.Pump();
  EXPECT_EQ(keys_.pad_count(), 1);
  EXPECT_FALSE(keys_.KeyHeld(Key::Escape));
  // The other pad plays on, and a pad plugged in mid-game plays at once.
  two->SetButton(PadButton::DpadLeft, false);
  two->SetButton(PadButton::DpadLeft, true);
  auto three = Plug("pad three");
  three->SetButton(PadButton::DpadLeft, true);
  EXPECT_EQ(Count(Key::Left), 2);
}

TEST_F(Pads, PressesDroppedForAPauseAreGoneButHoldsStay) {
  auto pad = Plug("pad one");
  pad->SetButton(PadButton::DpadRight, true);
  pad->SetButton(PadButton::Back, true);
  keys_.Pump();
  keys_.DropPresses();
  EXPECT_EQ(Count(Key::Right), 0);
  EXPECT_TRUE(keys_.KeyHeld(Key::Escape));
}

}  // namespace
}  // namespace wander
