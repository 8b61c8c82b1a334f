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
  // Notes what the pass's update may change: the front tiles' vis and the sprite count.
  void BeforeUpdate(const World& world);
  // The trace line of the pass that has just run, without the newline.
  const std::string& Line(std::int64_t pass, const KeyCounts& keys, const World& world);

 private:
  std::vector<std::int32_t> vis_before_;  // the present front tiles' vis, in reading order
  std::uint64_t sprites_before_ = 0;
  std::string line_;
};

}  // namespace wander::sim
