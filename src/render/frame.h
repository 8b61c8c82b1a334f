// SPDX-License-Identifier: MIT
#pragma once
// One whole frame of the game, drawn into the canvas. Reads the world, changes nothing.
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "world.h"

namespace wander::render {

void Draw(const World& world, Canvas& canvas, const CellImages& images);

}  // namespace wander::render
