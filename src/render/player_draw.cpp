// SPDX-License-Identifier: MIT
// Drawing the figures: each one's cell with its feet on (x, y), in list order, so a later figure
// is drawn over an earlier body.
#include "render/player_draw.h"

#include "player/player.h"
#include "render/figure_cell.h"

namespace wander::render {

void DrawPlayers(const World& world, Canvas& canvas, const CellImages& images) {
  // The cell is 16x16 and x is the figure's centre, y its foot line.
  constexpr float kHalfWidth = 8.0f;
  constexpr float kHeight = 16.0f;
  for (const std::shared_ptr<TPlayer>& figure : world.players) {
    if (!figure) continue;
    const std::int32_t cell = FigureCell(*figure, world.tick);
    if (cell < 0) continue;
    canvas.DrawCell(images.figures, figure->x - kHalfWidth, figure->y - kHeight, cell);
  }
}

}  // namespace wander::render
