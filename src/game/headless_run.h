// SPDX-License-Identifier: MIT
#pragma once
// The game's main loop without a window: from program start (the level list, a new game), pass
// after pass of play (game/play_mode.h, the very passes of the App), with the keys of an input
// script.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "error.h"
#include "game/input_script.h"
#include "game/play_mode.h"
#include "level/level_store.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/file_store.h"
#include "world.h"

namespace wander {

class HeadlessRun {
 public:
  // Called right before a pass's Engine::Update, after any level load of that pass.
  using BeforeUpdate = PlayMode::BeforeUpdate;
  // Called after a pass's Engine::Update and render::Draw, with the number of the pass and the
  // keys it was given.
  using AfterPass = PlayMode::AfterPass;

  // Builds the level list of `store` and asks for a new game, as the program does at start: at
  // the script's start level if it names one, with its level select's reach.
  // Without cell images (no gfx.png) the frame draws no cells.
  HeadlessRun(std::shared_ptr<const LevelStore> store, InputScript script, CellImages images = {});

  // Runs the next pass. Throws wander::Error with the loader's message when the pass must load
  // a level and cannot (a refused file, an empty level list); the run cannot go on then.
  void Step(const BeforeUpdate& before = {}, const AfterPass& after = {});
  // Runs passes until `passes` have been run in all.
  void RunUntil(std::int64_t passes, const BeforeUpdate& before = {}, const AfterPass& after = {});

  // Whether the passes draw their frames (the default); without, canvas() stays black.
  void set_drawing(bool drawing);

  std::int64_t passes_done() const { return play_ ? play_->passes() : 0; }
  World& world() { return play_ ? play_->world() : unplayable_; }
  const World& world() const { return play_ ? play_->world() : unplayable_; }
  const Canvas& canvas() const { return play_ ? play_->canvas() : *blank_; }

 private:
  MemoryKeyValueStore files_;  // none are kept
  std::unique_ptr<PlayMode> play_;
  // Without a level list (or a start past it) the first pass fails with this error.
  std::optional<Error> level_list_error_;
  World unplayable_;
  std::unique_ptr<Canvas> blank_;
};

}  // namespace wander
