#pragma once
// A level as a Tiled map (.tmj): orthogonal 8x8 tiles, one group layer "layer K" per game
// layer (properties "ground" and "auto-on"), each holding the tile layers "back" and "front".
// A back cell is painted in exactly one group's "back", a front cell in at most one group's
// "front". Tile ids are the kinds of the wander tileset. Map properties keep what else a level
// file can hold: "front-flags" ("COLUMN,ROW:FLAG ...") and "trailing" (hexadecimal bytes).
#include <string>

#include "level/level_file.h"

namespace wander::level_tool {

// Reads a map and the tileset it names (relative to the map's folder); throws
// wander::Error("FILE", "where: what") on every fault, before anything is written.
LevelData ReadTiledMap(const std::string& path);
// The map of a level; `tileset` is the tileset's path relative to the map's folder.
std::string PrintTiledMap(const LevelData& level, const std::string& tileset);

}  // namespace wander::level_tool
