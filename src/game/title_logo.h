// SPDX-License-Identifier: MIT
#pragma once
// The game's name as the title shows it: "WANDER" in large pixel letters, drawn block by block
// from a grid of our own, in the coins' yellow shading to orange, outlined in ink.
#include "platform/canvas.h"

namespace wander {

inline constexpr int kLogoBlock = 4;  // picture pixels per block of the grid
inline constexpr int kLogoWidth = 35 * kLogoBlock;
inline constexpr int kLogoHeight = 7 * kLogoBlock;

// Draws the logo with its top-left at (x, y); the outline reaches one pixel further.
void DrawTitleLogo(Canvas& canvas, int x, int y);

}  // namespace wander
