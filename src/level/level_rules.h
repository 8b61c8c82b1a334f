// SPDX-License-Identifier: MIT
#pragma once
// The rules every level must keep, shared by the binary loader and the text parser so that both
// refuse the same faults with the same words.
#include <cstdint>
#include <optional>
#include <string>

namespace wander {

struct LevelData;

// The fault of a map size, or nothing when the map can be held.
std::optional<std::string> MapSizeFault(std::int64_t width, std::int64_t height);
// The fault of a layer count, or nothing when it is at least 1.
std::optional<std::string> LayerCountFault(std::int64_t count);
// The fault of a tile's layer number (`which` is "back" or "front"), or nothing.
std::optional<std::string> LayerNumberFault(std::int64_t number, std::size_t layer_count,
                                            const char* which, std::int32_t column,
                                            std::int32_t row);
// The fault of a level whose front grid holds no spawn marker, or nothing.
std::optional<std::string> SpawnFault(const LevelData& level);

}  // namespace wander
