// SPDX-License-Identifier: MIT
#pragma once
// Renders a sound source into 16-bit mono samples at 48 kHz. Only additions, multiplications
// and divisions of doubles: no library function whose last bit could differ between machines,
// so every build writes the same bytes.
#include <cstdint>
#include <vector>

#include "sound/sound_source.h"

namespace wander::sound {

std::vector<std::int16_t> Synthesize(const SoundSource& source);
// The same for exactly `frames` samples, whatever the source's length: a note of a song, which
// lasts a whole number of frames of its tempo.
std::vector<std::int16_t> Synthesize(const SoundSource& source, std::size_t frames);

}  // namespace wander::sound
