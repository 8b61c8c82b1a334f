// SPDX-License-Identifier: MIT
#include "game/menu_draw.h"

#include <array>

#include "level/tile_kinds.h"
#include "platform/font.h"
#include "render/cycle_step.h"

namespace wander {
namespace {

// Draws menus, centred text and a padlock on the canvas. DrawMenu takes the scroll position, focus
// and line tops from the Menu, so the picture matches what its pointer test hits. Text colours go
// through SetInk, and the drawing functions set the colour back to white when done, while SetInk
// alone leaves its colour set.
constexpr int kMarkRoom = 10;  // the coin's 8 pixels and a gap
// The glyphs' capitals stand in rows 2..10 of their cell: a cell drawn 2 below the line's top
// sits on them.
constexpr int kCellDrop = 2;

}  // namespace

void SetInk(Canvas& canvas, Ink ink) {
  switch (ink) {
    case Ink::kText: canvas.SetDrawColor(0xf8, 0xf4, 0xec); break;
    case Ink::kFocus: canvas.SetDrawColor(0xff, 0xe0, 0x4a); break;
    case Ink::kGreyed: canvas.SetDrawColor(0x7a, 0x7e, 0x96); break;
    case Ink::kHeading: canvas.SetDrawColor(0x74, 0xe0, 0xf4); break;
  }
}

void DrawCentred(Canvas& canvas, std::string_view text, int y, Ink ink) {
  SetInk(canvas, ink);
  canvas.DrawString(text, static_cast<float>((Canvas::kWidth - font::TextWidth(text)) / 2),
                    static_cast<float>(y));
  canvas.SetDrawColor(255, 255, 255);
}

void DrawMenu(Canvas& canvas, const Menu& menu, const CellImages& images, std::int32_t tick,
              bool marks) {
  const MenuLayout& layout = menu.layout();
  const std::int32_t coin = KindOf(kKindCoin).base + render::CycleStep(tick, 10, 4);
  for (int i = menu.first_shown(); i < static_cast<int>(menu.items().size()); ++i) {
    const auto top = menu.LineTop(i);
    // LineTop gives nothing once an item lies past the visible rows, and so do all items after it.
    if (!top) break;
    const MenuItem& item = menu.items()[static_cast<std::size_t>(i)];
    const bool focused = i == menu.focus();
    // Greyed wins over focus in the colour; the coin still shows where the focus is.
    const Ink ink = !item.enabled ? Ink::kGreyed : focused ? Ink::kFocus : Ink::kText;
    const int width = font::TextWidth(item.label);
    // A centred label 60 wide in an extent of 200 from 0 starts at 70, with its coin at 60.
    // Otherwise labels start 10 pixels in, or 20 with `marks`, focused or not, so they do not
    // shift as the focus moves.
    const int x = layout.centred ? layout.left + (layout.width - width) / 2
                                 : layout.left + kMarkRoom + (marks ? kMarkRoom : 0);
    const float y = static_cast<float>(*top);
    // The item before left its ink set, so the colour goes back to white before the coin is drawn.
    canvas.SetDrawColor(255, 255, 255);
    if (focused) {
      const int mark_x = layout.centred ? x - kMarkRoom : layout.left;
      canvas.DrawCell(images.tiles, static_cast<float>(mark_x), y + kCellDrop, coin);
    }
    SetInk(canvas, ink);
    canvas.DrawString(item.label, static_cast<float>(x), y);
    if (!item.value.empty()) {
      canvas.DrawString(
          item.value, static_cast<float>(layout.left + layout.width - font::TextWidth(item.value)),
          y);
    }
  }
  canvas.SetDrawColor(255, 255, 255);
}

// Paints a 7 by 8 pixel picture from a letter map, its top left corner at (x, y).
void DrawPadlock(Canvas& canvas, int x, int y) {
  // Our own little lock: a grey shackle over a gold body with an ink keyhole.
  constexpr std::array<std::string_view, 8> kLock = {
      ".mmmmm.", "mm...mm", "m.....m", "yyyyyyy", "yyyKyyy", "yyyKyyy", "yyyyyyy", "yyyyyyy",
  };
  for (int r = 0; r < static_cast<int>(kLock.size()); ++r) {
    for (int c = 0; c < 7; ++c) {
      switch (kLock[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
        case 'm': canvas.SetDrawColor(0x7a, 0x7e, 0x96); break;
        case 'y': canvas.SetDrawColor(0xc8, 0x90, 0x1c); break;
        case 'K': canvas.SetDrawColor(0x1c, 0x14, 0x26); break;
        // Goes on to the next column without filling, so the background shows through the dots.
        default: continue;
      }
      canvas.FillRect(static_cast<float>(x + c), static_cast<float>(y + r), 1.0f, 1.0f);
    }
  }
  canvas.SetDrawColor(255, 255, 255);
}

}  // namespace wander
