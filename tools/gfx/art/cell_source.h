// SPDX-License-Identifier: MIT
#pragma once
// The hand-drawn cells: "tile N" (8x8) and "figure N" (16x16) blocks of character rows, or
// cells derived from another cell by mirroring, turning and recolouring.
#include <map>
#include <string>
#include <vector>

#include "grid.h"
#include "palette.h"
#include "text_lines.h"

namespace wander::art {

enum class CellSize { kTile, kFigure };

inline int SideOf(CellSize size) { return size == CellSize::kTile ? 8 : 16; }
inline const char* NameOf(CellSize size) { return size == CellSize::kTile ? "tile" : "figure"; }

// One step from a source cell to a derived one.
struct Step {
  enum class Kind { kMirror, kFlip, kTurnClockwise, kTurnCounterClockwise, kRecolour } kind;
  std::map<char, char> recolour;  // kRecolour: each key's pixels take the mapped character
};

struct CellSource {
  CellSize size = CellSize::kTile;
  int number = 0;
  std::string file;  // where it is written, for messages
  int line = 0;
  Grid grid;              // a drawn cell; empty (0x0) for a derived one
  int derived_from = -1;  // a derived cell: the number of its source, of the same size
  std::vector<Step> steps;
};

// Parses a .cells file. Every grid character must be a palette colour or '.'.
// Throws wander::Error at the line and column of the first fault.
std::vector<CellSource> ParseCells(const TextFile& file, const Palette& palette);

// Applies a derived cell's steps to the grid of its source.
Grid ApplySteps(const Grid& source, const std::vector<Step>& steps);

}  // namespace wander::art
