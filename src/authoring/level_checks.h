// SPDX-License-Identifier: MIT
#pragma once
// What plays badly in a level that loads: the warnings of `wander-level check`.
#include <cstdint>
#include <string>
#include <vector>

namespace wander {

struct LevelData;

struct LevelWarning {
  bool front = false;  // the cell named is in the front grid (else the back grid)
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::string message;
};

// Open map borders (left, right, bottom) a figure can leave the map through, kinds that draw
// as cell 0, front-only kinds in the back grid, spawn cells a figure would stick in, a level
// without an exit, and switches on layer 0. Each fault is reported once, at its first
// cell in reading order, with the number of cells it affects.
std::vector<LevelWarning> FindPlayWarnings(const LevelData& level);

}  // namespace wander
