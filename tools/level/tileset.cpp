// SPDX-License-Identifier: MIT
#include "tileset.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "authoring/level_source.h"
#include "authoring/tiled_kinds.h"
#include "error.h"
#include "platform/atomic_write.h"
#include "platform/cell_image.h"
#include "platform/png.h"
#include "tileset_terrain.h"

namespace wander::level_tool {
namespace {

namespace fs = std::filesystem;

// CopyCell, the picture's width and the tileset's "columns" attribute all use this value. They
// must agree, or a tile id would point at another tile's pixels.
constexpr int kColumns = 16;
constexpr int kCell = 8;
// One animation cell lasts 5 passes of 20 ms.
constexpr int kFrameMilliseconds = 100;

// Tile ids run row by row: tile 17 is in column 1 of row 1, so its top left pixel is at (8, 8).
// The picture must already have its full size.
void CopyCell(const CellImage& cells, std::int32_t cell, Picture& picture, int tile) {
  const std::uint8_t* from = cells.Cell(cell);
  // A cell without an image leaves its place as the caller filled it, which is transparent.
  if (from == nullptr) return;
  const int left = (tile % kColumns) * kCell;
  const int top = (tile / kColumns) * kCell;
  for (int row = 0; row < kCell; ++row) {
    // Both sides hold 4 bytes a pixel, but their rows differ in length: 32 bytes in the cell, 512
    // in the picture. Tile 17 therefore starts at byte (8 * 128 + 8) * 4 = 4128.
    std::memcpy(
        picture.rgba.data() + (static_cast<std::size_t>(top + row) * picture.width + left) * 4,
        from + static_cast<std::size_t>(row) * kCell * 4, kCell * 4);
  }
}

// Escapes text for an attribute in double quotes, so an apostrophe may stay. Working on one
// character at a time keeps the & of an entity just added from being escaped again.
std::string Attribute(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

int Tileset(const Args& args) {
  const std::string& gfx_path = args.at(0);
  const fs::path out_path = args.at(1);
  const CellImages images = CutGameCells(ReadGfx(gfx_path), gfx_path);

  // The index in this list is both the kind and its tile id, so kinds must be added in order,
  // without gaps.
  std::vector<TiledKind> kinds;
  std::vector<std::int32_t> tile_cells;  // the gfx.png cell of every tile id
  for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
    kinds.push_back(DescribeKind(kind));
    // CellsOf starts its list with the cell of tick 0, so front() has something to return.
    tile_cells.push_back(kinds.back().cells.front());
  }
  // The further animation cells, as tiles of their own after the kinds.
  std::vector<std::vector<int>> animations(kinds.size());
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    const std::vector<std::int32_t>& cells = kinds[kind].cells;
    // A kind with one cell keeps an empty list, and the XML below then gives it no animation.
    if (cells.size() < 2) continue;
    animations[kind].push_back(static_cast<int>(kind));
    for (std::size_t i = 1; i < cells.size(); ++i) {
      // The size before the push is the id the new tile will get. With 256 kinds, the first
      // animated kind k with three cells plays the tiles k, 256, 257.
      animations[kind].push_back(static_cast<int>(tile_cells.size()));
      tile_cells.push_back(cells[i]);
    }
  }

  const int tile_count = static_cast<int>(tile_cells.size());
  Picture picture;
  picture.width = kColumns * kCell;
  // Rounds up to whole rows: 256 tiles fill 16 rows (128 pixels), and 257 need 17 (136 pixels).
  picture.height = (tile_count + kColumns - 1) / kColumns * kCell;
  picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
  for (int tile = 0; tile < tile_count; ++tile)
    CopyCell(images.tiles, tile_cells[tile], picture, tile);

  fs::path picture_path = out_path;
  picture_path.replace_extension(".png");
  // An output path ending in .png would give the picture and the tileset the same file. This is
  // checked before anything is written.
  if (picture_path == out_path)
    throw Error(out_path.string(), "the tileset's name must not end in .png");

  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml += "<tileset version=\"1.8\" tiledversion=\"1.8.2\" name=\"" + std::string(kTilesetName) +
         "\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"" + std::to_string(tile_count) +
         "\" columns=\"" + std::to_string(kColumns) + "\">\n";
  // Only the file name is given, because the picture lies in the tileset's own folder.
  xml += " <image source=\"" + Attribute(picture_path.filename().string()) + "\" width=\"" +
         std::to_string(picture.width) + "\" height=\"" + std::to_string(picture.height) + "\"/>\n";
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    const TiledKind& described = kinds[kind];
    xml += " <tile id=\"" + std::to_string(kind) + "\" type=\"" + Attribute(described.tile_class) +
           "\">\n";
    xml += "  <properties>\n";
    // The two bool properties are written only when true, so a tile without one counts as false.
    if (described.front_only)
      xml += "   <property name=\"front-only\" type=\"bool\" value=\"true\"/>\n";
    xml += "   <property name=\"kind\" type=\"int\" value=\"" + std::to_string(kind) + "\"/>\n";
    xml += "   <property name=\"name\" value=\"" + Attribute(described.name) + "\"/>\n";
    if (!described.side.empty()) {
      xml += "   <property name=\"side\" value=\"" + Attribute(described.side) + "\"/>\n";
    }
    if (described.solid) xml += "   <property name=\"solid\" type=\"bool\" value=\"true\"/>\n";
    xml += "  </properties>\n";
    if (!animations[kind].empty()) {
      xml += "  <animation>\n";
      for (const int frame : animations[kind]) {
        xml += "   <frame tileid=\"" + std::to_string(frame) + "\" duration=\"" +
               std::to_string(kFrameMilliseconds) + "\"/>\n";
      }
      xml += "  </animation>\n";
    }
    xml += " </tile>\n";
  }
  // The further animation cells get the type "frame" and no "kind" property, which keeps them
  // apart from the real kinds.
  for (int tile = kKindCount; tile < tile_count; ++tile) {
    xml += " <tile id=\"" + std::to_string(tile) + "\" type=\"frame\"/>\n";
  }
  xml += TerrainWangSets();
  xml += "</tileset>\n";

  // The picture first, under a temporary name, so that a fault leaves neither file half-written.
  const std::string picture_part = picture_path.string() + ".part";
  WritePng(picture_part, picture);
  // If the tileset can't be written, the temporary picture is removed and the first error goes on
  // to main. The error_code form of remove keeps a second failure from replacing it.
  try {
    WriteFileAtomically(out_path.string(), xml);
  } catch (...) {
    std::error_code ignored;
    fs::remove(picture_part, ignored);
    throw;
  }
  std::error_code ec;
  // The picture takes its final name only after the tileset is written, so a failure before this
  // point leaves an earlier picture as it was.
  fs::rename(picture_part, picture_path, ec);
  if (ec) throw Error(picture_path.string(), "cannot write: " + ec.message());
  return 0;
}

}  // namespace wander::level_tool
