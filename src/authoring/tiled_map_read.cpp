// SPDX-License-Identifier: MIT
// Reading a Tiled map: the JSON through nlohmann-json, every fault named with where it is.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "authoring/tiled_json.h"
#include "authoring/tiled_kinds.h"
#include "authoring/tiled_layer_data.h"
#include "authoring/tiled_map.h"
#include "error.h"
#include "level/level_rules.h"
#include "platform/files.h"

namespace wander {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Turns the bytes of a map into a LevelData and throws an Error at the first fault. ParseTiledMap
// makes one MapReader for one map; Read parses the JSON, and ReadMap then checks the grid and the
// size, lists the tilesets, collects the groups and assembles the level cell by cell. That order
// is needed: the tile layers are measured against width_ and height_, and KindOf looks tile ids up
// in the sorted tilesets_. Front flags come after the cells, because each has to name a front tile
// that is already placed.
constexpr std::uint32_t kFlipBits = 0xe0000000u;  // horizontal, vertical, diagonal
// Numbers in group names stay below this: "layer 65535" is read, "layer 65536" is not.
constexpr std::int32_t kMaxLayerGroups = 65536;

std::string CellWhere(const std::string& layer, std::int32_t column, std::int32_t row) {
  return layer + ", column " + std::to_string(column) + ", row " + std::to_string(row);
}

// The value of the root element's name="..." in a tileset's XML, or "" without one. Plain
// code: a pattern engine recurses on long input, and a shared tileset may be anything.
std::string TilesetNameInXml(std::string_view text) {
  // Only an element named exactly "tileset" is judged. The first such one decides the result,
  // since every path below the name check returns.
  for (std::size_t at = text.find("<tileset"); at != std::string_view::npos;
       at = text.find("<tileset", at + 1)) {
    std::size_t i = at + 8;
    if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
        text[i] != '\n' && text[i] != '>' && text[i] != '/') {
      continue;  // another element whose name begins so
    }
    // Without a '>' find gives npos, and min brings that down to the text's end, so the scan below
    // stays inside the text.
    const std::size_t end = std::min(text.find('>', i), text.size());
    // Each attribute in turn: NAME="VALUE" (or with single quotes), blanks between.
    while (i < end) {
      while (i < end && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
      const std::size_t name_start = i;
      while (i < end && text[i] != '=' && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
             text[i] != '\n') {
        ++i;
      }
      const std::string_view name = text.substr(name_start, i - name_start);
      // Trailing blanks or the '/' of a self-closing tag also end here: no '=' follows, so the
      // element has no name attribute.
      if (i >= end || text[i] != '=' || i + 1 >= end) return "";
      const char quote = text[i + 1];
      if (quote != '"' && quote != '\'') return "";
      // The value starts at i + 2, past '=' and the opening quote, and ends at the same kind of
      // quote, so a double-quoted value may hold single quotes. With '=' at 4, name="wander"
      // closes at 12, and 12 - 4 - 2 gives its 6 characters.
      const std::size_t close = text.find(quote, i + 2);
      if (close == std::string_view::npos || close > end) return "";
      if (name == "name") return std::string(text.substr(i + 2, close - i - 2));
      i = close + 1;
    }
    return "";
  }
  return "";
}

struct FrontFlagNumbers {
  long column = 0;
  long row = 0;
  long value = 0;
};

// "COLUMN,ROW:FLAG", each a number of at most 9 digits; none for anything else.
std::optional<FrontFlagNumbers> FrontFlagEntry(std::string_view entry) {
  FrontFlagNumbers numbers;
  long* const parts[] = {&numbers.column, &numbers.row, &numbers.value};
  // The separator due after each number; the last entry is never compared, because the third
  // number must end the text.
  const char ends[] = {',', ':', '\0'};
  std::size_t i = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t start = i;
    // Nine digits make at most 999999999, which fits even a 32-bit long. A tenth digit is left
    // unread and then fails the separator check or the end check.
    while (i < entry.size() && entry[i] >= '0' && entry[i] <= '9' && i - start < 9) {
      *parts[k] = *parts[k] * 10 + (entry[i] - '0');
      ++i;
    }
    if (i == start) return std::nullopt;
    if (k < 2) {
      if (i >= entry.size() || entry[i] != ends[k]) return std::nullopt;
      ++i;
    }
  }
  // Anything left over refuses the entry: "12,3:2" gives 12, 3 and 2, but "12,3:2x" gives none.
  if (i != entry.size()) return std::nullopt;
  return numbers;
}

