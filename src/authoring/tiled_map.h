// SPDX-License-Identifier: MIT
#pragma once
// A level as a Tiled map (.tmj): orthogonal 8x8 tiles, one group layer "layer K" per game
// layer (properties "ground" and "auto-on"), each holding the tile layers "back" and "front".
// A back cell is painted in exactly one group's "back", a front cell in at most one group's
// "front". Tile ids are the kinds of the wander tileset. Map properties keep what else a level
// file can hold: "front-flags" ("COLUMN,ROW:FLAG ...") and "trailing" (hexadecimal bytes).
// Any other map property ("notes", say) means nothing to the game; the tool carries it from
// map to map.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/level_file.h"

namespace wander {

// A map property that is no part of the level, kept as it stands.
struct MapProperty {
  std::string name;
  std::string json;  // the whole property object, as the map is written
};

// Reads a tileset file that a map names; throws wander::Error naming the file.
using TilesetFiles = std::function<std::vector<std::uint8_t>(const std::string& path)>;

// Reads a map (a regular file of at most 256 MiB) and the tileset it names (relative to the
// map's folder; a regular file of at most 4 MiB); throws wander::Error("FILE", "where: what")
// on every fault, before anything is written. The map's other properties go to `others` when
// given.
LevelData ReadTiledMap(const std::string& path, std::vector<MapProperty>* others = nullptr);
// The same from the map's bytes: `path` names it and places its tilesets, read by `tilesets`.
// Whatever the bytes hold, no recursion goes deeper than a few dozen levels.
LevelData ParseTiledMap(std::span<const std::uint8_t> bytes, const std::string& path,
                        const TilesetFiles& tilesets, std::vector<MapProperty>* others = nullptr);
// The map of a level; `tileset` is the tileset's path relative to the map's folder.
std::string PrintTiledMap(const LevelData& level, const std::string& tileset,
                          const std::vector<MapProperty>& others = {});
// The property "notes" with a text, as Tiled writes a string property.
MapProperty NotesProperty(const std::string& notes);
// The text of a "notes" string property among `properties`, or none.
std::optional<std::string> NotesOf(const std::vector<MapProperty>& properties);

}  // namespace wander
