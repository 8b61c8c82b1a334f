// SPDX-License-Identifier: MIT
// The mixer: voices that overlap, the limiter, volume and mute; and the WAV files it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "error.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/wav.h"

namespace wander {
namespace {

std::vector<std::int16_t> Mixed(Mixer& mixer, std::size_t frames) {
  // Filled with a value the tests do not expect, so a frame that Mix leaves unwritten shows up as
  // wrong instead of passing for silence.
  std::vector<std::int16_t> out(frames, 12345);
  mixer.Mix(out);
  return out;
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widened to int before the sign is dropped, since 32768, the magnitude of the lowest sample,
  // does not fit in 16 bits.
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

TEST(Mixer, OverlappingVoicesSumAndRunOut) {
  const Clip a(100, 1000), b(50, -300);
  Mixer mixer;
  mixer.Play(a);
  std::vector<std::int16_t> out = Mixed(mixer, 20);
  mixer.Play(b);  // starts at the next frame mixed
  const std::vector<std::int16_t> rest = Mixed(mixer, 120);
  out.insert(out.end(), rest.begin(), rest.end());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Voice a covers frames 0 to 99, and b, started after 20 frames were mixed, covers 20 to 69.
    // The sum is therefore 1000, then 700, then 1000 again, and 0 from frame 100 to the end at
    // 139.
    const int expected = (i < 100 ? 1000 : 0) + (i >= 20 && i < 70 ? -300 : 0);
    ASSERT_EQ(out[i], expected) << "frame " << i;
  }
  EXPECT_EQ(mixer.playing(), 0u);
}

TEST(Mixer, TheSumOfLoudVoicesNeverPassesFullScale) {
  const Clip loud(4800, 30000), quiet(24000, -20000);
  Mixer mixer;
  for (std::size_t i = 0; i < Mixer::kVoices + 2; ++i) mixer.Play(loud);  // more than it has
  EXPECT_EQ(mixer.playing(), Mixer::kVoices);
  const std::vector<std::int16_t> out = Mixed(mixer, 4800);
  EXPECT_LE(Peak(out), 32767);
  // The lower bound matters as much as the upper one: a limiter that turned the sum down much too
  // far would pass the first check alone.
  EXPECT_GE(Peak(out), 32000);
  // All the voices are positive, so a sample of zero or below would mean that the sum had wrapped
  // around or dropped out.
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s > 0; }));
  // The gain that the loud voices pulled down comes back.
  mixer.Play(quiet);
  const std::vector<std::int16_t> after = Mixed(mixer, 24000);
  // The first frame may still be turned down, so only its sign and range are checked. By the last
  // of the 24000 frames the gain has to be back to full, giving exactly -20000.
  EXPECT_LT(after.front(), 0);
  EXPECT_GE(after.front(), -32767);
  EXPECT_EQ(after.back(), -20000);
}

TEST(Mixer, VolumeScalesAndMuteGivesZeros) {
  const Clip clip(10, 10000);
  Mixer mixer;
  mixer.SetVolume(50);
  mixer.Play(clip);
  EXPECT_EQ(Mixed(mixer, 1)[0], 5000);
  mixer.SetMuted(true);
  EXPECT_EQ(Peak(Mixed(mixer, 5)), 0);  // the running voice goes on, unheard
  mixer.Play(clip);                     // and nothing starts
  mixer.SetMuted(false);
  // The clip has 10 frames: 1 was heard and 5 passed while muted, so 4 remain. Had the second Play
  // started a voice, these frames would be louder and the next five would not be silent.
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<std::int16_t>{5000, 5000, 5000, 5000}));
  EXPECT_EQ(Peak(Mixed(mixer, 5)), 0);
  mixer.SetVolume(250);
  EXPECT_EQ(mixer.volume(), 100);
  mixer.SetVolume(-1);
  EXPECT_EQ(mixer.volume(), 0);
}