// Tilesets other than wander's are kept too, so that a tile painted from one can be reported with
// that tileset's name.
struct Tileset {
  std::uint32_t firstgid = 0;
  bool ours = false;
  std::string name;  // as the map names it, for messages
};

// Both grids run row by row over the whole map. While a group is being read, an empty grid means
// that its layer has not been met yet.
struct Group {
  std::int32_t number = -1;
  std::uint8_t ground = 0;
  std::uint8_t autoon = 0;
  std::vector<std::uint32_t> back;
  std::vector<std::uint32_t> front;
};

// Serves a single Read: tilesets_ is appended to and never cleared. The tileset reader is held by
// reference, so it must live as long as the MapReader does.
class MapReader {
 public:
  MapReader(std::string path, const TilesetFiles& tilesets)
      : path_(std::move(path)), tileset_files_(tilesets) {}

  // Errors thrown by ParseJsonSafely or by Fail pass through unchanged; only exceptions of the
  // JSON library are turned into an Error here.
  LevelData Read(std::span<const std::uint8_t> bytes, std::vector<MapProperty>* others) {
    const json map = ParseJsonSafely(bytes, path_, "not a Tiled map in JSON (.tmj)");
    try {
      return ReadMap(map, others);
    } catch (const json::exception& fault) {
      // Every value is looked at by type first; should the JSON library still object, its
      // words are told with the map's name.
      Fail("the map", ShortQuote(JsonFaultText(fault), 100));
    }
  }

