// SPDX-License-Identifier: MIT
#include "game/play_mode.h"

#include <algorithm>

#include "error.h"
#include "flow/engine.h"
#include "game/pass.h"

namespace wander {
namespace {

// The level list's key for the progress and the recordings; empty (no progress kept) when a
// level cannot be read now: its load tells why, if the game gets there, once.
std::string KeyOfLevels(const World& world, const LevelStore& levels) {
  try {
    return LevelListKey(world, levels);
  } catch (const Error&) {
    return "";
  }
}

}  // namespace

PlayMode::PlayMode(AppSetup& setup, KeyValueStore& store)
    : levels_(setup.levels),
      draw_(setup.draw),
      replay_(std::move(setup.replay)),
      end_with_replay_(setup.end_with_replay) {
  if (setup.images) images_ = setup.images();
  LoadMaps(world_, *levels_, setup.warn);
  world_.gamestate = kNewGame;

  level_key_ = KeyOfLevels(world_, *levels_);
  const std::string& level_key = level_key_;
  if (replay_ && !replay_->level_key().empty() && replay_->level_key() != level_key) {
    setup.warn(setup.replay_name + ": recorded with another level list than " +
               setup.level_list_name + "; the run may differ");
  }
  // A replay plays from its own start.
  const bool scripted_start = replay_ && replay_->start_level() > 0;
  const std::int32_t start = scripted_start ? replay_->start_level() : std::max(setup.level, 1);
  if (start > world_.levelcount) {
    throw LevelOutOfRange((scripted_start ? setup.replay_name + ": start " : "--level ") +
                              std::to_string(start) + ": " + setup.folder_name +
                              " has levels 1 to " + std::to_string(world_.levelcount),
                          start, world_.levelcount);
  }
  if (start > 1) StartGameAtLevel(world_, start);

  // Progress is kept from real play only, never from a replay.
  const bool keep = setup.keep_progress && !replay_ && !level_key.empty();
  progress_ = std::make_unique<ProgressKeeper>(keep ? &store : nullptr, level_key, setup.warn);
  // A script without a reach chooses nothing but its start: level 1 at most.
  const std::int32_t reach = std::max(replay_ ? replay_->reach() : progress_->furthest() + 1, 1);
  select_ = std::make_unique<LevelSelect>(reach);
  if (!setup.record.empty()) recording_ = Recording(setup.record, level_key, start, reach);
}

void PlayMode::RestartLevel() {
  // Before the first load there is nothing to restart: the first pass loads the new file.
  if (world_.level < 1 || world_.level > world_.levelcount) return;
  const std::string& stored = world_.maps[static_cast<std::size_t>(world_.level - 1)];
  const std::int32_t scrollx = world_.scrollx;
  const std::int32_t scrolly = world_.scrolly;
  Engine::Load(world_, levels_->Read(stored), levels_->NameOf(stored));
  world_.scrollx = scrollx;
  world_.scrolly = scrolly;
  Engine::ScrollMap(world_, 0, 0);  // within the new map
  world_.players.clear();
  world_.player = nullptr;
  if (world_.lives <= 0) world_.lives = 10;  // after a game over, a game again
  world_.spawntime = world_.tick;
  world_.gamestate = kWaiting;
}

void PlayMode::set_observers(BeforeUpdate before, AfterPass after) {
  before_ = std::move(before);
  after_ = std::move(after);
}

const Canvas& PlayMode::Step(const PassInput& input, const BeforeUpdate& before,
                             const AfterPass& after) {
  const KeyCounts keys =
      replay_ ? replay_->KeysOf(passes_)
              : KeyCounts{input.up,     input.down,       input.left,          input.right,
                          input.giveup, input.next_level, input.previous_level};
  // The pass runs the world's tick as it stands now: its events are noted under it. The music
  // follows the game's state from before the level select.
  const std::int32_t tick = world_.tick;
  const std::int32_t state_at_start = world_.gamestate;
  recording_.Pass(passes_, keys);
  select_->BeforePass(world_, keys.next_level, keys.previous_level);
  progress_->BeforePass(world_);
  keys_.SetPass(keys);
  RunPass(world_, *levels_, keys_, *canvas_, images_, before, /*draw=*/false);
  // Drawn right after the update, as RunPass would, but only when the picture changes.
  redrawn_ = draw_ && frames_.Draw(world_, *canvas_, images_);
  select_->AfterPass(world_);
  progress_->AfterPass(world_);
  const std::int64_t pass = passes_++;
  if (after) after(pass, keys, world_, *canvas_);
  if (sound_ != nullptr && sound_->heard()) {
    sound_->Play(HeardEvents(world_, tick), state_at_start, world_);
  }
  return *canvas_;
}

}  // namespace wander
