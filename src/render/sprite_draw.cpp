// SPDX-License-Identifier: MIT
// Drawing the effect sprites, oldest first so that a newer one covers an older one. A finished
// sprite stays in the list and simply has no cell.
#include "render/sprite_draw.h"

#include "level/sprite.h"

namespace wander::render {

void DrawSprites(const World& world, Canvas& canvas, const CellImages& images) {
  for (const TSprite& sprite : world.sprites) {
    const std::int32_t cell = sprite.Frame(world.tick);
    if (cell < 0) continue;
    canvas.DrawCell(images.tiles, static_cast<float>(sprite.x), static_cast<float>(sprite.y), cell);
  }
}

}  // namespace wander::render