 private:
  LevelData ReadMap(const json& map, std::vector<MapProperty>* others) {
    if (!map.is_object()) Fail("the map", "not a Tiled map in JSON (.tmj)");
    CheckGrid(map);
    const std::int64_t width = Integer(map, "width", "the map");
    const std::int64_t height = Integer(map, "height", "the map");
    // The sizes stay 64 bits wide until they have been checked, so a huge number cannot wrap into
    // a plausible one when it is cast below.
    if (auto fault = MapSizeFault(width, height)) Fail("the map's size", *fault);
    width_ = static_cast<std::int32_t>(width);
    height_ = static_cast<std::int32_t>(height);
    ReadTilesets(map);
    std::vector<Group> groups = ReadGroups(map);
    LevelData level = Assemble(map, groups);
    // Filled last, so a fault anywhere in the level leaves the caller's list as it was.
    if (others != nullptr) *others = OtherProperties(map);
    return level;
  }

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw Error(path_, where + ": " + what);
  }

  // A number written with a fraction, even 8.0, is refused, because the JSON library stores it as
  // floating point.
  std::int64_t Integer(const json& object, const char* key, const std::string& where) const {
    const auto value = object.find(key);
    if (value == object.end()) Fail(where, std::string("has no \"") + key + "\"");
    if (!value->is_number_integer())
      Fail(where, std::string("\"") + key + "\" is not a whole number");
    return value->get<std::int64_t>();
  }

  // A missing key and a value of another type both give "", so callers cannot tell them apart and
  // compare the text with what they expect.
  std::string Text(const json& object, const char* key) const {
    const auto value = object.find(key);
    return value != object.end() && value->is_string() ? value->get<std::string>() : "";
  }

  void CheckGrid(const json& map) const {
    const std::string orientation = Text(map, "orientation");
    if (orientation != "orthogonal") {
      Fail("the map",
           "its orientation is \"" + ShortQuote(orientation) + "\"; wander maps are orthogonal");
    }
    const std::int64_t tile_width = Integer(map, "tilewidth", "the map");
    const std::int64_t tile_height = Integer(map, "tileheight", "the map");
    if (tile_width != 8 || tile_height != 8) {
      Fail("the map", "its tiles are " + std::to_string(tile_width) + "x" +
                          std::to_string(tile_height) + " pixels; wander tiles are 8x8");
    }
    // Only an explicit true is refused; a map without the field counts as one of fixed size.
    const auto infinite = map.find("infinite");
    if (infinite != map.end() && infinite->is_boolean() && infinite->get<bool>()) {
      Fail("the map", "it is infinite; a wander map has a fixed size (uncheck \"Infinite\")");
    }
  }

  // The map's properties by name.
  std::map<std::string, json> Properties(const json& object, const std::string& where) const {
    std::map<std::string, json> properties;
    const auto list = object.find("properties");
    if (list == object.end()) return properties;
    if (!list->is_array()) Fail(where, "its \"properties\" is not a list");
    for (const json& property : *list) {
      // The presence of a key is tested before it is read, since operator[] on a const object
      // requires the key to exist. OtherProperties leans on this check as well.
      if (!property.is_object() || !property.contains("name") || !property["name"].is_string() ||
          !property.contains("value")) {
        Fail(where, "a property has no name or no value");
      }
      // When a name occurs twice, the later value replaces the earlier one.
      properties[property["name"].get<std::string>()] = property["value"];
    }
    return properties;
  }

  // An embedded tileset, one without "source", is judged by its own name and no file is read.
  // Otherwise the file is looked up from the map's folder: "levels/a.tmj" with source "wander.tsx"
  // reads "levels/wander.tsx". The name inside the file decides, not the file's name.
  bool IsOurTileset(const json& tileset, const std::string& where) const {
    if (!tileset.contains("source")) return Text(tileset, "name") == kTilesetName;
    const std::string source = Text(tileset, "source");
    const fs::path file = fs::path(path_).parent_path() / source;
    std::vector<std::uint8_t> bytes;
    // The reader's error names the tileset file; it is caught and thrown again so that the message
    // begins with the map and the number of the tileset, with the reason kept.
    try {
      bytes = tileset_files_(file.string());
    } catch (const Error& error) {
      Fail(where, "its file " + file.string() + " cannot be read: " + error.message());
    }
    if (file.extension() == ".tsx" || file.extension() == ".xml") {
      const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      return TilesetNameInXml(text) == kTilesetName;
    }
    json parsed;
    try {
      parsed = ParseJsonSafely(bytes, file.string(), "not a tileset");
    } catch (const Error&) {
      Fail(where, "its file " + file.string() + " is not a tileset");
    }
    if (!parsed.is_object()) Fail(where, "its file " + file.string() + " is not a tileset");
    return Text(parsed, "name") == kTilesetName;
  }

  void ReadTilesets(const json& map) {
    const auto list = map.find("tilesets");
    if (list == map.end() || !list->is_array()) Fail("the map", "it names no tilesets");
    for (const json& entry : *list) {
      // Counted in the order of the map's list, which is why the sort has to wait until all
      // entries are read.
      const std::string where = "tileset " + std::to_string(tilesets_.size() + 1);
      if (!entry.is_object()) Fail(where, "not a tileset");
      const std::int64_t firstgid = Integer(entry, "firstgid", where);
      // Id 0 is the empty cell, so a tileset starts at 1 or later; the upper bound keeps the cast
      // to 32 bits exact.
      if (firstgid < 1 || firstgid >= kFlipBits) Fail(where, "its firstgid is out of range");
      Tileset tileset;
      tileset.firstgid = static_cast<std::uint32_t>(firstgid);
      tileset.ours = IsOurTileset(entry, where);
      tileset.name = entry.contains("source") ? Text(entry, "source") : Text(entry, "name");
      tilesets_.push_back(tileset);
    }
    // KindOf takes the last tileset that starts at or below an id, which is right only in
    // ascending order.
    std::sort(tilesets_.begin(), tilesets_.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });
    if (std::none_of(tilesets_.begin(), tilesets_.end(), [](const Tileset& t) { return t.ours; })) {
      Fail("the map", "it uses no tileset named \"wander\" (wander-level tileset makes one)");
    }
  }

  std::optional<std::int32_t> GroupNumber(const std::string& name) const {
    static const std::string kPrefix = "layer ";
    // At most five characters may follow the prefix, so the parsed number cannot overflow.
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size() ||
        name.size() > kPrefix.size() + 5) {
      return std::nullopt;
    }
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size();
    // A leading zero is refused, so "layer 01" cannot stand for layer 1; a lone "0" is fine.
    if (*first == '0' && last - first > 1) return std::nullopt;
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(first, last, number);
    // The parse has to reach the end of the name, which refuses "layer 1a".
    if (ec != std::errc{} || end != last || number >= kMaxLayerGroups) return std::nullopt;
    return number;
  }

  // A missing property counts as 0, so a group without properties is accepted. The range is
  // checked before the cast, which would otherwise turn 256 into 0.
  std::uint8_t ByteProperty(const std::map<std::string, json>& properties, const char* name,
                            const std::string& where) const {
    const auto found = properties.find(name);
    if (found == properties.end()) return 0;
    const json& value = found->second;
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > 255) {
      Fail(where, std::string("its property \"") + name + "\" is " + DescribeJson(value) +
                      "; it must be a whole number 0..255");
    }
    return static_cast<std::uint8_t>(value.get<std::int64_t>());
  }

  // Object layers and image layers are the designer's own (notes, a reference picture): no part
  // of the level, wherever they stand.
  static bool IsDesignersOwn(const json& layer) {
    const auto type = layer.find("type");
    return type != layer.end() && type->is_string() &&
           (*type == "objectgroup" || *type == "imagelayer");
  }

  std::vector<std::uint32_t> TileLayer(const json& layer, const std::string& where) const {
    if (Text(layer, "type") != "tilelayer") Fail(where, "not a tile layer");
    // Width and height may be absent, but when present they must equal the map's, because cells
    // are later found by an index computed from the map's width.
    for (const char* side : {"width", "height"}) {
      if (layer.contains(side) &&
          Integer(layer, side, where) != (side[0] == 'w' ? width_ : height_)) {
        Fail(where,
             "its size is not the map's " + std::to_string(width_) + "x" + std::to_string(height_));
      }
    }
    if (layer.contains("chunks")) Fail(where, "it is stored in chunks, as in an infinite map");
    // The product is taken in std::size_t, so it cannot overflow 32-bit signed arithmetic.
    LayerData data = DecodeLayerData(
        layer, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    if (data.fault) Fail(where, *data.fault);
    // The explicit move is needed: a member of a local is not moved by a plain return, and the
    // cells would be copied.
    return std::move(data.gids);
  }

  Group ReadGroup(const json& layer, std::int32_t number, const std::string& where) const {
    Group group;
    group.number = number;
    const auto properties = Properties(layer, where);
    group.ground = ByteProperty(properties, "ground", where);
    group.autoon = ByteProperty(properties, "auto-on", where);
    const auto children = layer.find("layers");
    if (children == layer.end() || !children->is_array()) Fail(where, "the group holds no layers");
    for (const json& child : *children) {
      if (!child.is_object()) Fail(where, "it holds something that is not a layer");
      // Skipped before the name is looked at, so such a layer may have any name, even "back".
      if (IsDesignersOwn(child)) continue;
      const std::string name = Text(child, "name");
      // Points at the grid that the child fills, so the two layers may come in either order.
      std::vector<std::uint32_t>* grid = name == "back"    ? &group.back
                                         : name == "front" ? &group.front
                                                           : nullptr;
      if (grid == nullptr) {
        Fail(where, "it holds a layer \"" + ShortQuote(name) +
                        "\"; a group holds only the tile layers \"back\" and \"front\"");
      }
      if (!grid->empty()) Fail(where, "it holds two layers \"" + ShortQuote(name) + "\"");
      *grid = TileLayer(child, where + "/" + name);
    }
    // Both layers are required even when nothing is painted in them, because PlaceCell indexes
    // both grids of every group without a check.
    if (group.back.empty()) Fail(where, "it has no tile layer \"back\"");
    if (group.front.empty()) Fail(where, "it has no tile layer \"front\"");
    return group;
  }

  std::vector<Group> ReadGroups(const json& map) const {
    const auto list = map.find("layers");
    if (list == map.end() || !list->is_array()) Fail("the map", "it has no layers");
    std::vector<Group> groups;
    for (const json& layer : *list) {
      if (layer.is_object() && IsDesignersOwn(layer)) continue;
      // An entry that is not an object gets an empty name, which lets the check below report it
      // like any other wrong layer.
      const std::string name = layer.is_object() ? Text(layer, "name") : "";
      const auto number = GroupNumber(name);
      if (!layer.is_object() || Text(layer, "type") != "group" || !number) {
        Fail("layer \"" + ShortQuote(name) + "\"",
             "the map's top layers must be groups named \"layer 0\", \"layer 1\", ...");
      }
      // Checked before the group's cells are decoded, so a repeated number is refused without that
      // work.
      for (const Group& other : groups) {
        if (other.number == *number)
          Fail("layer " + std::to_string(*number), "there are two groups of this name");
      }
      groups.push_back(ReadGroup(layer, *number, "layer " + std::to_string(*number)));
    }
    if (auto fault = LayerCountFault(static_cast<std::int64_t>(groups.size())))
      Fail("the map", *fault);
    // The order in which the groups stand in the map does not matter; their numbers decide.
    std::sort(groups.begin(), groups.end(),
              [](const Group& a, const Group& b) { return a.number < b.number; });
    // Assemble creates one layer per group in this order while PlaceCell stores the group's
    // number, and the two agree only if the numbers are 0, 1, 2 and so on. Groups 0 and 2 fail at
    // k = 1 with "layer 1" missing.
    for (std::size_t k = 0; k < groups.size(); ++k) {
      if (groups[k].number != static_cast<std::int32_t>(k)) {
        Fail("layer " + std::to_string(k),
             "the group is missing (the groups are numbered from layer 0 on, with no gaps)");
      }
    }
    return groups;
  }

  // The kind of a painted tile (gid not 0).
  std::int32_t KindOf(std::uint32_t gid, const std::string& where) const {
    // This comes before the search, since the flip bits sit at the top of the id and would make it
    // look like a huge tile number.
    if (gid & kFlipBits) Fail(where, "the tile is flipped or rotated, which the game cannot draw");
    const Tileset* owner = nullptr;
    // The list ascends, so the last match is the owner. With tilesets starting at 1 and 257, id
    // 260 belongs to the second and is its tile 3.
    for (const Tileset& tileset : tilesets_) {
      if (tileset.firstgid <= gid) owner = &tileset;
    }
    if (owner == nullptr) Fail(where, "tile id " + std::to_string(gid) + " belongs to no tileset");
    if (!owner->ours)
      Fail(where, "the tile comes from the tileset \"" + ShortQuote(owner->name) +
                      "\", not from wander's");
    const std::uint32_t id = gid - owner->firstgid;
    // A tileset's end is not recorded, so an id far beyond its last tile still lands here and must
    // be bounded.
    if (id >= static_cast<std::uint32_t>(kKindCount)) {
      Fail(where,
           "tile id " + std::to_string(gid) + " is tile " + std::to_string(id) +
               " of the wander tileset, which is no tile kind (the kinds are its tiles 0..255)");
    }
    return static_cast<std::int32_t>(id);
  }

  // The map's properties that are no part of the level, each as it stands in the map.
  static std::vector<MapProperty> OtherProperties(const json& map) {
    std::vector<MapProperty> others;
    const auto list = map.find("properties");
    if (list == map.end()) return others;
    // Relies on Assemble having run first: its call of Properties has proved that this is a list
    // whose entries each have a text name.
    for (const json& property : *list) {
      const std::string name = property["name"].get<std::string>();
      // PrintTiledMap builds these two again from the level, so keeping them here would write them
      // twice.
      if (name == "front-flags" || name == "trailing") continue;
      // Written as Tiled writes a property: its fields in order, a space after each colon.
      std::string text = "{";
      for (const auto& [field, value] : property.items()) {
        if (text.size() > 1) text += ", ";
        text += json(field).dump() + ": " + value.dump();
      }
      others.push_back({name, text + "}"});
    }
    return others;
  }

  // The text of a map property, or none without it; a value of another type is refused.
  std::optional<std::string> TextProperty(const std::map<std::string, json>& properties,
                                          const char* name, const std::string& where) const {
    const auto found = properties.find(name);
    if (found == properties.end()) return std::nullopt;
    if (!found->second.is_string()) Fail(where, "it is not text");
    return found->second.get<std::string>();
  }

  void ReadFrontFlags(const std::map<std::string, json>& properties, LevelData& level) const {
    const std::string where = "the map's property \"front-flags\"";
    const std::optional<std::string> property = TextProperty(properties, "front-flags", where);
    if (!property) return;
    const std::string& text = *property;
    std::vector<OddFrontFlag> flags;
    std::size_t pos = 0;
    while (pos < text.size()) {
      // Blanks only separate entries, so several in a row, or some at either end, do no harm.
      if (text[pos] == ' ') {
        ++pos;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', pos), text.size());
      const std::string_view entry = std::string_view(text).substr(pos, end - pos);
      const auto numbers = FrontFlagEntry(entry);
      if (!numbers) Fail(where, "\"" + ShortQuote(entry) + "\" is not COLUMN,ROW:FLAG");
      const auto [column, row, value] = *numbers;
      // The bounds are tested first, so At and the narrowing casts see only cells of the map. The
      // numbers cannot be negative, as FrontFlagEntry takes digits alone.
      if (column >= width_ || row >= height_ ||
          level.frontmap.At(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row)) ==
              nullptr) {
        Fail(where, "\"" + std::string(entry) + "\" names a cell with no front tile");
      }
      if (value < 2 || value > 255) Fail(where, "\"" + std::string(entry) + "\": a flag is 2..255");
      flags.push_back({static_cast<std::int32_t>(column), static_cast<std::int32_t>(row),
                       static_cast<std::uint8_t>(value)});
      pos = end;
    }
    // Besides fixing the order, row by row, this brings entries for the same cell next to each
    // other, so the loop below need only compare neighbours.
    std::sort(flags.begin(), flags.end(), [](const OddFrontFlag& a, const OddFrontFlag& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (std::size_t i = 1; i < flags.size(); ++i) {
      // Two entries for one cell are refused even if their flags are equal: "3,1:2 3,1:2" fails.
      if (flags[i].row == flags[i - 1].row && flags[i].column == flags[i - 1].column) {
        Fail(where, "it names the cell at column " + std::to_string(flags[i].column) + ", row " +
                        std::to_string(flags[i].row) + " twice");
      }
    }
    level.frontflags = std::move(flags);
  }

  void ReadTrailing(const std::map<std::string, json>& properties, LevelData& level) const {
    const std::string where = "the map's property \"trailing\"";
    const std::optional<std::string> property = TextProperty(properties, "trailing", where);
    if (!property) return;
    const std::string& hex = *property;
    // Also keeps the loop in bounds, as it takes two characters at a time.
    if (hex.size() % 2 != 0) Fail(where, "it is not an even number of hexadecimal digits");
    for (std::size_t i = 0; i < hex.size(); i += 2) {
      std::uint8_t byte = 0;
      // Both characters must be used up: "0aff" gives 10 and 255, while "4g" stops after one digit
      // and is refused.
      const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
      if (ec != std::errc{} || end != hex.data() + i + 2)
        Fail(where, "it is not hexadecimal digits");
      level.trailing.push_back(byte);
    }
  }

  LevelData Assemble(const json& map, const std::vector<Group>& groups) const {
    LevelData level;
    for (const Group& group : groups) {
      const auto layer = TLayer::Create(level.layers);
      layer->ground = group.ground;
      layer->autoon = group.autoon;
    }
    level.mapw = width_;
    level.maph = height_;
    level.backmap = TileGrid(width_, height_);
    level.frontmap = TileGrid(width_, height_);
    for (std::int32_t row = 0; row < height_; ++row) {
      for (std::int32_t column = 0; column < width_; ++column) {
        // The same row-by-row order as in the decoded layers: on a map 20 wide, column 3 of row 2
        // is cell 43.
        const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(column);
        PlaceCell(level, groups, column, row, cell, false);
        PlaceCell(level, groups, column, row, cell, true);
      }
    }
    const auto properties = Properties(map, "the map");
    // Needs the finished frontmap, in which it looks up the cell of each flag.
    ReadFrontFlags(properties, level);
    ReadTrailing(properties, level);
    if (auto fault = SpawnFault(level)) Fail("the map", *fault);
    return level;
  }

  // Fills one cell of one grid from the group that paints it. The walk goes on after a match,
  // because only then can a second group painting the same cell be found and refused.
  void PlaceCell(LevelData& level, const std::vector<Group>& groups, std::int32_t column,
                 std::int32_t row, std::size_t cell, bool front) const {
    const Group* painted = nullptr;
    for (const Group& group : groups) {
      const std::uint32_t gid = (front ? group.front : group.back)[cell];
      if (gid == 0) continue;
      const std::string where = CellWhere(
          "layer " + std::to_string(group.number) + (front ? "/front" : "/back"), column, row);
      if (painted != nullptr) {
        Fail(where, std::string("the cell is painted in the ") + (front ? "front" : "back") +
                        " of layer " + std::to_string(painted->number) + " too; a cell holds one " +
                        (front ? "front" : "back") + " tile");
      }
      const std::int32_t kind = KindOf(gid, where);
      painted = &group;
      TTile& tile = (front ? level.frontmap : level.backmap).Place(column, row);
      // The group's number becomes the tile's layer, which PrintTiledMap later compares to put the
      // tile back into its group.
      tile.Set(kind, static_cast<std::size_t>(group.number), 0);
    }
    // Front cells may stay empty; back cells may not.
    if (painted == nullptr && !front) {
      Fail(CellWhere("back", column, row),
           "the cell is painted in no group's back; every back cell holds a tile (air, say)");
    }
  }

  std::string path_;
  const TilesetFiles& tileset_files_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<Tileset> tilesets_;
};

}  // namespace

LevelData ParseTiledMap(std::span<const std::uint8_t> bytes, const std::string& path,
                        const TilesetFiles& tilesets, std::vector<MapProperty>* others) {
  return MapReader(path, tilesets).Read(bytes, others);
}

// The map and its tilesets are read under separate size limits. The function made from the lambda
// lives until the call returns, which covers the reader's reference to it.
LevelData ReadTiledMap(const std::string& path, std::vector<MapProperty>* others) {
  return ParseTiledMap(
      ReadFile(path, file_limits::kTiledMap), path,
      [](const std::string& file) { return ReadFile(file, file_limits::kTileset); }, others);
}

MapProperty NotesProperty(const std::string& notes) {
  // dump adds the quotes and escapes what needs it, so notes with quotes or line breaks stay valid
  // JSON. It throws on text that is not UTF-8.
  return {"notes",
          "{\"name\": \"notes\", \"type\": \"string\", \"value\": " + json(notes).dump() + "}"};
}

std::optional<std::string> NotesOf(const std::vector<MapProperty>& properties) {
  for (const MapProperty& property : properties) {
    if (property.name != "notes") continue;
    // Throws if the stored text is not JSON; OtherProperties and NotesProperty both store a whole
    // object.
    const json parsed = json::parse(property.json);
    const auto value = parsed.find("value");
    // A property without "type" counts as a string; one of another type is passed over and the
    // search goes on.
    if (value != parsed.end() && value->is_string() && parsed.value("type", "string") == "string") {
      return value->get<std::string>();
    }
  }
  return std::nullopt;
}

}  // namespace wander
