// SPDX-License-Identifier: MIT
#pragma once
// The tileset's terrain brushes: one Tiled Wang set of the corner type per terrain family, so
// that Tiled's terrain brush picks each cell's piece from the terrain painted on its corners.
#include <string>

namespace wander::level_tool {

// The `<wangsets>` element, indented to stand inside `<tileset>`.
std::string TerrainWangSets();

}  // namespace wander::level_tool
