// SPDX-License-Identifier: MIT
// The menus' model: focus by presses and by the pointer, choices, greyed items, scrolling.
#include <gtest/gtest.h>

#include "game/menu.h"

namespace wander {
namespace {

// Five lines of 10 pixels from y 20, three shown at once; the fourth is greyed.
Menu FiveItems() {
  return Menu({{"a"}, {"b"}, {"c"}, {"d", "", false}, {"e"}},
              MenuLayout{10, 100, 20, 10, 3, false});
}

MenuPress Keys(int up, int down, int enter = 0, int back = 0) {
  MenuPress press;
  press.up = up;
  press.down = down;
  press.enter = enter;
  press.back = back;
  return press;
}

MenuPress Pointer(int x, int y, int clicks = 0) {
  MenuPress press;
  press.pointer = std::make_pair(x, y);
  press.clicks = clicks;
  return press;
}

TEST(Menu, PressesMoveTheFocusAroundAndChoose) {
  struct Case {
    MenuPress press;
    int focus;
    MenuAction action;
  };
  const Case cases[] = {
      {Keys(0, 1), 1, MenuAction::kNone},        // down
      {Keys(0, 2, 1), 2, MenuAction::kChoose},   // two downs and enter in one pass
      {Keys(1, 0), 4, MenuAction::kNone},        // up from the first wraps to the last
      {Keys(0, 6), 1, MenuAction::kNone},        // six downs go round once and one on
      {Keys(0, 3, 1), 3, MenuAction::kNone},     // a greyed item takes the focus, not a choice
      {Keys(0, 0, 1, 1), 0, MenuAction::kBack},  // back wins over enter
  };
  for (const Case& c : cases) {
    Menu menu = FiveItems();
    const MenuResult result = menu.Step(c.press);
    EXPECT_EQ(menu.focus(), c.focus) << "down " << c.press.down << " up " << c.press.up;
    EXPECT_EQ(result.action, c.action) << "down " << c.press.down << " up " << c.press.up;
    if (c.action == MenuAction::kChoose) {
      EXPECT_EQ(result.item, c.focus);
    }
  }
}

TEST(Menu, ThePointerHoversWhenItMovesAndClicksItsItem) {
  Menu menu = FiveItems();
  EXPECT_EQ(menu.Step(Pointer(50, 41)).action, MenuAction::kNone);
  EXPECT_EQ(menu.focus(), 0);  // first seen resting there: no move
  EXPECT_EQ(menu.Step(Pointer(50, 31)).action, MenuAction::kNone);
  EXPECT_EQ(menu.focus(), 1);  // hovered
  // The keys move on while the mouse rests where it was.
  menu.Step([] {
    MenuPress press = Keys(0, 1);
    press.pointer = std::make_pair(50, 31);
    return press;
  }());
  EXPECT_EQ(menu.focus(), 2);
  const MenuResult clicked = menu.Step(Pointer(50, 22, 1));
  EXPECT_EQ(clicked.action, MenuAction::kChoose);
  EXPECT_EQ(clicked.item, 0);
  // Outside the lines (left of them, below the shown three) a click does nothing.
  EXPECT_EQ(menu.Step(Pointer(5, 22, 1)).action, MenuAction::kNone);
  EXPECT_EQ(menu.Step(Pointer(50, 55, 1)).action, MenuAction::kNone);
  EXPECT_EQ(menu.focus(), 0);
}

TEST(Menu, ScrollsToKeepTheFocusShown) {
  Menu menu = FiveItems();
  menu.Step(Keys(0, 4));
  EXPECT_EQ(menu.first_shown(), 2);
  EXPECT_EQ(menu.LineTop(4), 40);
  EXPECT_FALSE(menu.LineTop(1).has_value());
  // The pointer finds the items as they are shown now.
  EXPECT_EQ(menu.ItemAt(50, 20), 2);
  menu.Step(Keys(0, 1));  // wraps to the first
  EXPECT_EQ(menu.first_shown(), 0);
}

}  // namespace
}  // namespace wander
