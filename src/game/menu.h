// SPDX-License-Identifier: MIT
#pragma once
// A menu: a column of items, one in focus, worked by presses (keys or a pad, already turned
// into up, down, left, right, enter and back) and by a pointer (the mouse, a tap) in picture
// pixels. Items may be greyed: they take the focus, so that a player can read them, but cannot
// be chosen. A column longer than the screen scrolls to keep the focus in view.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/menu_input.h"

namespace wander {

// One pass of what a player did in a menu.
using MenuPress = MenuInput;

struct MenuItem {
  MenuItem(std::string label_text, std::string value_text = "", bool is_enabled = true)
      : label(std::move(label_text)), value(std::move(value_text)), enabled(is_enabled) {}
  std::string label;
  std::string value;    // shown at the right end of the line ("on", "100"); may be empty
  bool enabled = true;  // false: greyed, never chosen
};

// Where a menu's lines stand on the picture.
struct MenuLayout {
  int left = 0, width = 200;  // the lines' extent, for the pointer
  int top = 0, pitch = 12;    // the first visible line's top and the distance between lines
  int rows = 8;               // lines shown at once
  bool centred = false;       // labels centred in the extent (else from its left)
};

enum class MenuAction { kNone, kChoose, kBack, kLess, kMore };

struct MenuResult {
  MenuAction action = MenuAction::kNone;
  int item = -1;  // the item chosen or changed
};

class Menu {
 public:
  Menu() = default;
  Menu(std::vector<MenuItem> items, MenuLayout layout);

  // Applies one pass's presses: focus moves first (up, down, the pointer's hover when it
  // moved), then one
  // action: back, a choice (enter or a click on an item), or less/more (left, right) of the item
  // in focus. A click on no item does nothing.
  MenuResult Step(const MenuPress& press);

  int focus() const { return focus_; }
  void SetFocus(int item);
  // The first item shown; items first .. first + rows - 1 are on the screen.
  int first_shown() const { return first_; }
  const std::vector<MenuItem>& items() const { return items_; }
  MenuItem& item(int i) { return items_[static_cast<std::size_t>(i)]; }
  const MenuLayout& layout() const { return layout_; }
  // The item whose line holds the picture pixel, if any.
  std::optional<int> ItemAt(int x, int y) const;
  // The top of an item's line on the picture, if it is shown.
  std::optional<int> LineTop(int item) const;

 private:
  void Scroll();

  std::vector<MenuItem> items_;
  MenuLayout layout_;
  int focus_ = 0;
  int first_ = 0;
  // The pointer hovers an item into focus only when it moves: a mouse left resting on the
  // picture (or under a window that opens) does not fight the keys.
  std::optional<std::pair<int, int>> last_pointer_;
};

}  // namespace wander
