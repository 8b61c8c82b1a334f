#include "render/frame.h"

#include <cstdint>

#include "level/geometry.h"
#include "render/map_draw.h"
#include "render/prompts.h"
#include "render/status_strip.h"
#include "render/visible_cells.h"

namespace wander::Engine {

static_assert(Canvas::kWidth == geometry::kPictureWidth &&
                  Canvas::kHeight == geometry::kPictureHeight,
              "the canvas is the game's picture");

int Draw(const World& world, Canvas& canvas, const CellImages& images) {
  // Blending is set again every frame; the canvas is always the 200x150 picture.
  constexpr int kAlphaBlend = 3;
  canvas.SetBlendMode(kAlphaBlend);
  canvas.ClearScreen();

  // Map pixel (px, py) lands at picture (px - scrollx, py - scrolly + 14).
  // Worked out in whole pixels first, as the view is whole pixels.
  const std::int64_t origin_x = -static_cast<std::int64_t>(world.scrollx);
  const std::int64_t origin_y = geometry::kStripHeight - static_cast<std::int64_t>(world.scrolly);
  canvas.SetDrawOrigin(static_cast<float>(origin_x), static_cast<float>(origin_y));
  render::DrawMapCells(world, canvas, images.tiles, render::VisibleCells(world));
  TPlayer::Draw(world, canvas, images);
  TSprite::Draw(world, canvas, images);

  canvas.SetDrawOrigin(0.0f, 0.0f);
  render::DrawStatusStrip(world, canvas, images.tiles);
  render::DrawPrompt(world.gamestate, canvas);
  return 0;
}

}  // namespace wander::Engine
