// SPDX-License-Identifier: MIT
// Songs: what their text says in notes, the faults it is refused for, and how they render.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "error.h"
#include "platform/files.h"
#include "sound/song.h"
#include "sound/song_render.h"

namespace wander::sound {
namespace {

constexpr const char* kHead =
    "tempo 120\n"
    "instrument lead square duty 0.25 attack 2 release 10 volume 0.2\n"
    "instrument kick sine pitch 150 50 length 80 release 40 volume 0.3\n";

Song Parse(const std::string& body) { return ParseSong(std::string(kHead) + body, "t.song"); }

TEST(Song, NotesLengthsOctavesAndRepeats) {
  // a4 is 440 Hz; ">" and "<" step an octave; "l8" sets the length of what follows; a dot
  // adds half; "&" holds a note on across a bar line; [..]3 plays three times.
  const Song song = Parse(
      "lead: o4 a4 > a8 < c+8 l8 e e. r8. | a1& | a2 r2 |\n"
      "drum: [@kick x4]2 r2 | @kick x1 | r1 |\n");
  ASSERT_EQ(song.channels, (std::vector<std::string>{"lead", "drum"}));
  EXPECT_EQ(song.length, 12 * kTicksPerQuarter);
  EXPECT_TRUE(song.loops);
  struct Expected {
    std::int64_t start, ticks;
    double pitch;
  };
  const Expected expected[] = {
      {0, 96, 440.0},
      {96, 48, 880.0},
      {144, 48, 277.1826309768721},
      {192, 48, 329.6275569128699},
      {240, 72, 329.6275569128699},
      {384, 576, 440.0},  // tied over the bar line
      {0, 96, 150.0},
      {96, 96, 150.0},
      {384, 384, 150.0},  // the drum's own pitch
  };
  ASSERT_EQ(song.notes.size(), std::size(expected));
  for (std::size_t i = 0; i < song.notes.size(); ++i) {
    EXPECT_EQ(song.notes[i].start, expected[i].start) << i;
    EXPECT_EQ(song.notes[i].ticks, expected[i].ticks) << i;
    EXPECT_NEAR(song.notes[i].pitch, expected[i].pitch, 1e-9) << i;
  }
  EXPECT_EQ(song.notes[0].instrument, 0u);
  EXPECT_EQ(song.notes.back().instrument, 1u);
}

TEST(Song, IntroOnceAndVolume) {
  const Song looped = Parse("bar 2\nintro 1\nlead: v50 c2 | d2 |\n");
  EXPECT_EQ(looped.loop_start, 2 * kTicksPerQuarter);
  EXPECT_DOUBLE_EQ(looped.notes[0].volume, 0.5);
  const Song jingle = Parse("once\nlead: c4 e4 g2\n");
  EXPECT_FALSE(jingle.loops);
  EXPECT_EQ(jingle.loop_start, 0);
}

TEST(Song, AFaultySongNamesItsLineAndColumn) {
  struct Case {
    const char* body;
    const char* message;
  };
  // kHead takes lines 1 to 3.
  const Case cases[] = {
      {"lead: c4 h4\n", "t.song:4:10: \"h\" is not a note"},
      {"lead: c7\n", "t.song:4:7: 7 is not a length"},
      {"lead: c4 c4 c4 | c4\n", "t.song:4:16: the bar line falls at beat 3 of lead"},
      {"lead: o9 c\n", "t.song:4:7: an octave is 0 to 8, not 9"},
      {"lead: o0 c\n", "t.song:4:10: c in octave 0 is outside 20..20000 Hz"},
      {"lead: @lede c\n", "t.song:4:7: no instrument \"lede\""},
      {"lead: [c d\n", "t.song:4:7: a \"[\" without its \"]\""},
      {"lead: c d]\n", "t.song:4:10: a \"]\" without its \"[\""},
      {"lead: c& d\n", "t.song:4:10: the tie \"&\" joins two different notes"},
      {"lead: x4\n", "t.song:4:7: @lead plays notes (a..g), not hits (x)"},
      {"drum: @kick c4\n", "t.song:4:13: @kick is a drum"},
      {"drum: x4\n", "t.song:4:7: channel drum plays before any @instrument"},
      {"lead: c1\nbass: @lead c2\n", "t.song:5: channel bass lasts 2 beats, lead 4"},
      {"tempo 500\n", "t.song:4: \"tempo\" is given twice"},
      {"tmpo 100\nlead: c\n", "t.song:4: \"tmpo\" is not a song's line"},
      {"bar 3\nintro 2\nlead: c2.\n", "t.song:5: the intro of 2 bars is not shorter"},
      {"once\nintro 1\nlead: c1 c1\n", "t.song:5: a song played once has no intro"},
      {"instrument pad sine volume 2\nlead: c\n",
       "t.song:4: instrument pad: \"volume\" wants 0 to 1, not 2"},
      {"instrument pad wobble\nlead: c\n", "t.song:4: instrument pad: no wave \"wobble\""},
      {"instrument lead sine\nlead: c\n", "t.song:4: instrument \"lead\" is given twice"},
      {"bar 4\n", "t.song: no channel"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.body);
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
  EXPECT_THROW(ParseSong("tempo 20\nlead: c\n", "t.song"), Error);  // below 30
}

// The worked example of docs/music.md is a song, and says what the text promises of it.
TEST(Song, TheDocumentedExampleIsASong) {
  const std::vector<std::uint8_t> bytes =
      ReadFile(std::string(WANDER_SOURCE_DIR) + "/docs/music.md");
  const std::string doc(bytes.begin(), bytes.end());
  const std::size_t from = doc.find("```\ntempo");
  ASSERT_NE(from, std::string::npos);
  const std::size_t to = doc.find("```", from + 3);
  const Song song = ParseSong(doc.substr(from + 4, to - from - 4), "music.md");
  EXPECT_EQ(song.length, 2 * song.bar_ticks);
  EXPECT_EQ(song.loop_start, song.bar_ticks);  // intro 1
  EXPECT_EQ(song.channels, (std::vector<std::string>{"lead", "bass", "beat"}));
}

// The build checks every song with the tool: a faulty one fails it, naming the file and line.
TEST(Song, TheToolRefusesAFaultySongNamingItsLine) {
  const std::string base =
      std::string(WANDER_BINARY_DIR) + "/song-test-" + std::to_string(::getpid());
  {
    std::FILE* f = std::fopen((base + ".song").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("tempo 120\ninstrument lead square\nlead: c4 c4 c4 | c4\n", f);
    std::fclose(f);
  }
  const std::string tool = "'" + std::string(WANDER_BINARY_DIR) + "/bin/wander-sound' ";
  const int status =
      std::system((tool + "--check '" + base + ".song' 2>'" + base + ".err'").c_str());
  EXPECT_NE(status, 0);
  const std::vector<std::uint8_t> err = ReadFile(base + ".err");
  EXPECT_NE(std::string(err.begin(), err.end()).find(".song:3:16: the bar line falls"),
            std::string::npos);
  std::remove((base + ".song").c_str());
  std::remove((base + ".err").c_str());
}

int LargestStep(const std::vector<std::int16_t>& s) {
  int step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

// A drum that rings past the end of a looping song rings on over its loop point: the frames
// across the loop continue as smoothly as the song itself does.
TEST(SongRender, ARingPastTheEndSoundsAgainFromTheLoop) {
  const Song song = Parse(
      "instrument gong triangle pitch 220 length 900 release 400 volume 0.3\n"
      "bar 2\nintro 1\n"
      "lead: c2 | r4 g4 | c2 |\n"
      "ring: r2 | r2 | r4 @gong x4 |\n");
  const RenderedSong rendered = RenderSong(song);
  ASSERT_TRUE(rendered.loops);
  EXPECT_EQ(rendered.samples.size(), 6u * 24000u);  // up to the end, no further
  EXPECT_EQ(rendered.loop_start, 2u * 24000u);
  const int step = LargestStep(rendered.samples);
  const int across = std::abs(rendered.samples[rendered.loop_start] - rendered.samples.back());
  EXPECT_LE(across, step);
  // The gong's ring is there after the loop point: no silence at the start of the loop.
  EXPECT_GT(std::abs(int{rendered.samples[rendered.loop_start + 100]}), 100);
  EXPECT_EQ(RenderSong(song).samples, rendered.samples);  // the same every time
}

TEST(SongRender, AJingleKeepsItsRingAndNotesStartAndEndAtSilence) {
  const Song song = Parse(
      "instrument gong triangle pitch 220 length 900 release 400 volume 0.3\n"
      "once\nlead: l16 c e g > c\ndrum: r8. @gong x16\n");
  const RenderedSong rendered = RenderSong(song);
  EXPECT_FALSE(rendered.loops);
  // The gong rings for 900 ms from three quarters of the song's one beat (500 ms at 120).
  EXPECT_EQ(rendered.samples.size(), 18000u + 900u * 48u + 64u);  // and the smoothing settles
  EXPECT_EQ(rendered.samples.front(), 0);
  EXPECT_EQ(rendered.samples.back(), 0);
  // Each short note of the lead still rises from and falls to silence at its edges.
  for (std::size_t edge : {6000u, 12000u, 18000u}) {
    EXPECT_LT(std::abs(int{rendered.samples[edge]}), 2000) << edge;
  }
}

}  // namespace
}  // namespace wander::sound
