#include "game/headless_run.h"

#include "game/pass.h"

namespace wander {

HeadlessRun::HeadlessRun(std::shared_ptr<const LevelStore> store, InputScript script,
                         CellImages images)
    : store_(std::move(store)),
      script_(std::move(script)),
      images_(std::move(images)),
      canvas_(std::make_unique<Canvas>()) {
  try {
    LoadMaps(world_, *store_);
  } catch (const Error& e) {
    level_list_error_ = e;
  }
  world_.gamestate = kNewGame;
}

void HeadlessRun::Step(const BeforeUpdate& before, const AfterPass& after) {
  const bool loads = world_.gamestate == kNewGame || world_.gamestate == kLoadNext;
  if (loads && level_list_error_) throw *level_list_error_;
  const std::int64_t pass = passes_done_;
  const KeyCounts keys = script_.KeysOf(pass);
  keys_.SetPass(keys);
  RunPass(world_, *store_, keys_, *canvas_, images_, before, drawing_);
  ++passes_done_;
  if (after) after(pass, keys, world_, *canvas_);
}

void HeadlessRun::RunUntil(std::int64_t passes, const BeforeUpdate& before,
                           const AfterPass& after) {
  while (passes_done_ < passes) Step(before, after);
}

}  // namespace wander
