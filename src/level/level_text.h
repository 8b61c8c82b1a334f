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

}  // namespace wander
