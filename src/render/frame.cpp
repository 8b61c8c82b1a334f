// SPDX-License-Identifier: MIT
#include "render/frame.h"

#include <cstdint>

#include "level/geometry.h"
#include "render/map_draw.h"
#include "render/player_draw.h"
#include "render/prompts.h"
#include "render/sprite_draw.h"
#include "render/status_strip.h"
#include "render/visible_cells.h"

namespace wander::render {

static_assert(Canvas::kWidth == geometry::kPictureWidth &&
                  Canvas::kHeight == geometry::kPictureHeight,
              "the canvas is the game's picture");

void Draw(const World& world, Canvas& canvas, const CellImages& images) {
  canvas.ClearScreen();

  // Map pixel (px, py) lands at picture (px - scrollx, py - scrolly + 14).
  // Worked out in whole pixels first, as the view is whole pixels.
  const std::int64_t origin_x = -static_cast<std::int64_t>(world.scrollx);
  const std::int64_t origin_y = geometry::kStripHeight - static_cast<std::int64_t>(world.scrolly);
  canvas.SetDrawOrigin(static_cast<float>(origin_x), static_cast<float>(origin_y));
  DrawMapCells(world, canvas, images.tiles, VisibleCells(world));
  DrawPlayers(world, canvas, images);
  DrawSprites(world, canvas, images);

  canvas.SetDrawOrigin(0.0f, 0.0f);
  DrawStatusStrip(world, canvas, images.tiles);
  DrawPrompt(world.gamestate, canvas);
}

}  // namespace wander::render
