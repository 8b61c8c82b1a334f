// SPDX-License-Identifier: MIT
// Writing a Tiled map the way Tiled 1.8 saves one, with one line per map row in the layer data
// so that a change to a level reads as a change to its rows.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "authoring/tiled_map.h"

namespace wander {
namespace {

using nlohmann::json;

// Builds the map's text by joining strings, which fixes the order of fields and the line breaks,
// and uses the JSON library only to quote and escape text. PrintTiledMap writes each game layer as
// a group with two tile layers, then merges the level's own properties with those carried over,
// and last puts the map's fields around them. Tile ids are kinds shifted up by this constant,
// since 0 means an empty cell.
constexpr std::uint32_t kFirstGid = 1;

std::string IntProperty(const char* name, std::int32_t value) {
  return "{\"name\": " + json(name).dump() +
         ", \"type\": \"int\", \"value\": " + std::to_string(value) + "}";
}

std::string TextProperty(const char* name, const std::string& value) {
  return "{\"name\": " + json(name).dump() +
         ", \"type\": \"string\", \"value\": " + json(value).dump() + "}";
}

// The cells of one game layer in one grid, as tile ids.
std::string LayerData(const LevelData& level, const TileGrid& grid, std::int32_t layer) {
  std::string out;
  for (std::int32_t row = 0; row < level.maph; ++row) {
    // The comma goes before each row but the first, so the list never ends in one, which JSON
    // forbids.
    out += row == 0 ? "\n        " : ",\n        ";
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      const TTile* tile = grid.At(column, row);
      const std::uint32_t gid = tile != nullptr && tile->layer == layer
                                    ? static_cast<std::uint32_t>(tile->idx) + kFirstGid
                                    : 0;
      if (column > 0) out += ',';
      out += std::to_string(gid);
    }
  }
  return out;
}

// The name is inserted without escaping, which holds because the callers pass only "back" and
// "front".
std::string TileLayer(const LevelData& level, const TileGrid& grid, std::int32_t layer,
                      std::int32_t id, const char* name) {
  return "      {\n        \"data\": [" + LayerData(level, grid, layer) + "],\n" +
         "        \"height\": " + std::to_string(level.maph) + ",\n" +
         "        \"id\": " + std::to_string(id) + ",\n" + "        \"name\": \"" + name + "\",\n" +
         "        \"opacity\": 1,\n        \"type\": \"tilelayer\",\n        \"visible\": true,\n" +
         "        \"width\": " + std::to_string(level.mapw) + ",\n" +
         "        \"x\": 0,\n        \"y\": 0\n      }";
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  char digits[3];
  for (const std::uint8_t byte : bytes) {
    // Padding to two digits keeps the length even, as ReadTrailing requires: 10 becomes "0a". The
    // buffer holds two digits and the closing zero.
    std::snprintf(digits, sizeof digits, "%02x", byte);
    out += digits;
  }
  return out;
}

}  // namespace

std::string PrintTiledMap(const LevelData& level, const std::string& tileset,
                          const std::vector<MapProperty>& others) {
  std::string layers;
  // One counter numbers groups and tile layers alike: the first group takes 1, 2 and 3, the next
  // 4, 5 and 6. What it holds after the loop is written as "nextlayerid".
  std::int32_t next_id = 1;
  for (const auto& layer : level.layers) {
    const std::int32_t group_id = next_id++;
    const std::int32_t back_id = next_id++;
    const std::int32_t front_id = next_id++;
    if (!layers.empty()) layers += ",\n";
    layers += "  {\n    \"id\": " + std::to_string(group_id) + ",\n    \"layers\": [\n" +
              TileLayer(level, level.backmap, layer->id, back_id, "back") + ",\n" +
              TileLayer(level, level.frontmap, layer->id, front_id, "front") + "\n    ],\n" +
              "    \"name\": \"layer " + std::to_string(layer->id) + "\",\n" +
              "    \"opacity\": 1,\n" + "    \"properties\": [" +
              IntProperty("auto-on", layer->autoon) + ", " + IntProperty("ground", layer->ground) +
              "],\n" +
              "    \"type\": \"group\",\n    \"visible\": true,\n    \"x\": 0,\n    \"y\": 0\n  }";
  }
  // Map properties, sorted by name as Tiled keeps them: what the level has, and the others.
  std::vector<MapProperty> all = others;
  if (!level.frontflags.empty()) {
    std::string flags;
    for (const OddFrontFlag& flag : level.frontflags) {
      if (!flags.empty()) flags += ' ';
      // The form that FrontFlagEntry reads back, such as "3,1:2", with one blank between entries.
      flags += std::to_string(flag.column) + "," + std::to_string(flag.row) + ":" +
               std::to_string(flag.value);
    }
    all.push_back({"front-flags", TextProperty("front-flags", flags)});
  }
  if (!level.trailing.empty()) {
    all.push_back({"trailing", TextProperty("trailing", Hex(level.trailing))});
  }
  // Stable, so properties of equal name keep the order in which they were given.
  std::stable_sort(all.begin(), all.end(),
                   [](const MapProperty& a, const MapProperty& b) { return a.name < b.name; });
  std::string properties;
  for (const MapProperty& property : all) {
    if (!properties.empty()) properties += ", ";
    properties += property.json;
  }

  std::string out = "{\n \"compressionlevel\": -1,\n";
  out += " \"height\": " + std::to_string(level.maph) + ",\n \"infinite\": false,\n";
  out += " \"layers\": [\n" + layers + "\n ],\n";
  out += " \"nextlayerid\": " + std::to_string(next_id) + ",\n \"nextobjectid\": 1,\n";
  out += " \"orientation\": \"orthogonal\",\n";
  // Left out altogether when there is nothing to list; Properties reads a missing list as an empty
  // one.
  if (!properties.empty()) out += " \"properties\": [" + properties + "],\n";
  out += " \"renderorder\": \"right-down\",\n \"tiledversion\": \"1.8.2\",\n \"tileheight\": 8,\n";
  // The path is quoted by dump, so a backslash or a quote in it is escaped.
  out += " \"tilesets\": [{\"firstgid\": " + std::to_string(kFirstGid) +
         ", \"source\": " + json(tileset).dump() + "}],\n";
  out += " \"tilewidth\": 8,\n \"type\": \"map\",\n \"version\": \"1.8\",\n";
  out += " \"width\": " + std::to_string(level.mapw) + "\n}\n";
  return out;
}

}  // namespace wander
