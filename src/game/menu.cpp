// SPDX-License-Identifier: MIT
#include "game/menu.h"

#include <algorithm>

namespace wander {

// Keeps a list of items, the one in focus and the first one shown, and turns each pass's presses
// into at most one action. Focus changes go through SetFocus, which clamps the item and scrolls it
// into view. ItemAt and LineTop convert between pixels and items from the same scroll position.
Menu::Menu(std::vector<MenuItem> items, MenuLayout layout)
    : items_(std::move(items)), layout_(layout) {}

void Menu::SetFocus(int item) {
  if (items_.empty()) return;
  focus_ = std::clamp(item, 0, static_cast<int>(items_.size()) - 1);
  Scroll();
}

// Moves the window no further than needed: with 8 rows from item 0, focus on 9 makes 2 the first
// shown.
void Menu::Scroll() {
  const int rows = std::max(layout_.rows, 1);
  if (focus_ < first_) first_ = focus_;
  if (focus_ >= first_ + rows) first_ = focus_ - rows + 1;
}

std::optional<int> Menu::ItemAt(int x, int y) const {
  // A y above the top is refused before the division, which would round -1 / 12 to row 0.
  if (x < layout_.left || x >= layout_.left + layout_.width || y < layout_.top) return {};
  const int row = (y - layout_.top) / std::max(layout_.pitch, 1);
  const int item = first_ + row;
  if (row >= layout_.rows || item >= static_cast<int>(items_.size())) return {};
  return item;
}

std::optional<int> Menu::LineTop(int item) const {
  if (item < first_ || item >= first_ + layout_.rows) return {};
  return layout_.top + (item - first_) * layout_.pitch;
}

MenuResult Menu::Step(const MenuPress& press) {
  if (items_.empty()) return {press.back > 0 ? MenuAction::kBack : MenuAction::kNone, -1};
  const int count = static_cast<int>(items_.size());
  // Up and down wrap around; many presses in one pass all count.
  const int moves = (press.down - press.up) % count;
  // Adding `count` keeps the sum from going negative: of 5 items, one up from 0 gives (0 - 1 + 5)
  // % 5 = 4.
  if (moves != 0) SetFocus((focus_ + moves + count) % count);
  std::optional<int> pointed;
  if (press.pointer) pointed = ItemAt(press.pointer->first, press.pointer->second);
  // A pointer first seen where it rests (the window opened under it) has not moved.
  const bool moved = press.pointer && last_pointer_ && *press.pointer != *last_pointer_;
  last_pointer_ = press.pointer;
  if (pointed && (moved || press.clicks > 0)) SetFocus(*pointed);

  if (press.back > 0) return {MenuAction::kBack, focus_};
  const bool clicked = press.clicks > 0 && pointed.has_value();
  if (press.enter > 0 || clicked) {
    if (!items_[static_cast<std::size_t>(focus_)].enabled) return {};
    return {MenuAction::kChoose, focus_};
  }
  if (press.left != press.right) {
    return {press.right > press.left ? MenuAction::kMore : MenuAction::kLess, focus_};
  }
  return {};
}

}  // namespace wander
