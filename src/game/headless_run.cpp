// SPDX-License-Identifier: MIT
#include "game/headless_run.h"

namespace wander {

// Plays the game without a window by handing a level store and an input script to a PlayMode. A
// failure to build it does not escape the constructor: the error is kept, each Step throws it, and
// an idle world and blank canvas stand in for the accessors. Callers then drive it through Step or
// RunUntil.
HeadlessRun::HeadlessRun(std::shared_ptr<const LevelStore> store, InputScript script,
                         CellImages images) {
  AppSetup setup;
  setup.levels = store;
  setup.images = [&images] { return std::move(images); };
  setup.folder_name = store->MapsName();
  setup.level_list_name = store->MapsName();
  setup.replay = std::move(script);
  setup.end_with_replay = false;
  setup.keep_progress = false;
  setup.warn = [](const std::string&) {};  // the tools tell of another level list themselves
  try {
    play_ = std::make_unique<PlayMode>(setup, files_);
  } catch (const LevelOutOfRange& e) {
    level_list_error_ = e.OfScript(store->MapsName());
  } catch (const Error& e) {
    level_list_error_ = e;
  }
  if (!play_) {
    unplayable_.gamestate = kNewGame;
    blank_ = std::make_unique<Canvas>();
  }
}

void HeadlessRun::Step(const BeforeUpdate& before, const AfterPass& after) {
  if (level_list_error_) throw *level_list_error_;
  play_->Step({}, before, after);
}

// `passes` is a total, not a further count: with 10 done, 15 runs five more and 10 runs none.
void HeadlessRun::RunUntil(std::int64_t passes, const BeforeUpdate& before,
                           const AfterPass& after) {
  while (passes_done() < passes) Step(before, after);
}

void HeadlessRun::set_drawing(bool drawing) {
  if (play_) play_->set_drawing(drawing);
}

}  // namespace wander
