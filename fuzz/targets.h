// SPDX-License-Identifier: MIT
#pragma once
// The bodies of the fuzz targets. Each takes any bytes at all and either returns (the input was
// played or refused cleanly) or aborts with a message (a fault of the game). libFuzzer drives
// them in the fuzz build; wander-fuzz-replay feeds them the corpus in the ordinary builds.
#include <cstdint>
#include <span>

namespace wander::fuzz {

// The level loader: parse, check what a parsed level promises, write back, install in a world.
void LevelFile(std::span<const std::uint8_t> bytes);
// The level text parser, and the binary file it gives.
void LevelText(std::span<const std::uint8_t> bytes);
// The whole game: a level file and a key script, a few hundred passes of the real loop pass.
void Game(std::span<const std::uint8_t> bytes);
// gfx.png: the PNG decoder and cutting the game's cells.
void Gfx(std::span<const std::uint8_t> bytes);
// A Tiled map with its tileset beside it, and the map written again from its level.
void TiledMap(std::span<const std::uint8_t> bytes);

// Ends the process with a message when a promise of the game does not hold.
[[noreturn]] void Fail(const char* what);
inline void Require(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace wander::fuzz
