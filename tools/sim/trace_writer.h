// SPDX-License-Identifier: MIT
#pragma once
// The trace of a headless run: one JSON object a pass, on one line.
#include <cstdint>
#include <string>
#include <vector>

#include "game/input_script.h"
#include "world.h"

namespace wander::sim {

class TraceWriter {
 public:
  // Notes the sprite count before the pass's update. The world's vis log must be on: the
  // update notes there the front tiles whose vis it changed.
  void BeforeUpdate(const World& world);
  // The trace line of the pass that has just run, without the newline.
  const std::string& Line(std::int64_t pass, const KeyCounts& keys, const World& world);

 private:
  std::vector<VisWrite> writes_;  // the update's vis writes, sorted into reading order
  std::uint64_t sprites_before_ = 0;
  std::string line_;
};

}  // namespace wander::sim
