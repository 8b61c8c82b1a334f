// SPDX-License-Identifier: MIT
#include "game/pass.h"

#include "error.h"
#include "flow/engine.h"
#include "level/level_pack.h"
#include "render/frame.h"

namespace wander {

// Prepares the level list and runs single passes over it. LoadMaps must come first, because
// RunPass checks the wanted level against levelcount. StartGameAtLevel only sets the state, and
// the next RunPass does the loading. Within a pass a pending new game becomes a pending load, the
// load ends in kWaiting, and then the key counts go to the update and the result is drawn.
void LoadMaps(World& world, const LevelStore& store,
              const std::function<void(const std::string&)>& warn) {
  world.maps.clear();
  for (const std::string& name : store.MapNames()) {
    // Case-sensitive, and a name of the four characters alone is a level too.
    if (IsLevelFileName(name)) {
      world.maps.push_back("maps\\" + name);
    } else if (name.ends_with(".dat") && warn) {
      warn(store.MapsName() + "/" + name +
           ": a level's file name may not hold \"\\\" (it separates folders in the level list); "
           "the level is left out");
    }
  }
  world.levelcount = static_cast<std::int32_t>(world.maps.size());
  if (world.maps.empty()) {
    throw Error(store.MapsName(), "no levels: the folder is missing or holds no .dat file");
  }
}

void StartGameAtLevel(World& world, std::int32_t number) {
  // Until it is loaded, a level is held as its index from 0: number 1 becomes 0 here.
  world.level = number - 1;
  world.lives = 10;
  world.coins = 0;
  world.sprites.clear();
  world.gamestate = kLoadNext;
}

void RunPass(World& world, const LevelStore& store, KeyInput& keys, Canvas& canvas,
             const CellImages& images, const std::function<void(const World&)>& before_update,
             bool draw) {
  if (world.gamestate == kNewGame) {
    AddEvent(world, PassEvent::kNewGame);
    world.level = 0;
    world.lives = 10;
    world.coins = 0;
    // This leads into the next block, so a new game loads its first level in the same pass.
    world.gamestate = kLoadNext;
    world.sprites.clear();
  }
  if (world.gamestate == kLoadNext) {
    // The game's own transitions never ask past the last level; a world built by hand might.
    if (world.level < 0 || world.level >= world.levelcount) {
      throw Error(store.MapsName(), "no level number " + std::to_string(world.level + 1));
    }
    const std::string& stored = world.maps[static_cast<std::size_t>(world.level)];
    Engine::Load(world, store.Read(stored), store.NameOf(stored));
    // From here level is the number counted from 1, which is also the index of the level after it:
    // loading index 0 leaves 1, and the next load reads maps[1].
    world.level += 1;
    world.gamestate = kWaiting;
    world.players.clear();
  }
  const int up = keys.KeyPressCount(Key::Up);
  const int down = keys.KeyPressCount(Key::Down);
  const int left = keys.KeyPressCount(Key::Left);
  const int right = keys.KeyPressCount(Key::Right);
  const int giveup = keys.KeyPressCount(Key::GiveUp);
  if (before_update) before_update(world);
  Engine::Update(world, up, down, left, right, giveup);
  if (draw) render::Draw(world, canvas, images);
}

}  // namespace wander
