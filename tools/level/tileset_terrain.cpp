// SPDX-License-Identifier: MIT
#include "tileset_terrain.h"

#include <array>
#include <cstdint>
#include <string>

#include "authoring/terrain_corners.h"
#include "level/tile_kinds.h"

namespace wander::level_tool {
namespace {

// The colour Tiled marks each family's painted corners with.
constexpr std::array<const char*, kTerrainFamilies> kBrushColours = {"#4c9a2a", "#8a8a8a",
                                                                     "#a0522d", "#4a6a8a"};
constexpr std::int32_t kFillPiece = 4;

// Tiled's order: top, top-right, right, bottom-right, bottom, bottom-left, left, top-left; a
// corner set leaves the edges 0, and 0 on a corner is air.
std::string WangId(std::uint8_t corners) {
  const auto corner = [corners](std::uint8_t bit) { return (corners & bit) != 0 ? "1" : "0"; };
  return std::string("0,") + corner(kCornerTopRight) + ",0," + corner(kCornerBottomRight) + ",0," +
         corner(kCornerBottomLeft) + ",0," + corner(kCornerTopLeft);
}

}  // namespace

std::string TerrainWangSets() {
  std::string xml = " <wangsets>\n";
  for (std::int32_t family = 0; family < kTerrainFamilies; ++family) {
    const std::string fill = std::to_string(TerrainKind(family, kFillPiece));
    std::string name = KindName(TerrainKind(family, kFillPiece));
    // Keeps the part of the kind's name before its first hyphen as the family's name. The name
    // must contain a hyphen, as erase throws without one.
    name.erase(name.find('-'));
    xml += "  <wangset name=\"" + name + "\" type=\"corner\" tile=\"" + fill + "\">\n";
    xml += "   <wangcolor name=\"" + name + "\" color=\"" +
           kBrushColours[static_cast<std::size_t>(family)] + "\" tile=\"" + fill +
           "\" probability=\"1\"/>\n";
    for (std::int32_t piece = 0; piece < kTerrainPieces; ++piece) {
      const std::uint8_t corners = kTerrainPieceCorners[static_cast<std::size_t>(piece)];
      // A piece with no corner set would get an id of all zeros, which describes nothing to paint.
      if (corners == 0) continue;
      xml += "   <wangtile tileid=\"" + std::to_string(TerrainKind(family, piece)) +
             "\" wangid=\"" + WangId(corners) + "\"/>\n";
    }
    xml += "  </wangset>\n";
  }
  xml += " </wangsets>\n";
  return xml;
}

}  // namespace wander::level_tool
