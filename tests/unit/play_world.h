#pragma once
// Small worlds drawn as text, for the tests of the game's tick. One character a cell:
//   '#' solid ground (back grid)       '.' nothing         'S' spawn marker   'E' exit
//   'c' coin   '+' extra life   'k' checkpoint   'w' floor switch (layer 1)   'a' any-side switch
//   'X' solid block on layer 1 (gone while the layer is off)
//   'v' floor spikes  ']' spikes on a wall to their left  '[' on a wall to their right
//   'n' ceiling spikes
// Spikes and the floor switch lie in the open cell next to the wall they sit on: a figure's front
// points reach into that cell, not into the wall. The any-side switch blocks by itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/engine.h"
#include "player/player.h"
#include "world.h"

namespace wander::test {

inline constexpr std::int32_t kSolidKind = 40;  // drawn cell 181
inline constexpr std::int32_t kAirKind = 255;   // drawn cell 0, never solid

inline TTile& PutTile(TileGrid& grid, std::int32_t column, std::int32_t row, std::int32_t kind,
                      const std::shared_ptr<TLayer>& layer) {
  TTile& tile = grid.Place(column, row);
  tile.Set(kind, layer, 0);
  return tile;
}

// A world with the level drawn in `rows` loaded and waiting for a spawn, 10 lives, level 1 of
// `levelcount`. Layer 1 gets `autoon`.
inline World MakeWorld(const std::vector<std::string>& rows, std::int32_t autoon = 0,
                       std::int32_t levelcount = 1) {
  World world;
  world.mapw = static_cast<std::int32_t>(rows.at(0).size());
  world.maph = static_cast<std::int32_t>(rows.size());
  world.backmap = TileGrid(world.mapw, world.maph);
  world.frontmap = TileGrid(world.mapw, world.maph);
  const auto base = TLayer::Create(world.layers);
  const auto switched = TLayer::Create(world.layers);
  switched->autoon = autoon;
  world.baselayer = base;
  for (std::int32_t row = 0; row < world.maph; ++row) {
    for (std::int32_t column = 0; column < world.mapw; ++column) {
      const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      PutTile(world.backmap, column, row, c == '#' ? kSolidKind : kAirKind, base);
      auto front = [&](std::int32_t kind, const std::shared_ptr<TLayer>& layer) {
        PutTile(world.frontmap, column, row, kind, layer);
      };
      switch (c) {
        case 'S': front(0, base); break;
        case 'E': front(1, base); break;
        case 'c': front(8, base); break;
        case '+': front(10, base); break;
        case 'k': front(12, base); break;
        case 'v': front(13, base); break;
        case ']': front(17, base); break;
        case '[': front(21, base); break;
        case 'n': front(25, base); break;
        case 'w': front(29, switched); break;
        case 'a': front(33, switched); break;
        case 'X': front(kSolidKind, switched); break;
        default: break;
      }
    }
  }
  world.lives = 10;
  world.level = 1;
  world.levelcount = levelcount;
  world.gamestate = kWaiting;
  Engine::ScrollToStart(world);
  return world;
}

struct Keys {
  int up = 0, down = 0, left = 0, right = 0;
};

// Runs ticks with no keys.
inline void Tick(World& world, int ticks = 1, Keys keys = {}) {
  for (int i = 0; i < ticks; ++i) Engine::Update(world, keys.up, keys.down, keys.left, keys.right);
}

// Ticks until `done` holds, at most `limit` ticks; true if it came.
template <typename Condition>
bool TickUntil(World& world, Condition done, int limit = 1000) {
  for (int i = 0; i < limit; ++i) {
    if (done(world)) return true;
    Tick(world);
  }
  return done(world);
}

}  // namespace wander::test
