// SPDX-License-Identifier: MIT
#pragma once
// The binary level file: reading (refusing every malformed file with a clear message) and
// writing. The world takes a read level in (InstallLevel, world.h).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "level/tile.h"
#include "level/tile_grid.h"

namespace wander {

// The records of the file: the header (width, height, layer count), one per layer, and one per
// cell, longer by a front tile when its front flag is set.
inline constexpr std::int64_t kHeaderSize = 12;
inline constexpr std::int64_t kLayerRecordSize = 2;
inline constexpr std::int64_t kShortCellSize = 6;  // back kind, back layer, front flag
inline constexpr std::int64_t kLongCellSize = 11;  // and the front kind and layer

// Limits of a level that can be held: refused before anything is allocated.
inline constexpr std::int32_t kMaxMapSide = 4096;
inline constexpr std::int64_t kMaxMapCells = 4194304;

// A front tile whose front flag byte in the file was not 1 (any non-zero byte means "a front
// tile follows"). Kept, with the bytes after the last cell, only so that the level tool writes
// such a file back byte for byte; the game reads neither.
struct OddFrontFlag {
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::uint8_t value = 1;
};

struct LevelData {
  std::int32_t mapw = 0;
  std::int32_t maph = 0;
  std::vector<std::shared_ptr<TLayer>> layers;
  TileGrid backmap;
  TileGrid frontmap;
  std::vector<OddFrontFlag> frontflags;  // in cell order
  std::vector<std::uint8_t> trailing;    // bytes after the last cell record
};

// Parses a whole level file. `name` is the file named in error messages.
LevelData ParseLevel(std::span<const std::uint8_t> bytes, const std::string& name);
// Opens and parses a level file at a path of this machine.
LevelData ReadLevel(const std::string& path);
// The bytes of a level file that ParseLevel reads back as `level`.
std::vector<std::uint8_t> WriteLevel(const LevelData& level);

}  // namespace wander
