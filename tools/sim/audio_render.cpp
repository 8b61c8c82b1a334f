/*
 * Turns each finished pass into sound: its events first start sounds in the mixer, which then
 * fills one reused buffer of 960 frames for the WAV writer.
 */
#include "audio_render.h"

namespace wander::sim {

AudioRender::AudioRender(const LevelStore& store, const std::string& path)
    : bank_(LoadSoundBank("sounds",
                          [&](const std::string& stored) {
                            return ParseWav(store.Read(stored), store.NameOf(stored));
                          })),
      writer_(path),
      frames_(kFramesPerPass) {}

void AudioRender::PassEnded(const World& world) {
  PlayPassEvents(watch_.PassEnded(world), bank_, mixer_);
  mixer_.Mix(frames_);
  writer_.Append(frames_);
}

}  // namespace wander::sim
