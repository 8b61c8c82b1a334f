// SPDX-License-Identifier: MIT
#pragma once
// The running effect sprites of the world, drawn oldest first.
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "world.h"

namespace wander::render {

void DrawSprites(const World& world, Canvas& canvas, const CellImages& images);

}  // namespace wander::render
