// SPDX-License-Identifier: MIT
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

#include "authoring/level_text.h"
#include "flow/engine.h"
#include "level/level_file.h"
#include "player/player.h"
#include "world.h"

namespace wander::test {

// The legend above as level text keys: the back grid holds '#' (solid) or air, the front grid
// the rest on layer 0, or on layer 1 for what a switch turns off.
inline constexpr const char* kLegend =
    "key # 40\nkey . 255\nkey - none\nkey S spawn\nkey E exit\nkey c coin\nkey + life\n"
    "key k checkpoint\nkey v 13\nkey ] 17\nkey [ 21\nkey n 25\n"
    "key w 29 layer 1\nkey a 33 layer 1\nkey X 40 layer 1\n";

// A world with the level drawn in `rows` loaded and waiting for a spawn, 10 lives, level 1 of
// `levelcount`. Layer 1 gets `autoon`. The level goes through the level text and its loader,
// as a designer's level does.
inline World MakeWorld(const std::vector<std::string>& rows, std::int32_t autoon = 0,
                       std::int32_t levelcount = 1) {
  std::string back, front;
  for (const std::string& row : rows) {
    for (const char c : row) {
      back += c == '#' ? '#' : '.';
      front += c == '#' || c == '.' ? '-' : c;
    }
    back += '\n';
    front += '\n';
  }
  const std::string text =
      "size " + std::to_string(rows.at(0).size()) + " " + std::to_string(rows.size()) +
      "\nlayer 0 ground 0 auto-on 0\nlayer 1 ground 0 auto-on " + std::to_string(autoon) + "\n" +
      kLegend + "back\n" + back + "front\n" + front;
  World world;
  InstallLevel(world, ParseLevelText(text, "world.txt"));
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
