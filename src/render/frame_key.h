// SPDX-License-Identifier: MIT
#pragma once
// Knowing that a frame would be the picture drawn last: most passes of a standing view (the
// waiting screen, a figure at rest) change nothing that the frame shows.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "world.h"

namespace wander::render {

// Everything one frame reads of the world, as numbers: the view and the cells it shows, each
// cell's back and front picture at this tick, each figure's and sprite's cell and place, the
// strip's icons and counters, the game state's prompt. Two worlds with the same key draw the
// same picture with the same cell images. `key` is filled anew (its memory reused).
void MakeFrameKey(const World& world, std::vector<std::int32_t>& key);

// Draws the frames of one canvas that nothing else draws into, and leaves the canvas alone
// when it holds the frame's picture already.
class FrameCache {
 public:
  // The frame of `world`; true when it was drawn, false when the canvas showed it already.
  // A canvas left alone keeps that picture, so skipping a pass's drawing is harmless.
  bool Draw(const World& world, Canvas& canvas, const CellImages& images);

 private:
  std::vector<std::int32_t> drawn_;  // the key of the picture in the canvas
  std::vector<std::int32_t> next_;
  bool valid_ = false;
};

}  // namespace wander::render
