// SPDX-License-Identifier: MIT
#pragma once
// A level read from either form, with what it takes to name one of its cells in messages.
#include <cstdint>
#include <string>
#include <vector>

#include "authoring/level_text.h"
#include "authoring/tiled_map.h"
#include "level/level_file.h"

namespace wander {

struct LevelSource {
  std::string path;
  bool is_text = false;
  bool is_map = false;  // a Tiled map (.tmj)
  LevelData level;
  LevelTextLayout layout;               // for a text
  std::vector<std::uint8_t> bytes;      // for a level file, and a text's own bytes
  std::vector<MapProperty> properties;  // a map's properties that are no part of the level

  std::string_view Text() const {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
  // What the designer wrote about the level: a map's "notes", a text's head comment.
  std::string Notes() const;

  // "LINE:COLUMN" in a text, the byte offset of the cell's tile in a level file, "LAYER,
  // column C, row R" in a Tiled map.
  std::string CellPosition(bool front, std::int32_t column, std::int32_t row) const;
};

// Reads a level text (a name ending in ".txt"), a Tiled map (".tmj") or a level file (anything
// else); throws wander::Error with the loader's, the text parser's or the map reader's message.
LevelSource ReadSource(const std::string& path);

}  // namespace wander
