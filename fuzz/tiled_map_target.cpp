// SPDX-License-Identifier: MIT
// The Tiled map reader on arbitrary bytes: a .tmj with the wander tileset beside it. The input
// is the map, and after a line "TILESET" (if it holds one) the text of the tileset file that
// the map's tilesets name. A map is either refused with an Error that names it, or it gives a
// level as sound as one the binary loader gives; written as a map again, with the properties
// it carried, it reads back as the very same level file.
#include <string>
#include <string_view>
#include <vector>

#include "authoring/tiled_map.h"
#include "error.h"
#include "level/level_file.h"
#include "level_checks.h"
#include "targets.h"

namespace wander::fuzz {
namespace {

constexpr std::string_view kTilesetMark = "\nTILESET\n";
constexpr std::string_view kOurTileset =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.8\" name=\"wander\" "
    "tilewidth=\"8\" tileheight=\"8\" tilecount=\"256\" columns=\"16\">\n</tileset>\n";

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace

void TiledMap(std::span<const std::uint8_t> bytes) {
  constexpr const char* kName = "fuzz/map.tmj";
  const std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::size_t mark = input.find(kTilesetMark);
  const std::string_view map = input.substr(0, mark);
  const std::string_view tileset =
      mark == std::string_view::npos ? kOurTileset : input.substr(mark + kTilesetMark.size());
  // Every tileset file the map may name beside it holds that text; none is anywhere else.
  auto files_holding = [](std::string_view text) -> TilesetFiles {
    return [text](const std::string& path) {
      if (!path.starts_with("fuzz/")) throw Error(path, "cannot open: No such file or directory");
      return Bytes(text);
    };
  };
  std::vector<MapProperty> others;
  LevelData level;
  try {
    level = ParseTiledMap(Bytes(map), kName, files_holding(tileset), &others);
  } catch (const Error& error) {
    Require(error.file() == kName, "a refusal names the map");
    Require(!error.message().empty(), "a refusal says what is wrong");
    return;
  }
  CheckLevel(level);

  const std::vector<std::uint8_t> file = WriteLevel(level);
  Require(SameLevel(ParseLevel(file, "fuzz.dat"), level), "the level file reads back the same");
  const std::string printed = PrintTiledMap(level, "wander.tsx", others);
  LevelData again;
  std::vector<MapProperty> carried;
  try {
    again = ParseTiledMap(Bytes(printed), kName, files_holding(kOurTileset), &carried);
  } catch (const Error&) {
    Fail("the map written from a level reads back");
  }
  Require(WriteLevel(again) == file, "the map written again gives the very same level file");
  Require(carried.size() == others.size(), "the map's other properties are carried over");
}

}  // namespace wander::fuzz
