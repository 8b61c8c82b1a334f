// SPDX-License-Identifier: MIT
#pragma once
// A song rendered into 16-bit mono samples at 48 kHz, each note by the effects' synthesizer.
// A looping song's last notes that ring past its end sound again from its loop point, as they
// would when it plays on, so that the loop has no seam.
#include <cstdint>
#include <vector>

#include "sound/song.h"

namespace wander::sound {

struct RenderedSong {
  std::vector<std::int16_t> samples;  // a looping song: exactly up to its end
  std::size_t loop_start = 0;         // the frame it goes on from after its end
  bool loops = true;
};

RenderedSong RenderSong(const Song& song);

}  // namespace wander::sound
