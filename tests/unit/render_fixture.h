// SPDX-License-Identifier: MIT
#pragma once
// Pictures and worlds for the frame tests. The cell pictures are made here, not taken from the
// game's art, so the expected frames change only when drawing changes.
#include <cstdint>
#include <memory>

#include "platform/cell_image.h"
#include "player/player.h"
#include "world.h"

namespace wander::test {

// Every tile cell shows its number: a coloured border, a half-transparent band (to show blending
// over the back tile), its eight bits as white and black dots, and a clear centre below them.
// Every figure cell: a coloured body on a clear ground, its number in five 2x2 bits, and a white
// foot line in its last row.
inline CellImages FixtureCells() {
  auto colour = [](int n, std::uint8_t* p, std::uint8_t alpha) {
    p[0] = static_cast<std::uint8_t>(64 + (n * 37) % 192);
    p[1] = static_cast<std::uint8_t>(64 + (n * 91) % 192);
    p[2] = static_cast<std::uint8_t>(64 + (n * 151) % 192);
    p[3] = alpha;
  };
  auto grey = [](std::uint8_t* p, std::uint8_t v) {
    p[0] = p[1] = p[2] = v;
    p[3] = 255;
  };

  Picture tiles{128, 128, std::vector<std::uint8_t>(128 * 128 * 4, 0)};
  for (int n = 0; n < 256; ++n) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        std::uint8_t* p = &tiles.rgba[((n / 16 * 8 + y) * 128 + n % 16 * 8 + x) * 4];
        if (x == 0 || y == 0 || x == 7 || y == 7) {
          colour(n, p, 255);
        } else if (y <= 2) {
          colour(n, p, 96);
        } else if (y <= 4 && x >= 2 && x <= 5) {
          const int bit = (y - 3) * 4 + (x - 2);
          grey(p, (n >> bit) & 1 ? 255 : 0);
        }
      }
    }
  }

  Picture figures{128, 48, std::vector<std::uint8_t>(128 * 48 * 4, 0)};
  for (int n = 0; n < 24; ++n) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        std::uint8_t* p = &figures.rgba[((n / 8 * 16 + y) * 128 + n % 8 * 16 + x) * 4];
        if (y == 15 && x >= 1 && x <= 14) {
          grey(p, 255);
        } else if ((y == 6 || y == 7) && x >= 3 && x <= 12) {
          const int bit = (x - 3) / 2;
          grey(p, (n >> bit) & 1 ? 255 : 0);
        } else if (x >= 4 && x <= 11 && y >= 2) {
          colour(n, p, 255);
        }
      }
    }
  }
  return {CellImage::Cut(tiles, 8, 8, 0, 256), CellImage::Cut(figures, 16, 16, 0, 22)};
}

// An empty map of w x h cells with one active layer, as a freshly loaded level has.
inline void EmptyMap(World& world, std::int32_t w, std::int32_t h) {
  world.mapw = w;
  world.maph = h;
  world.backmap = TileGrid(w, h);
  world.frontmap = TileGrid(w, h);
  auto layer = std::make_shared<TLayer>();
  layer->on = 1;
  world.layers = {layer};
  world.baselayer = layer;
}

// A tile of kind `idx` at a cell, set as the level loader sets it: visible, its clock at 0.
inline TTile& Put(TileGrid& grid, std::int32_t column, std::int32_t row, std::int32_t idx,
                  const std::shared_ptr<TLayer>& layer) {
  TTile& tile = grid.Place(column, row);
  tile.Set(idx, static_cast<std::size_t>(layer->id), 0);
  return tile;
}

}  // namespace wander::test
