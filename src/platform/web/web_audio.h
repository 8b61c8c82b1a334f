// SPDX-License-Identifier: MIT
#pragma once
// The page's sound: each pass's frames from the mixer (16-bit mono, 48 kHz) queued on the
// browser's audio, one pass after the other. Browsers let a page make sound only after the
// player's first key or click (the page then starts its audio); until then, and on a machine
// without sound, the frames are dropped and the game runs silent.
#include <cstdint>
#include <span>

namespace wander::web {

class Audio {
 public:
  // Plays `frames` right after the frames queued before, or a little ahead of now when the
  // queue has run dry (the first sound, silence, a stalled tab).
  void Queue(std::span<const std::int16_t> frames);
};

}  // namespace wander::web
