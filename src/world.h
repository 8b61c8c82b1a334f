// SPDX-License-Identifier: MIT
#pragma once
// The game-wide state. Every operation that reads or writes it takes the world by reference, so
// any number of worlds can exist at once (a test, a fuzz run, a headless run).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/checkpoints.h"
#include "level/event_log.h"
#include "level/level_file.h"
#include "level/sprite.h"
#include "level/tile.h"
#include "level/tile_grid.h"
#include "level/vis_log.h"

namespace wander {

// The figure's record is player/'s (player/player.h); the world only holds figures.
struct TPlayer;

enum GameState : std::int32_t {
  kWaiting = 0,
  kPlaying = 1,
  kLevelDone = 2,
  kGameOver = 3,
  kWon = 4,
  kLoadNext = 5,
  kNewGame = 6,
};

struct World {
  std::int32_t gamestate = kWaiting;
  std::int32_t tick = 0;       // completed updates; never reset
  std::int32_t spawntime = 0;  // earliest tick for the next spawn
  std::int32_t scrollx = 0;    // map pixel at the top-left of the view
  std::int32_t scrolly = 0;
  std::int32_t mapw = 0;  // map size in cells
  std::int32_t maph = 0;
  TileGrid backmap;
  TileGrid frontmap;
  Layers layers;
  std::shared_ptr<TLayer> baselayer;
  std::shared_ptr<TPlayer> player;  // the controlled figure, or null
  std::vector<std::shared_ptr<TPlayer>> players;
  std::vector<TSprite> sprites;
  std::uint64_t spritesmade = 0;  // sprites created since program start; never reset
  std::int32_t lives = 0;
  std::int32_t coins = 0;
  std::int32_t level = 0;
  std::int32_t levelcount = 0;
  std::vector<std::string> maps;     // level paths as stored: "maps\" + name
  VisLog vislog;                     // the front tiles' vis changes of the last tick, for traces
  CheckedInCheckpoints checkpoints;  // the checkpoints reached since the level's load
  std::uint64_t layerswitches = 0;   // layers switched off or on since program start
  EventLog events;                   // what the rules did in the last tick that can be heard
};

// Notes an event of the tick now running (the rules call it where they act).
inline void AddEvent(World& world, const NotedEvent& event) { world.events.Add(world.tick, event); }
inline void AddEvent(World& world, PassEvent what) { AddEvent(world, NotedEvent{.what = what}); }

// A count that moves whenever a cell may show or block differently: a layer switched, a front
// tile's vis changed. Bodies at rest are skipped while it stands still.
inline std::uint64_t CellChanges(const World& world) {
  return world.layerswitches + world.vislog.changes;
}

// Replaces the world's map size, layers, baselayer and grids by the level's.
void InstallLevel(World& world, LevelData&& level);

// Counters run for days: their sums wrap around at 32 bits, well defined.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace wander
