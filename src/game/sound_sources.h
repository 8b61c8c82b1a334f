// SPDX-License-Identifier: MIT
#pragma once
// Sounds made from their text sources when a game starts. The page ships the effects' sources
// (a few hundred bytes each) instead of their WAVs (tens of kilobytes each) and makes the WAVs
// in its in-memory game folder before the game reads them, so the game hears the very bytes
// the desktop build writes.
#include <functional>
#include <string>

namespace wander {

// Writes FOLDER/NAME.wav for each FOLDER/NAME.sound that has no WAV beside it (a folder's own
// WAV wins). A source that cannot be read or synthesized is told to `warn` ("FILE:LINE: fault")
// and makes no file, so its event stays silent, as a bad WAV does.
void SynthesizeSounds(const std::string& folder,
                      const std::function<void(const std::string&)>& warn);

}  // namespace wander
