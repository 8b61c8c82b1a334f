// SPDX-License-Identifier: MIT
// The Tiled map reader on maps held in memory: the tileset's name found in its XML by plain
// code, the front flags read without a pattern engine, and what a shared map may hold that a
// designer's never does refused with the map's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/tiled_map.h"
#include "error.h"

namespace wander {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A map of 2 x 1 cells, a spawn marker in the first; its tileset is "maps/set.tsx".
std::string Map(const std::string& map_properties = "[]") {
  return R"({"orientation": "orthogonal", "tilewidth": 8, "tileheight": 8, "width": 2,
 "height": 1, "tilesets": [{"firstgid": 1, "source": "set.tsx"}], "properties": )" +
         map_properties + R"(, "layers": [{"type": "group", "name": "layer 0", "layers": [
 {"type": "tilelayer", "name": "back", "width": 2, "height": 1, "data": [100, 100]},
 {"type": "tilelayer", "name": "front", "width": 2, "height": 1, "data": [1, 9]}]}]})";
}

// The fault the reader names, or "" when it reads the map.
std::string Fault(const std::string& map, const std::string& tileset) {
  const TilesetFiles files = [&](const std::string& path) {
    EXPECT_EQ(path, "maps/set.tsx");
    return Bytes(tileset);
  };
  try {
    ParseTiledMap(Bytes(map), "maps/m.tmj", files);
    return "";
  } catch (const Error& e) {
    EXPECT_EQ(e.file(), "maps/m.tmj");
    return e.message();
  }
}

TEST(TiledMapRead, FindsTheTilesetsNameInItsRootTag) {
  const std::string no_ours =
      "the map: it uses no tileset named \"wander\" (wander-level tileset makes one)";
  std::string long_tag = "<tileset version=\"1.8\"";
  for (int i = 0; i < 20000; ++i) long_tag += " a=\"b\"";
  struct Case {
    std::string tileset;
    std::string fault;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<tileset version=\"1.8\" name=\"wander\" tilewidth=\"8\">", ""},
      {"<tileset\n  name='wander'/>", ""},
      {long_tag + " name=\"wander\">", ""},
      {"<tileset name=\"other\">", no_ours},
      {"<tilesets name=\"wander\">", no_ours},  // another element
      {"<tileset version=\"1.8\">", no_ours},   // no name
      {"<tileset name=\"wander", no_ours},      // cut off
      {"<tileset name=wander>", no_ours},       // not quoted
      {long_tag, no_ours},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Fault(Map(), c.tileset), c.fault) << c.tileset.substr(0, 60);
}

TEST(TiledMapRead, ReadsFrontFlagsAndRefusesWhatIsNotOne) {
  const std::string ours = "<tileset name=\"wander\">";
  const std::string where = "the map's property \"front-flags\": ";
  struct Case {
    std::string flags;
    std::string fault;
  };
  const Case cases[] = {
      {"0,0:2  1,0:255", ""},
      {"x", where + "\"x\" is not COLUMN,ROW:FLAG"},
      {"0,0", where + "\"0,0\" is not COLUMN,ROW:FLAG"},
      {"0,0:2:3", where + "\"0,0:2:3\" is not COLUMN,ROW:FLAG"},
      {"0,0:", where + "\"0,0:\" is not COLUMN,ROW:FLAG"},
      {"9999999999,0:2", where + "\"9999999999,0:2\" is not COLUMN,ROW:FLAG"},
      {std::string(100000, '7'),
       where + "\"" + std::string(40, '7') + "...\" is not COLUMN,ROW:FLAG"},
      {"2,0:2", where + "\"2,0:2\" names a cell with no front tile"},
      {"0,0:1", where + "\"0,0:1\": a flag is 2..255"},
      {"0,0:2 0,0:3", where + "it names the cell at column 0, row 0 twice"},
  };
  for (const Case& c : cases) {
    const std::string property =
        R"([{"name": "front-flags", "type": "string", "value": ")" + c.flags + "\"}]";
    EXPECT_EQ(Fault(Map(property), ours), c.fault) << c.flags.substr(0, 60);
  }
}

}  // namespace
}  // namespace wander
