// SPDX-License-Identifier: MIT
#include "level/level_rules.h"

#include "level/level_file.h"
#include "level/tile_kinds.h"

namespace wander {

// Checks the numbers of a level against its limits and words each fault as a message, with an
// empty optional meaning no fault. The messages carry no file name or text position. Sizes, counts
// and layer numbers come in as 64-bit values, so one too large for the level's own fields is still
// seen and printed in full.
std::optional<std::string> MapSizeFault(std::int64_t width, std::int64_t height) {
  if (width < 1) return "the map width is " + std::to_string(width) + "; it must be at least 1";
  if (height < 1) return "the map height is " + std::to_string(height) + "; it must be at least 1";
  if (width > kMaxMapSide || height > kMaxMapSide) {
    return "the map is " + std::to_string(width) + " x " + std::to_string(height) +
           " cells; a side may be at most " + std::to_string(kMaxMapSide) + " cells";
  }
  // The side test above keeps this product at 4096 * 4096 or less, so it cannot overflow. 4096 x
  // 1024 just fits; 4096 x 1025 does not.
  if (width * height > kMaxMapCells) {
    return "the map is " + std::to_string(width) + " x " + std::to_string(height) + " = " +
           std::to_string(width * height) + " cells; at most " + std::to_string(kMaxMapCells) +
           " fit";
  }
  return std::nullopt;
}

std::optional<std::string> LayerCountFault(std::int64_t count) {
  // At the limit of 65536 layers the last position is 65535, the largest a tile's 16-bit layer
  // holds.
  if (count >= 1 && count <= kMaxLayers) return std::nullopt;
  if (count > kMaxLayers) {
    return "the level has " + std::to_string(count) + " layers; at most " +
           std::to_string(kMaxLayers) + " fit";
  }
  return "the level has " + std::to_string(count) + " layers; it needs at least 1";
}

std::optional<std::string> LayerNumberFault(std::int64_t number, std::size_t layer_count,
                                            const char* which, std::int32_t column,
                                            std::int32_t row) {
  // With 3 layers, 0 to 2 pass. layer_count must be at least 1, or the `layer_count - 1` in the
  // message wraps round.
  if (number >= 0 && static_cast<std::uint64_t>(number) < layer_count) return std::nullopt;
  return std::string("the ") + which + " tile of the cell at column " + std::to_string(column) +
         ", row " + std::to_string(row) + " is on layer " + std::to_string(number) +
         ", but the level has only layers 0.." + std::to_string(layer_count - 1);
}

std::optional<std::string> SpawnFault(const LevelData& level) {
  bool found = false;
  // One marker anywhere in the front grid is enough, and further ones are no fault; the back grid
  // is not searched.
  level.frontmap.ForEach([&](std::int32_t, std::int32_t, const TTile& tile) {
    found = found || tile.idx == kKindSpawn;
  });
  if (found) return std::nullopt;
  return std::string("the front grid holds no spawn marker (kind 0, \"spawn\")");
}

}  // namespace wander
