// SPDX-License-Identifier: MIT
#pragma once
// Play: the engine's passes with the player's keys or a replay's, the level select before a new
// game's first spawn, the progress kept as levels are done, the recording, and the sounds of
// each pass's events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "game/app_setup.h"
#include "game/app_sound.h"
#include "game/level_select.h"
#include "game/mode.h"
#include "game/pass_events.h"
#include "game/progress.h"
#include "game/recording.h"
#include "render/frame_key.h"
#include "world.h"

namespace wander {

class PlayMode : public Mode {
 public:
  // Called right before a pass's Engine::Update, after any level load of that pass.
  using BeforeUpdate = std::function<void(const World&)>;
  // Called after a pass's update and frame, with its number and the keys it was given.
  using AfterPass =
      std::function<void(std::int64_t pass, const KeyCounts& keys, const World&, const Canvas&)>;

  // The level list and the first game's level (throws wander::Error for an empty list,
  // LevelOutOfRange for a first level past it), the progress from `store`, the recording.
  PlayMode(AppSetup& setup, KeyValueStore& store);

  // The run of a replay is over once it has played its passes.
  bool ReplayOver() const {
    return replay_ && end_with_replay_ && passes_ >= replay_->PassesToPlay();
  }
  // Sounds start from here once the platform has a device.
  void set_sound(AppSound* sound) { sound_ = sound; }
  void set_observers(BeforeUpdate before, AfterPass after);

  // One pass of play. Throws wander::Error when a level file is refused.
  const Canvas& Pass(const PassInput& input) override { return Step(input, before_, after_); }
  // The same with observers of this pass alone (the headless runs).
  const Canvas& Step(const PassInput& input, const BeforeUpdate& before, const AfterPass& after);
  // Whether the passes draw their frames (the default); without, the canvas keeps the last one.
  void set_drawing(bool drawing) { draw_ = drawing; }
  // The level in play, loaded again from the level store as it is now (a level saved anew
  // under --watch): the figure starts again at the spawn, the view stays where it is, the
  // counters stay. Throws wander::Error, the world as it was, when the file is refused.
  void RestartLevel();
  // The run ends: a recording notes where.
  void Finish() { recording_.End(passes_); }

  const Canvas& canvas() const { return *canvas_; }
  // Whether the last pass drew the canvas anew; false: it holds the picture it held before.
  bool redrawn() const { return redrawn_; }
  World& world() { return world_; }
  const World& world() const { return world_; }
  std::int64_t passes() const { return passes_; }
  std::int32_t furthest_done() const { return progress_->furthest(); }
  // The level list's key (game/progress.h); empty when a level cannot be read.
  const std::string& level_key() const { return level_key_; }
  std::map<std::int32_t, LevelRecord> records() const { return progress_->records(); }

 private:
  std::shared_ptr<const LevelStore> levels_;
  CellImages images_;
  World world_;
  std::string level_key_;
  std::unique_ptr<Canvas> canvas_ = std::make_unique<Canvas>();
  render::FrameCache frames_;  // draws into canvas_ alone
  bool redrawn_ = true;
  bool draw_;
  std::optional<InputScript> replay_;
  bool end_with_replay_;
  std::unique_ptr<ProgressKeeper> progress_;
  std::unique_ptr<LevelSelect> select_;
  Recording recording_;
  ScriptedKeys keys_;
  AppSound* sound_ = nullptr;
  BeforeUpdate before_;
  AfterPass after_;
  std::int64_t passes_ = 0;  // passes of play: a paused one is none
};

}  // namespace wander
