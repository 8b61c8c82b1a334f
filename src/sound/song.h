// SPDX-License-Identifier: MIT
#pragma once
// The text of a song (docs/music.md): a tempo, instruments made of the same words as the sound
// effects, and a few channels of notes, read into the notes' times, pitches and instruments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sound/sound_source.h"

namespace wander::sound {

// A song counts its time in ticks: 96 to a quarter note, so that every length from a whole
// note to a 64th, dotted and in triplets, is a whole number of ticks.
inline constexpr std::int64_t kTicksPerQuarter = 96;

struct Instrument {
  std::string name;
  SoundSource sound;        // its pitch is the note's, unless it is a drum
  bool drum = false;        // a pitch of its own: its hits are written `x`
  bool own_length = false;  // each note sounds for sound.length_ms, however long it is written
};

struct SongNote {
  std::int64_t start = 0;  // ticks from the song's start
  std::int64_t ticks = 0;  // how long it is written
  double pitch = 0.0;      // Hz; a drum's own pitch for a hit
  std::size_t instrument = 0;
  double volume = 1.0;  // a share of the instrument's
};

struct Song {
  int tempo = 120;  // quarter notes a minute
  std::int64_t bar_ticks = 4 * kTicksPerQuarter;
  std::int64_t loop_start = 0;  // ticks: where it starts again after its end
  bool loops = true;            // a jingle plays once
  std::int64_t length = 0;      // ticks, the same for every channel
  std::vector<Instrument> instruments;
  std::vector<std::string> channels;
  std::vector<SongNote> notes;  // in channel order, each channel's by time
};

// Reads a song; throws wander::Error with `name`, the line (and column) and the fault.
Song ParseSong(std::string_view text, const std::string& name);

// The frame at 48 kHz where a tick of a song at `tempo` falls.
constexpr std::int64_t FrameOfTick(std::int64_t tick, int tempo) {
  return tick * 48000 * 60 / (kTicksPerQuarter * tempo);
}

}  // namespace wander::sound
