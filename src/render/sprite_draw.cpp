// Drawing the effect sprites, oldest first so that a newer one covers an older one. A finished
// sprite stays in the list and simply has no cell.
#include "level/sprite.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "render/tile_cell.h"
#include "world.h"

namespace wander {

int TSprite::Draw(const World& world, Canvas& canvas, const CellImages& images) {
  for (const TSprite& sprite : world.sprites) {
    const std::int32_t cell = render::DrawnCell(sprite.tile, world.tick);
    if (cell < 0) continue;
    canvas.DrawCell(images.tiles, static_cast<float>(sprite.x), static_cast<float>(sprite.y), cell);
  }
  return 0;
}

}  // namespace wander
