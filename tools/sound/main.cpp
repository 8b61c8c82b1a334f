// wander-sound: builds one sound effect from its text source into a WAV file.
#include <cstdio>
#include <string>

#include "error.h"
#include "platform/files.h"
#include "platform/wav.h"
#include "sound/sound_source.h"
#include "sound/synthesize.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: wander-sound SOURCE.sound OUT.wav\n", stderr);
    return 2;
  }
  const std::string source = argv[1];
  const std::string out = argv[2];
  try {
    const std::vector<std::uint8_t> bytes = wander::ReadFile(source);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    wander::WriteWav(out, wander::sound::Synthesize(wander::sound::ParseSoundSource(text, source)));
    return 0;
  } catch (const wander::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