// A track goes on from its loop point after its end, beneath the effects; a jingle stops.
TEST(MixerMusic, LoopsBeneathTheEffectsAndAJingleStops) {
  MusicTrack song{{10, 20, 30, 40, 50}, 2, true};
  const MusicTrack jingle{{7, 7, 7}, 0, false};
  const Clip coin(3, 1000);
  Mixer mixer;
  mixer.PlayMusic(&song);
  EXPECT_EQ(Mixed(mixer, 9), (std::vector<std::int16_t>{10, 20, 30, 40, 50, 30, 40, 50, 30}));
  mixer.Play(coin);
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<std::int16_t>{1040, 1050, 1030, 40}));
  mixer.PlayMusic(&jingle);
  const std::vector<std::int16_t> out = Mixed(mixer, 600);
  EXPECT_EQ(out[0], 7 + 49);  // the song, a step into its 10 ms fade under the jingle...
  EXPECT_EQ(out.back(), 0);   // ...which is over
  EXPECT_EQ(mixer.music(), nullptr);
  mixer.PlayMusic(nullptr);
  EXPECT_EQ(Peak(Mixed(mixer, 600)), 0);
}

// The music's volume, its lowering for the pause and a change of song glide: no step between
// two frames is larger than the track's own, and each ends where it should.
TEST(MixerMusic, VolumeLoweringAndChangesGlideWithoutAStep) {
  const MusicTrack loud{Clip(48000, 20000), 0, true};
  const MusicTrack other{Clip(48000, -20000), 0, true};
  Mixer mixer;
  mixer.SetVolume(50);
  mixer.PlayMusic(&loud);
  EXPECT_EQ(Mixed(mixer, 1)[0], 10000);
  struct Step {
    const char* what;
    int music_volume;
    bool lowered;
    const MusicTrack* track;
    int settles_at;
  };
  const Step steps[] = {
      {"half the music's volume", 50, false, &loud, 5000},
      {"lowered for the pause", 50, true, &loud, 1250},
      {"back from the pause", 50, false, &loud, 5000},
      {"another song", 50, false, &other, -5000},
      {"no music", 0, false, &other, 0},
  };
  for (const Step& step : steps) {
    mixer.SetMusicVolume(step.music_volume);
    mixer.SetMusicLowered(step.lowered);
    if (mixer.music() != step.track) mixer.PlayMusic(step.track);
    const std::vector<std::int16_t> out = Mixed(mixer, 4800);
    int largest = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
      largest = std::max(largest, std::abs(out[i] - out[i - 1]));
    }
    EXPECT_LE(largest, 1000) << step.what;  // 10000 takes 10 ms and more
    EXPECT_EQ(out.back(), step.settles_at) << step.what;
  }
  mixer.SetMusicVolume(300);
  EXPECT_EQ(mixer.music_volume(), 100);
}

TEST(Wav, WritesAndReadsBackTheSameSamples) {
  // The process id keeps test runs that share the temporary folder from writing the same file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wander-wav-" + std::to_string(::getpid()) + ".wav"))
                               .string();
  // Holds both ends of the 16-bit range, and values such as 256 that change if the two bytes of a
  // sample are swapped.
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 256};
  WriteWav(path, samples);
  EXPECT_EQ(ReadWav(path), samples);
  // A 44-byte header and two bytes for each of the 6 samples make 56 bytes.
  EXPECT_EQ(ReadFile(path).size(), 44u + 2 * samples.size());
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  std::filesystem::remove(path);
}

TEST(Wav, RefusesWhatItCannotPlayNamingTheFile) {
  std::vector<std::uint8_t> stereo = {'R',  'I',  'F', 'F', 0,  0, 0, 0, 'W', 'A', 'V', 'E',
                                      'f',  'm',  't', ' ', 16, 0, 0, 0, 1,   0,   2,   0,
                                      0x80, 0xBB, 0,   0,   0,  0, 0, 0, 4,   0,   16,  0};
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  const Case cases[] = {
      {{'n', 'o', 'p', 'e'}, "x.wav:0: not a WAV file"},
      {stereo, "x.wav:12: wants 16-bit mono PCM at 48000 Hz, not format 1, 2 channels"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 99, 0, 0, 0},
       "x.wav:12: a chunk runs past the end"},
  };
  // The number after the file name is a byte offset. Both faulty chunks start at 12, right behind
  // the RIFF and WAVE marks. The last case announces 99 bytes of data and then ends.
  for (const Case& c : cases) {
    try {
      ParseWav(c.bytes, "x.wav");
      ADD_FAILURE() << c.message;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace wander
