#pragma once
// The text form of a level that level designers write and read (docs/level-format.md): the
// size, the layers, a legend of keys, and the back and front grids as lines of keys.
#include <string>
#include <string_view>

#include "level/level_file.h"

namespace wander {

// Parses a level text. Refuses every fault with wander::Error(name, line, column, message);
// a level it returns keeps the same rules as one that ParseLevel returns.
LevelData ParseLevelText(std::string_view text, const std::string& name);
// The text of a level, with a legend made from the kinds and layers it uses. Parsing the text
// gives back a level that WriteLevel turns into the very same bytes.
std::string PrintLevelText(const LevelData& level);

}  // namespace wander
