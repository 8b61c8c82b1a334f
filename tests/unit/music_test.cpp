// SPDX-License-Identifier: MIT
// The game's music: which song plays when, the shipped songs themselves, the mixer with music
// and every effect at once, and the music of a whole run in wander-sim.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/app.h"
#include "game/music.h"
#include "level/tile_kinds.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/null/null_platform.h"
#include "platform/wav.h"
#include "play_game_dir.h"
#include "sound/sound_source.h"
#include "sound/synthesize.h"

namespace wander {
namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A world of one row whose cells hold the given kinds, loaded as level `level`.
World LevelOf(const std::vector<std::int32_t>& kinds, std::int32_t level = 1) {
  World world;
  world.frontmap = TileGrid(static_cast<std::int32_t>(kinds.size()), 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    world.frontmap.Place(static_cast<std::int32_t>(i), 0).idx = static_cast<std::uint8_t>(kinds[i]);
  }
  world.level = level;
  world.gamestate = kWaiting;
  return world;
}

TEST(Music, ALevelPlaysItsPacksSongElseItsTerrainsElseTheMeadow) {
  const std::int32_t stone = TerrainKind(1, 0), metal = TerrainKind(3, 4);
  LevelPack pack;
  pack.levels = {{"01-a.dat", "A", "summit", 1},
                 {"02-b.dat", "B", "", 2},
                 {"03-c.dat", "C", "../../secret", 3}};
  EXPECT_EQ(LevelSong(pack, LevelOf({stone}, 1)), "summit");
  EXPECT_EQ(LevelSong(pack, LevelOf({stone, metal, stone, kKindCoin}, 2)), "caverns");
  // A name that would reach out of music/ is no song's: the terrain's plays.
  EXPECT_EQ(LevelSong(pack, LevelOf({metal}, 3)), "summit");
  EXPECT_EQ(LevelSong(pack, LevelOf({kKindCoin}, 4)), "meadow");      // no terrain, past the pack
  EXPECT_EQ(LevelSong(pack, LevelOf({metal, stone}, 4)), "caverns");  // a tie: the first family
  const std::vector<Error> faults = BadSongNames(pack, "pack.ini");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(std::string(faults[0].what()).rfind("pack.ini:3: the song \"../../secret\"", 0), 0u)
      << faults[0].what();
  const std::vector<std::string> names = SongNames(pack);
  EXPECT_EQ(std::count(names.begin(), names.end(), "summit"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "../../secret"), 0);
}

TEST(Music, EachPassCallsForTheSongOrJingleOfWhatItDid) {
  struct Case {
    std::int32_t at_start, after;
    std::optional<std::string> music;
  };
  const Case cases[] = {
      {kNewGame, kWaiting, "caverns"},   // a new game's first level loaded
      {kLoadNext, kWaiting, "caverns"},  // the next level
      {kPlaying, kLevelDone, "level-done"},
      {kPlaying, kGameOver, "game-over"},
      {kPlaying, kWon, "won"},
      {kLevelDone, kLevelDone, std::nullopt},  // waiting on the done screen: the jingle plays on
      {kLevelDone, kLoadNext, std::nullopt},   // the next level's song comes with its load
      {kWaiting, kPlaying, std::nullopt},
      {kPlaying, kPlaying, std::nullopt},
  };
  for (const Case& c : cases) {
    World after = LevelOf({TerrainKind(1, 2)});
    after.gamestate = c.after;
    EXPECT_EQ(MusicAfterPass(c.at_start, after, LevelPack{}), c.music)
        << c.at_start << " -> " << c.after;
  }
}

struct Shipped {
  std::string name;
  MusicTrack track;
};

std::vector<Shipped> ShippedSongs() {
  const std::string dir = std::string(WANDER_SOURCE_DIR) + "/assets/music";
  std::vector<Shipped> songs;
  for (const std::string& file : ListDirectory(dir)) {
    if (!file.ends_with(".song")) continue;
    songs.push_back(
        {file.substr(0, file.size() - 5), RenderSongText(ReadFile(dir + "/" + file), file)});
  }
  return songs;
}

int LargestStep(const Clip& s, std::size_t from = 1) {
  int step = 0;
  for (std::size_t i = from; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

int Peak(const Clip& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  int peak = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

// The songs loop without a seam, last long enough not to tire before they do, and leave room
// above them for the effects; the jingles are short and stop.
TEST(Music, TheShippedSongsLoopSeamlesslyAndTheJinglesStop) {
  const std::vector<Shipped> songs = ShippedSongs();
  int looping = 0;
  for (const Shipped& song : songs) {
    const Clip& s = song.track.samples;
    EXPECT_LE(Peak(s), 32767 / 2) << song.name;
    EXPECT_GE(Peak(s), 32767 / 5) << song.name;
    if (!song.track.loops) {
      EXPECT_LE(s.size(), 8u * 48000u) << song.name;
      EXPECT_EQ(s.back(), 0) << song.name;
      continue;
    }
    ++looping;
    EXPECT_GE(s.size(), 30u * 48000u) << song.name;
    const int across = std::abs(s[song.track.loop_start] - s.back());
    EXPECT_LE(across, LargestStep(s)) << song.name;
  }
  EXPECT_GE(looping, 5);
  for (const char* name :
       {kTitleSong, "meadow", "caverns", "castle", "summit", "level-done", "game-over", "won"}) {
    EXPECT_EQ(
        std::count_if(songs.begin(), songs.end(), [&](const Shipped& s) { return s.name == name; }),
        1)
        << name;
  }
}

// The loudest frames of every song with the loudest effects on top. The loudest effect alone
// stays within full scale, so the limiter rests; all eight voices at once go far past it, and
// the limiter holds them within it by turning the gain down, never by cutting the wave: every
// frame keeps the sign of the plain sum, is no louder than it, and the gain recovers smoothly.
TEST(Music, TheLoudestBarWithTheEffectsOnTopNeverClips) {
  const std::string dir = std::string(WANDER_SOURCE_DIR) + "/assets/sound";
  std::vector<Clip> effects;
  for (const std::string& file : ListDirectory(dir)) {
    if (!file.ends_with(".sound")) continue;
    effects.push_back(
        sound::Synthesize(sound::ParseSoundSource(Text(ReadFile(dir + "/" + file)), file)));
  }
  std::sort(effects.begin(), effects.end(),
            [](const Clip& a, const Clip& b) { return Peak(a) > Peak(b); });
  for (const Shipped& song : ShippedSongs()) {
    const Clip& s = song.track.samples;
    const auto loudest = static_cast<std::size_t>(
        std::max_element(s.begin(), s.end(),
                         [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); }) -
        s.begin());
    const std::size_t from = loudest - std::min<std::size_t>(loudest, 2400);
    const MusicTrack bar{Clip(s.begin() + static_cast<std::ptrdiff_t>(from), s.end()), 0, false};
    for (const std::size_t voices : {std::size_t{1}, Mixer::kVoices}) {
      Mixer mixer;
      mixer.PlayMusic(&bar);
      // Each effect a little later than the last, so that their peaks meet the song's.
      constexpr std::size_t kApart = 96;
      constexpr std::size_t kFrames = 9600;
      std::vector<std::int64_t> sum(kFrames, 0);
      for (std::size_t i = 0; i < kFrames && i < bar.samples.size(); ++i) sum[i] = bar.samples[i];
      Clip out;
      std::vector<std::int16_t> buffer(kApart);
      for (std::size_t v = 0; v < voices; ++v) {
        mixer.Play(effects[v]);
        for (std::size_t i = 0; i < effects[v].size() && v * kApart + i < kFrames; ++i) {
          sum[v * kApart + i] += effects[v][i];
        }
        mixer.Mix(buffer);
        out.insert(out.end(), buffer.begin(), buffer.end());
      }
      buffer.resize(kFrames - out.size());
      mixer.Mix(buffer);
      out.insert(out.end(), buffer.begin(), buffer.end());
      if (voices == 1) {
        EXPECT_LT(Peak(out), 32767) << song.name;
        continue;
      }
      EXPECT_GT(*std::max_element(sum.begin(), sum.end()), 32767) << song.name;
      // The gain, out of the sum, comes back up slowly after each peak (a cut would give the
      // frames after a peak their whole level at once).
      double gain = 1.0;
      std::size_t gain_at = 0;
      for (std::size_t i = 0; i < kFrames; ++i) {
        ASSERT_TRUE((out[i] == 0 || (out[i] > 0) == (sum[i] > 0)) &&
                    std::abs(out[i]) <= std::llabs(sum[i]))
            << song.name << ", frame " << i << ": " << out[i] << " of " << sum[i];
        if (std::llabs(sum[i]) < 4000) continue;
        const double now = static_cast<double>(out[i]) / static_cast<double>(sum[i]);
        ASSERT_LE(now, gain + 0.001 * static_cast<double>(i - gain_at) + 0.001)
            << song.name << ", frame " << i;
        gain = now;
        gain_at = i;
      }
    }
  }
}

// A device that mixes every pass, a paused one too (wander-sim's writes the passes of play).
class EveryPassAudio : public AudioDevice {
 public:
  bool open() const override { return true; }
  Clip LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) override {
    return ParseWav(bytes, name);
  }
  void AfterPass(Mixer& mixer, bool) override { mixer.Mix(frames); }
  std::vector<std::int16_t> frames = std::vector<std::int16_t>(960);
};
class EveryPassPlatform : public NullPlatform {
 public:
  AudioDevice& audio() override { return device; }
  EveryPassAudio device;
};

// The App plays a level's song from its load, lowers it while paused, sets its volume as the
// options screen asks and keeps it in the settings, and M mutes it with the effects.
TEST(Music, TheAppPlaysTheLevelsSongLowersItInAPauseAndKeepsItsVolume) {
  auto levels = test::FixtureStore({{"01-coins.dat", "coins.txt"}});  // grass: the meadow's
  const std::string song =
      "tempo 120\ninstrument tone square attack 1 release 1 volume 0.4\ntone: o4 a1\n";
  levels->Put("music/meadow.song", std::vector<std::uint8_t>(song.begin(), song.end()));
  EveryPassPlatform platform;
  const std::vector<std::int16_t>& pass_frames = platform.device.frames;
  AppSetup setup;
  setup.levels = levels;
  setup.folder_name = "game";
  setup.warn = [](const std::string& line) { ADD_FAILURE() << line; };
  App app(platform, std::move(setup));
  // The loudest frame of the last of `passes` passes with `input` on the first.
  auto peak_after = [&](int passes, PassInput input) {
    for (int i = 0; i < passes; ++i) {
      platform.SetInput(i == 0 ? input : PassInput{});
      EXPECT_TRUE(app.Pass());
    }
    return Peak(pass_frames);
  };
  const int full = peak_after(20, {});
  EXPECT_NEAR(full, 13107, 20);  // the square at 0.4 of full scale
  EXPECT_NEAR(peak_after(20, {.pause = 1}), full / 4, 20);
  EXPECT_NEAR(peak_after(20, {.pause = 1}), full, 20);
  app.SetMusicVolume(50);
  EXPECT_NEAR(peak_after(20, {}), full / 2, 20);
  EXPECT_NE(platform.memory().Read(kSettingsKey).value_or("").find("music_volume = 50"),
            std::string::npos);
  EXPECT_EQ(peak_after(20, {.mute = 1}), 0);
}

// The jingle of a level done stands in for the effect of that event: two fanfares at once would
// only sing against each other. Without the jingle, the effect plays as before.
TEST(Music, AJingleStandsInForItsEffect) {
  for (const bool jingle : {true, false}) {
    auto levels =
        test::FixtureStore({{"01-coins.dat", "coins.txt"}, {"02-coins.dat", "coins.txt"}});
    const std::vector<std::int16_t> marker(10, 3000);
    std::vector<std::uint8_t> wav;
    {
      const std::string path =
          std::string(WANDER_BINARY_DIR) + "/jingle-test-" + std::to_string(::getpid()) + ".wav";
      WriteWav(path, marker);
      wav = ReadFile(path);
      std::remove(path.c_str());
    }
    levels->Put("sounds/level-done.wav", wav);
    if (jingle) {
      const std::string song =
          "tempo 120\nonce\ninstrument tone square attack 50 release 1 volume 0.4\ntone: o5 c1\n";
      levels->Put("music/level-done.song", std::vector<std::uint8_t>(song.begin(), song.end()));
    }
    EveryPassPlatform platform;
    AppSetup setup;
    setup.levels = levels;
    setup.folder_name = "game";
    setup.warn = [](const std::string& line) { ADD_FAILURE() << line; };
    App app(platform, std::move(setup));
    for (int pass = 0; pass < 2000 && app.world().gamestate != kLevelDone; ++pass) {
      platform.SetInput({.right = 1});
      ASSERT_TRUE(app.Pass());
    }
    ASSERT_EQ(app.world().gamestate, kLevelDone);
    const std::vector<std::int16_t>& done = platform.device.frames;
    if (jingle) {
      EXPECT_LT(Peak(done, 0, 10), 100);  // the jingle's rise, no marker
      EXPECT_GT(Peak(done), 1000);        // and the jingle itself
    } else {
      EXPECT_EQ(std::vector<std::int16_t>(done.begin(), done.begin() + 10), marker);
    }
  }
}

// A player waiting at level 1 hears its song all along, round its loop; and the same run gives
// the same bytes.
TEST(Music, WanderSimRendersTheMusicOfARunTheSameEachTime) {
  const std::string base =
      std::string(WANDER_BINARY_DIR) + "/music-test-" + std::to_string(::getpid());
  const std::string sim = "'" + std::string(WANDER_BINARY_DIR) + "/bin/wander-sim' --dir '" +
                          WANDER_BINARY_DIR + "/game' --passes 2250 --no-draw --audio '" + base;
  ASSERT_EQ(std::system((sim + "-1.wav' >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system((sim + "-2.wav' >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system((sim + "-3.wav' --no-music >/dev/null").c_str()), 0);
  const Clip music = ReadWav(base + "-1.wav");
  ASSERT_EQ(music.size(), 2250u * 960u);
  EXPECT_EQ(ReadFile(base + "-1.wav"), ReadFile(base + "-2.wav"));
  for (std::size_t second = 0; second + 48000 <= music.size(); second += 48000) {
    double energy = 0.0;
    for (std::size_t i = second; i < second + 48000; ++i)
      energy += static_cast<double>(music[i]) * music[i];
    EXPECT_GT(std::sqrt(energy / 48000.0), 500.0) << "second " << second / 48000;
  }
  // Without music, a player who presses nothing hears the new game's notes and then silence.
  const Clip effects = ReadWav(base + "-3.wav");
  EXPECT_EQ(Peak(effects, 48000), 0);
  for (const char* end : {"-1.wav", "-2.wav", "-3.wav"}) std::remove((base + end).c_str());
}

}  // namespace
}  // namespace wander
