// SPDX-License-Identifier: MIT
// wander-sound: builds one sound effect from its text source into a WAV file, renders a song,
// or checks sources without writing anything.
#include <cstdio>
#include <string>
#include <vector>

#include "error.h"
#include "platform/files.h"
#include "platform/wav.h"
#include "sound/song.h"
#include "sound/song_render.h"
#include "sound/sound_source.h"
#include "sound/synthesize.h"

namespace {

// Converts a sound source or a song into a WAV file, or only parses the files given. The file
// name's ending picks the parser, both for rendering and for checking. A wander::Error from
// reading, parsing or writing ends the program with code 1, and a wrong number of arguments with
// 2.
constexpr const char* kUsage =
    "usage: wander-sound SOURCE.sound OUT.wav   an effect\n"
    "       wander-sound SONG.song OUT.wav      a song, once through to its end\n"
    "       wander-sound --check FILE...        read sources and songs, write nothing\n";

std::string Text(const std::string& path) {
  const std::vector<std::uint8_t> bytes = wander::ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// The match is case-sensitive, and every other ending counts as an effect source.
bool IsSong(const std::string& path) { return path.ends_with(".song"); }

std::vector<std::int16_t> Render(const std::string& path) {
  if (IsSong(path)) {
    return wander::sound::RenderSong(wander::sound::ParseSong(Text(path), path)).samples;
  }
  return wander::sound::Synthesize(wander::sound::ParseSoundSource(Text(path), path));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    // Tested before the argument count, because "--check a.sound" also has two arguments. The
    // parsed results are dropped; a fault shows as an exception, so checking stops at the first
    // bad file.
    if (!args.empty() && args[0] == "--check") {
      for (std::size_t i = 1; i < args.size(); ++i) {
        if (IsSong(args[i])) {
          wander::sound::ParseSong(Text(args[i]), args[i]);
        } else {
          wander::sound::ParseSoundSource(Text(args[i]), args[i]);
        }
      }
      return 0;
    }
    if (args.size() != 2) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    // Render finishes before WriteWav is entered, so a bad source throws before any output is
    // begun.
    wander::WriteWav(args[1], Render(args[0]));
    return 0;
  } catch (const wander::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
