// SPDX-License-Identifier: MIT
// The screens around play, by their presses: what Play and the level list start, what is
// locked, the options' changes and key rebinding, the pause menu's ways out.
#include <gtest/gtest.h>

#include "game/front_door.h"
#include "game/key_binding.h"

namespace wander {
namespace {

FrontFacts FourLevels(std::int32_t furthest) {
  FrontFacts facts;
  facts.level_names = {"First steps", "Hop", "Tower", "Drop"};
  facts.furthest = furthest;
  return facts;
}

MenuPress Press(int down, int enter = 0, int back = 0) {
  MenuPress press;
  press.down = down;
  press.enter = enter;
  press.back = back;
  return press;
}

MenuPress Key(const std::string& name) {
  MenuPress press;
  press.key = name;
  if (name == "Escape") press.back = 1;
  return press;
}

TEST(FrontDoor, PlayGoesOnFromTheNextLevelNotDone) {
  struct Case {
    std::int32_t furthest, level;
  };
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{4, 1}}) {
    FrontDoor door(FourLevels(c.furthest), Settings{});
    const FrontCommand command = door.Step(Press(0, 1), 0);
    EXPECT_EQ(command.kind, FrontCommand::kPlay);
    EXPECT_EQ(command.level, c.level) << "furthest " << c.furthest;
  }
}

TEST(FrontDoor, ALockedLevelCannotBeChosen) {
  FrontDoor door(FourLevels(1), Settings{});
  door.Step(Press(1, 1), 0);  // Levels
  ASSERT_EQ(door.screen(), Screen::kLevels);
  EXPECT_EQ(door.menu().focus(), 1);                               // on the next level to play
  EXPECT_EQ(door.Step(Press(1, 1), 0).kind, FrontCommand::kNone);  // level 3: locked
  EXPECT_EQ(door.screen(), Screen::kLevels);
  MenuPress up;
  up.up = 1;
  door.Step(up, 0);
  const FrontCommand two = door.Step(Press(0, 1), 0);
  EXPECT_EQ(two.kind, FrontCommand::kPlay);
  EXPECT_EQ(two.level, 2);
  // Back leads where the list was opened from.
  door.Step(Press(0, 0, 1), 0);
  EXPECT_EQ(door.screen(), Screen::kTitle);
}

TEST(FrontDoor, RebindsAKeyAndRefusesOneThatIsTaken) {
  FrontDoor door(FourLevels(0), Settings{});
  door.Step(Press(2, 1), 0);  // Options
  ASSERT_EQ(door.screen(), Screen::kOptions);
  // The rows: volume, music, fullscreen, scale, focus pause, then the keys from Left.
  door.Step(Press(7, 1), 0);  // Up
  EXPECT_EQ(door.message(), "press the key for Up");
  EXPECT_EQ(door.Step(Key("A"), 0).kind, FrontCommand::kNone);
  EXPECT_EQ(door.message(), "A is taken by Left");
  EXPECT_EQ(door.settings().KeysOf(Control::Up), (std::vector<std::string>{"Up", "W"}));
  EXPECT_EQ(door.Step(Key("W"), 0).kind, FrontCommand::kSettings);
  EXPECT_EQ(door.settings().KeysOf(Control::Up), std::vector<std::string>{"W"});
  EXPECT_EQ(door.message(), "");
  // Escape cancels a rebinding and leaves the keys; then goes back.
  door.Step(Press(1, 1), 0);  // Down
  EXPECT_EQ(door.Step(Key("Escape"), 0).kind, FrontCommand::kNone);
  EXPECT_EQ(door.settings().KeysOf(Control::Down), (std::vector<std::string>{"Down", "S"}));
  EXPECT_EQ(door.screen(), Screen::kOptions);
  door.Step(Key("Escape"), 0);
  EXPECT_EQ(door.screen(), Screen::kTitle);
}

TEST(FrontDoor, OptionsStepWithinTheirRanges) {
  Settings settings;
  settings.volume = 100;
  settings.scale = 1;
  FrontDoor door(FourLevels(0), settings);
  door.Step(Press(2, 1), 0);
  MenuPress right;
  right.right = 1;
  MenuPress left;
  left.left = 1;
  EXPECT_EQ(door.Step(right, 0).kind, FrontCommand::kNone);  // already the loudest
  EXPECT_EQ(door.Step(left, 0).kind, FrontCommand::kSettings);
  EXPECT_EQ(door.settings().volume, 90);
  door.Step(Press(3), 0);
  EXPECT_EQ(door.Step(left, 0).kind, FrontCommand::kNone);  // scale 1 is the least
  EXPECT_EQ(door.Step(Press(0, 1), 0).kind, FrontCommand::kSettings);
  EXPECT_EQ(door.settings().scale, 2);
  door.Step(Press(-1, 1), 0);
  EXPECT_TRUE(door.settings().fullscreen);
}

TEST(FrontDoor, ThePauseMenusWaysOut) {
  struct Case {
    int down;
    FrontCommand::Kind kind;
  };
  for (const Case c : {Case{0, FrontCommand::kResume}, Case{3, FrontCommand::kToTitle}}) {
    FrontDoor door(FourLevels(0), Settings{});
    door.ShowPause();
    EXPECT_EQ(door.Step(Press(c.down, 1), 0).kind, c.kind);
  }
  // The pause key hides the menu, and goes on from the paused picture.
  FrontDoor door(FourLevels(0), Settings{});
  door.ShowPause();
  EXPECT_EQ(door.Step({}, 1).kind, FrontCommand::kNone);
  EXPECT_EQ(door.screen(), Screen::kPausePicture);
  EXPECT_EQ(door.Step(Press(0, 1), 0).kind, FrontCommand::kNone);
  EXPECT_EQ(door.Step({}, 1).kind, FrontCommand::kResume);
  // Options opened from the pause menu go back to it.
  door.ShowPause();
  door.Step(Press(1, 1), 0);
  ASSERT_EQ(door.screen(), Screen::kOptions);
  door.Step(Press(0, 0, 1), 0);
  EXPECT_EQ(door.screen(), Screen::kPauseMenu);
}

TEST(FrontDoor, ThePageHasNoQuitNoWindowAndNoKeysToBind) {
  FrontFacts facts = FourLevels(0);
  facts.page = true;
  FrontDoor door(facts, Settings{});
  EXPECT_EQ(door.menu().items().size(), 3u);
  door.Step(Press(2, 1), 0);
  EXPECT_EQ(door.menu().items()[2].label, "Focus loss pauses");
  EXPECT_EQ(door.menu().items()[3].label, "Back");
}

TEST(KeyBinding, KeysMatchWhateverTheirCase) {
  Settings settings;
  EXPECT_EQ(ControlOfKey(settings, "w"), Control::Up);
  EXPECT_EQ(ControlOfKey(settings, "pagedown"), Control::NextLevel);
  EXPECT_FALSE(ControlOfKey(settings, "Q").has_value());
  EXPECT_EQ(Rebind(settings, Control::Left, "escape"), Control::Quit);
  EXPECT_EQ(Rebind(settings, Control::Left, "Q"), std::nullopt);
  EXPECT_EQ(settings.KeysOf(Control::Left), std::vector<std::string>{"Q"});
}

}  // namespace
}  // namespace wander
