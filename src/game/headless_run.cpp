// SPDX-License-Identifier: MIT
#include "game/headless_run.h"

#include "game/pass.h"

namespace wander {

HeadlessRun::HeadlessRun(std::shared_ptr<const LevelStore> store, InputScript script,
                         CellImages images)
    : store_(std::move(store)),
      script_(std::move(script)),
      images_(std::move(images)),
      canvas_(std::make_unique<Canvas>()),
      select_(script_.reach()) {
  try {
    LoadMaps(world_, *store_);
  } catch (const Error& e) {
    level_list_error_ = e;
  }
  world_.gamestate = kNewGame;
  const std::int32_t start = script_.start_level();
  if (start > 0 && !level_list_error_) {
    if (start > world_.levelcount) {
      level_list_error_ =
          Error(store_->MapsName(), "the script starts at level " + std::to_string(start) + " of " +
                                        std::to_string(world_.levelcount));
    } else {
      StartGameAtLevel(world_, start);
    }
  }
}

void HeadlessRun::Step(const BeforeUpdate& before, const AfterPass& after) {
  const bool loads = world_.gamestate == kNewGame || world_.gamestate == kLoadNext;
  if (loads && level_list_error_) throw *level_list_error_;
  const std::int64_t pass = passes_done_;
  const KeyCounts keys = script_.KeysOf(pass);
  keys_.SetPass(keys);
  select_.BeforePass(world_, keys.next_level, keys.previous_level);
  RunPass(world_, *store_, keys_, *canvas_, images_, before, drawing_);
  select_.AfterPass(world_);
  ++passes_done_;
  if (after) after(pass, keys, world_, *canvas_);
}

void HeadlessRun::RunUntil(std::int64_t passes, const BeforeUpdate& before,
                           const AfterPass& after) {
  while (passes_done_ < passes) Step(before, after);
}

}  // namespace wander
