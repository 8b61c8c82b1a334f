// SPDX-License-Identifier: MIT
#pragma once
// One pass of the main loop, the very code that both the window and wander-sim run.
#include <functional>

#include "level/level_store.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/input.h"
#include "world.h"

namespace wander {

// Builds world.maps and world.levelcount from the store's maps folder; throws wander::Error
// naming the folder when it holds no level. A name the list cannot carry (one holding "\",
// which separates the folders of a stored path) is left out with one warning naming it.
void LoadMaps(World& world, const LevelStore& store,
              const std::function<void(const std::string&)>& warn = {});

// Sets up a new game whose first level is `number` (1-based, within 1..levelcount) of the
// list: the counters of a new game, and that level's load at the next pass.
void StartGameAtLevel(World& world, std::int32_t number);

// The pending new game or level load, the key counts, Engine::Update and render::Draw.
// Throws wander::Error when a level file is refused. `store` is where "maps\..." lies.
// `before_update`, if given, sees the world right before Engine::Update (after any load).
// Without `draw` the frame is not drawn and the canvas keeps the last one (headless runs that
// want only the game's course).
void RunPass(World& world, const LevelStore& store, KeyInput& keys, Canvas& canvas,
             const CellImages& images, const std::function<void(const World&)>& before_update = {},
             bool draw = true);

}  // namespace wander
