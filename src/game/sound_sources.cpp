// SPDX-License-Identifier: MIT
#include "game/sound_sources.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "error.h"
#include "platform/files.h"
#include "platform/wav.h"
#include "sound/sound_source.h"
#include "sound/synthesize.h"

namespace wander {

// Writes a .wav beside each .sound file of a folder that has none yet. A wander::Error in one
// source becomes a warning, and the loop goes on to the next.
void SynthesizeSounds(const std::string& folder,
                      const std::function<void(const std::string&)>& warn) {
  constexpr std::string_view kSource = ".sound";
  for (const std::string& name : ListDirectory(folder)) {
    // A file called just ".sound" has no name to give its .wav.
    if (name.size() <= kSource.size() || !name.ends_with(kSource)) continue;
    const std::string source = folder + "/" + name;
    const std::string wav = source.substr(0, source.size() - kSource.size()) + ".wav";
    std::error_code ignored;
    // An existing .wav is kept even if its source has changed since.
    if (std::filesystem::exists(wav, ignored)) continue;
    try {
      const std::vector<std::uint8_t> bytes = ReadFile(source);
      const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      WriteWav(wav, sound::Synthesize(sound::ParseSoundSource(text, source)));
    } catch (const Error& e) {
      warn(e.what());
    }
  }
}

}  // namespace wander
