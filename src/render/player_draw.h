// SPDX-License-Identifier: MIT
#pragma once
// The figures of the world, drawn in list order.
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "world.h"

namespace wander::render {

void DrawPlayers(const World& world, Canvas& canvas, const CellImages& images);

}  // namespace wander::render
