// SPDX-License-Identifier: MIT
#include "sound/song_render.h"

#include <algorithm>

#include "sound/synthesize.h"

namespace wander::sound {
namespace {

constexpr double kFramesPerMs = 48.0;
constexpr double kSmoothing = 0.5;         // of the way to each new frame
constexpr std::size_t kSettleFrames = 64;  // after which the filter has forgotten its start

// The sound of one note: the instrument at the note's pitch and volume, for as long as it is
// written unless the instrument has a length of its own. A short note keeps the instrument's
// attack and release in proportion, so that it still starts and ends at silence.
std::vector<std::int16_t> NoteSamples(const Song& song, const SongNote& note) {
  const Instrument& instrument = song.instruments[note.instrument];
  SoundSource sound = instrument.sound;
  if (!instrument.drum) sound.pitch = sound.pitch_end = note.pitch;
  sound.volume *= note.volume;
  std::size_t frames = 0;
  if (instrument.own_length) {
    frames = static_cast<std::size_t>(sound.length_ms * kFramesPerMs);
  } else {
    frames = static_cast<std::size_t>(FrameOfTick(note.start + note.ticks, song.tempo) -
                                      FrameOfTick(note.start, song.tempo));
    sound.length_ms = static_cast<double>(frames) / kFramesPerMs;
    const double edges = sound.attack_ms + sound.release_ms;
    if (edges > sound.length_ms) {
      sound.attack_ms *= sound.length_ms / edges;
      sound.release_ms *= sound.length_ms / edges;
    }
  }
  return Synthesize(sound, frames);
}

}  // namespace

RenderedSong RenderSong(const Song& song) {
  const auto end = static_cast<std::size_t>(FrameOfTick(song.length, song.tempo));
  std::vector<std::int32_t> sum(end);
  for (const SongNote& note : song.notes) {
    if (note.volume <= 0.0) continue;
    const std::vector<std::int16_t> samples = NoteSamples(song, note);
    const auto start = static_cast<std::size_t>(FrameOfTick(note.start, song.tempo));
    if (start + samples.size() > sum.size()) sum.resize(start + samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) sum[start + i] += samples[i];
  }
  RenderedSong rendered;
  rendered.loops = song.loops;
  rendered.loop_start = static_cast<std::size_t>(FrameOfTick(song.loop_start, song.tempo));
  if (!song.loops) {
    sum.resize(sum.size() + kSettleFrames);  // room for the smoothing below to come to rest
  } else {
    // What rings past the end rings on over the loop's start (round and round, for a ring
    // longer than the loop).
    const std::size_t loop = end - rendered.loop_start;
    for (std::size_t i = end; i < sum.size(); ++i) {
      sum[rendered.loop_start + (i - end) % loop] += sum[i];
    }
    sum.resize(end);
  }
  // A gentle low-pass over the mix (one pole, about 5 kHz) takes the edge off the square
  // waves' highest overtones. A loop's first frames are filtered on from its end, as they
  // follow it when the song plays on.
  rendered.samples.resize(sum.size());
  double held = 0.0;
  auto filter = [&](std::size_t i) {
    held += (static_cast<double>(sum[i]) - held) * kSmoothing;
    const double rounded = held < 0.0 ? held - 0.5 : held + 0.5;
    rendered.samples[i] = static_cast<std::int16_t>(std::clamp(rounded, -32767.0, 32767.0));
  };
  for (std::size_t i = 0; i < sum.size(); ++i) filter(i);
  if (song.loops) {
    const std::size_t settle = std::min<std::size_t>(kSettleFrames, end - rendered.loop_start);
    for (std::size_t i = rendered.loop_start; i < rendered.loop_start + settle; ++i) filter(i);
  }
  return rendered;
}

}  // namespace wander::sound
