// SPDX-License-Identifier: MIT
#pragma once
// The cells of a Tiled tile layer as global tile ids, from any of the forms Tiled saves them
// in a .tmj: a JSON array (its "CSV" layer format) or base64 (uncompressed, zlib or gzip).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wander {

struct LayerData {
  std::vector<std::uint32_t> gids;   // row by row, 0 = empty
  std::optional<std::string> fault;  // why the layer's data cannot be read
};

// Decodes the "data" of a tile layer object holding `cells` cells.
LayerData DecodeLayerData(const nlohmann::json& layer, std::size_t cells);

}  // namespace wander
