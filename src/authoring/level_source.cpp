// SPDX-License-Identifier: MIT
#include "authoring/level_source.h"

#include "authoring/tiled_map.h"
#include "error.h"
#include "platform/files.h"

namespace wander {

// Chooses the form by is_map first, then is_text; a source with neither flag counts as a level
// file.
std::string LevelSource::CellPosition(bool front, std::int32_t column, std::int32_t row) const {
  if (is_map) {
    // The group a map paints the cell's tile in, as the map reader names it.
    const TTile* tile = (front ? level.frontmap : level.backmap).At(column, row);
    // An empty cell has no layer to name, so the group is then plain "front" or "back".
    const std::string group = tile != nullptr ? "layer " + std::to_string(tile->layer) + "/" : "";
    return group + (front ? "front" : "back") + ", column " + std::to_string(column) + ", row " +
           std::to_string(row);
  }
  if (is_text)
    return std::to_string(layout.Line(front, row)) + ":" + std::to_string(layout.Column(column));
  // Walk the cell records up to the one named; its front tile follows the short record.
  std::int64_t offset = kHeaderSize + kLayerRecordSize * std::ssize(level.layers);
  for (std::int32_t r = 0; r <= row; ++r) {
    for (std::int32_t c = 0; c < level.mapw; ++c) {
      // With a front tile in the first cell, the back tile of column 1, row 0 stands one
      // kLongCellSize after the layer records.
      if (r == row && c == column) return std::to_string(front ? offset + kShortCellSize : offset);
      offset += level.frontmap.At(c, r) != nullptr ? kLongCellSize : kShortCellSize;
    }
  }
  // Reached only when the column lies outside the map or the row is negative.
  return std::to_string(offset);
}

std::string LevelSource::Notes() const {
  if (is_text) return LevelTextHeadComment(Text());
  return NotesOf(properties).value_or("");
}

LevelSource ReadSource(const std::string& path) {
  LevelSource source;
  source.path = path;
  // The suffix test minds case: a name ending in ".TXT" is read as a level file.
  source.is_text = path.ends_with(".txt");
  source.is_map = path.ends_with(".tmj");
  if (source.is_map) {
    source.level = ReadTiledMap(path, &source.properties);
    return source;
  }
  // The bytes must be stored before parsing, because Text() is a view of them.
  source.bytes = ReadFile(path, source.is_text ? file_limits::kLevelText : file_limits::kLevel);
  if (source.is_text) {
    source.level = ParseLevelText(source.Text(), path, &source.layout);
  } else {
    source.level = ParseLevel(source.bytes, path);
  }
  return source;
}

}  // namespace wander
