// SPDX-License-Identifier: MIT
#pragma once
// The attract mode behind the title: the levels' shipped solutions (solutions/NN-name.solution
// in the game folder) replayed one level after another, each in a world of its own, silent and
// keeping nothing. The player's game is never touched.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/app_setup.h"
#include "game/input_script.h"
#include "platform/canvas.h"
#include "platform/file_store.h"

namespace wander {

class PlayMode;

class Attract {
 public:
  // Reads the solutions there are; a bad one is one warning and is left out.
  Attract(std::shared_ptr<const LevelStore> levels, CellImages images, Warning warn);
  ~Attract();
  Attract(const Attract&) = delete;
  Attract& operator=(const Attract&) = delete;

  // One pass: the next frame of the level being replayed (black when there is none).
  const Canvas& Pass();
  // From the first solution again, as the title opens.
  void Restart();
  // How many levels it shows, and the one it shows now (0 before the first pass).
  std::size_t levels() const { return solutions_.size(); }
  std::int32_t level() const;

 private:
  struct Solution {
    std::int32_t level;
    InputScript script;
  };
  void Start(std::size_t index);

  std::shared_ptr<const LevelStore> levels_;
  CellImages images_;
  Warning warn_;
  std::vector<Solution> solutions_;
  std::size_t current_ = 0;
  std::unique_ptr<PlayMode> play_;
  std::int64_t after_end_ = 0;  // passes shown since the replay ended
  MemoryKeyValueStore nothing_kept_;
  Canvas blank_;
};

}  // namespace wander
