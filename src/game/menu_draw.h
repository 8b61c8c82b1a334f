// SPDX-License-Identifier: MIT
#pragma once
// Drawing the screens' parts with the game's font and art: text in the menus' colours, a menu
// with its focus marked by the turning coin, the padlock of a locked line.
#include <cstdint>
#include <string_view>

#include "game/menu.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"

namespace wander {

enum class Ink { kText, kFocus, kGreyed, kHeading };
void SetInk(Canvas& canvas, Ink ink);

// One line of text centred on the picture, its glyph cell's top at `y`.
void DrawCentred(Canvas& canvas, std::string_view text, int y, Ink ink = Ink::kText);

// The shown lines of a menu: labels (centred, or from the layout's left after the mark's room)
// and values at the right end; the focus in yellow behind a turning coin, greyed items grey.
// `marks` leaves room for one 8x8 cell after the focus mark (the level list's flags).
void DrawMenu(Canvas& canvas, const Menu& menu, const CellImages& images, std::int32_t tick,
              bool marks = false);

// A small padlock, 7x8 pixels, with its top-left at (x, y).
void DrawPadlock(Canvas& canvas, int x, int y);

}  // namespace wander
