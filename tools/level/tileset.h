// SPDX-License-Identifier: MIT
#pragma once
// `wander-level tileset GFX.png OUT.tsx`: the Tiled tileset of the game's tile kinds, and
// beside it the picture it cuts its tiles from (OUT with .png for .tsx).
//
// Tile id k is kind k (0..255), showing the kind as the game draws it, with its class and its
// name; the ids after them hold the further cells of the animated kinds and are no kinds. Each
// terrain family is a terrain set for Tiled's terrain brush (tileset_terrain.h).
#include "commands.h"

namespace wander::level_tool {

inline constexpr const char* kTilesetFile = "wander.tsx";

int Tileset(const Args& args);

}  // namespace wander::level_tool
