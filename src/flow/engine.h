// SPDX-License-Identifier: MIT
#pragma once
// The game's tick, the spawn point and the view, and loading a level into play.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "world.h"

namespace wander::Engine {

// One game tick: layer timers, the state machine and keys, every figure's step, tick + 1.
// `giveup` counts presses of the give-up key, which ends the controlled figure while playing.
int Update(World& world, int up, int down, int left, int right, int giveup = 0);

// [column, row] of the spawn cell: the active checkpoint, else the first spawn marker;
// [-1, 0] when there is neither.
std::array<std::int32_t, 2> FindStart(const World& world);
int ScrollMap(World& world, std::int32_t dx, std::int32_t dy);
int ScrollToStart(World& world);

// Loads a level file's bytes into the world and moves the view to its spawn cell. Throws
// wander::Error naming the file `name` and leaves the world as it was if the file is refused.
int Load(World& world, std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace wander::Engine
