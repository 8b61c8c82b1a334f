// SPDX-License-Identifier: MIT
#pragma once
// The game's icon: the walking figure of gfx.png, enlarged by a whole factor so that its pixels
// stay hard-edged at every size a desktop asks for.
#include <string>

#include "platform/cell_image.h"

namespace wander::art {

// The figure cell the icon shows: a figure in mid-stride.
constexpr int kIconFigureCell = 1;

// The icon of side `size` (a multiple of 16, up to 512) from gfx.png's picture; throws
// wander::Error naming `gfx_name` when the picture lacks the cell, or std::invalid_argument for
// a size that is no whole multiple of the cell.
Picture DrawIcon(const Picture& gfx, const std::string& gfx_name, int size);

// The same figure as a scalable icon: an SVG of 16x16 units, each run of equal pixels along a
// row one rectangle, drawn with crisp edges, so that it stays pixel art at any size. Clear
// pixels are left out; a half-clear one keeps its opacity.
std::string DrawIconSvg(const Picture& gfx, const std::string& gfx_name);

}  // namespace wander::art
