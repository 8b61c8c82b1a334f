// SPDX-License-Identifier: MIT
#pragma once
// The text form of a level that level designers write and read (docs/level-format.md): the
// size, the layers, a legend of keys, and the back and front grids as lines of keys.
#include <string>
#include <string_view>

#include "level/level_file.h"

namespace wander {

// Where the grids stand in a level text, so that a cell can be named by line and column.
struct LevelTextLayout {
  int back_line = 0;   // the line of "back"; row r is line back_line + 1 + r
  int front_line = 0;  // the line of "front"
  int cell_width = 1;  // column c starts at character c * cell_width + 1

  int Line(bool front, std::int32_t row) const {
    return (front ? front_line : back_line) + 1 + row;
  }
  int Column(std::int32_t column) const { return column * cell_width + 1; }
};

// Parses a level text. Refuses every fault with wander::Error(name, line, column, message);
// a level it returns keeps the same rules as one that ParseLevel returns.
LevelData ParseLevelText(std::string_view text, const std::string& name,
                         LevelTextLayout* layout = nullptr);
// The text of a level, with a legend made from the kinds and layers it uses. Parsing the text
// gives back a level that WriteLevel turns into the very same bytes.
std::string PrintLevelText(const LevelData& level);
// The text of a level parsed from the level text `source`, as the designer wrote it: the same
// statements in the same order, each with the comment and blank lines before it, the same keys
// and grid rows; kinds are printed by name, and an auto key gives way to keys for the pieces it
// chose. Parsing it gives back the same level.
std::string ReprintLevelText(const LevelData& level, std::string_view source);

// The comment at the head of a level text (its comment lines before the first statement), each
// line without its "; "; a Tiled map keeps it as its "notes".
std::string LevelTextHeadComment(std::string_view text);
// A comment, line by line, as comment lines of a level text.
std::string CommentLines(std::string_view comment);

}  // namespace wander
