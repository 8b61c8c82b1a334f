#pragma once
// Renders a sound source into 16-bit mono samples at 48 kHz. Only additions, multiplications
// and divisions of doubles: no library function whose last bit could differ between machines,
// so every build writes the same bytes.
#include <cstdint>
#include <vector>

#include "sound/sound_source.h"

namespace wander::sound {

std::vector<std::int16_t> Synthesize(const SoundSource& source);

}  // namespace wander::sound
