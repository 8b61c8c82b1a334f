// SPDX-License-Identifier: MIT
// The sound synthesizer: what a source makes, the shipped sources, and faulty sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "error.h"
#include "platform/files.h"
#include "platform/wav.h"
#include "sound/decimal.h"
#include "sound/sound_source.h"
#include "sound/synthesize.h"

namespace wander::sound {
namespace {

// Widening to int before taking the magnitude keeps -32768 in range: its magnitude, 32768, does
// not fit in a 16-bit sample.
int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

TEST(Synth, LengthPeakAndSilentEnds) {
  const SoundSource source = ParseSoundSource(
      "# a test beep\nwave square\npitch 440 880\nlength 100\nattack 5\nrelease 20\n"
      "volume 0.5  # half of full scale\n",
      "beep.sound");
  const std::vector<std::int16_t> samples = Synthesize(source);
  // 100 ms at 48 samples a millisecond is 4800 samples.
  EXPECT_EQ(samples.size(), 4800u);
  // Volume 0.5 must give exactly 16384, half of 32768. Peak looks at magnitudes, so either half of
  // the wave may supply it.
  EXPECT_EQ(Peak(samples), 16384);  // a square wave at full envelope
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
  // The attack rises from silence: no click at the start.
  EXPECT_LT(std::abs(int{samples[10]}), 16384 / 10);
  // Compares every sample of a second run, so the synthesizer may not carry state or unseeded
  // noise from one call to the next.
  EXPECT_EQ(Synthesize(source), samples);  // and the same every time
}

// Every shipped sound: short, never louder than its share, silent at both ends, so that a few
// of them at once stay clear of the limiter most of the time.
TEST(Synth, TheGameSoundsAreShortAndStartAndEndAtZero) {
  const std::string dir = std::string(WANDER_SOURCE_DIR) + "/assets/sound";
  int long_ones = 0;
  std::size_t sources = 0;
  for (const std::string& name : ListDirectory(dir)) {
    if (!name.ends_with(".sound")) continue;
    ++sources;
    const std::vector<std::uint8_t> bytes = ReadFile(dir + "/" + name);
    // The view borrows the memory of `bytes`, so that vector has to stay alive until the parser
    // returns.
    const auto samples = Synthesize(ParseSoundSource(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name));
    // This has to stop the test, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(samples.empty()) << name;
    EXPECT_EQ(samples.front(), 0) << name;
    EXPECT_EQ(samples.back(), 0) << name;
    // Multiplying before dividing keeps the integer limit exact: 196602 / 10 gives 19660. The
    // lower limit below is 3276, which catches a sound that is nearly silent.
    EXPECT_LE(Peak(samples), 32767 * 6 / 10) << name;
    EXPECT_GE(Peak(samples), 32767 / 10) << name;
    EXPECT_LE(samples.size(), 48000u) << name;
    // 300 ms is 14400 samples; a longer sound counts towards the few allowed below.
    if (samples.size() > 300 * 48) ++long_ones;
  }
  // An exact count, so an empty folder cannot pass by checking nothing. Adding or removing a sound
  // means changing this number.
  EXPECT_EQ(sources, 17u);
  EXPECT_LE(long_ones, 5);  // the fanfares and the death may take their time
}

TEST(Synth, AFaultySourceNamesItsLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"pitch 440\nlength 100\nwave sawtooth\n", "x.sound:3: no wave \"sawtooth\""},
      {"pitch 440\nlength 100\nloudness 3\n", "x.sound:3: unknown key \"loudness\""},
      {"pitch 440 500 600\nlength 100\n", "x.sound:1: \"pitch\" wants 1 to 2 values, not 3"},
      {"pitch 440\nlength 100\nvolume 1.5\n", "x.sound:3: \"volume\" wants 0 to 1, not 1.5"},
      {"pitch 440\nlength ten\n", "x.sound:2: \"ten\" is not a number"},
      {"pitch 440\nlength 100\nattack 0\n", "x.sound:3: \"attack\" wants 1 to"},
      {"pitch 440\n\nlength 100\nlength 90\n", "x.sound:4: \"length\" is given twice"},
      {"pitch 440\nlength 20\nattack 15\nrelease 10\n", "x.sound:2: the attack and the release"},
      {"pitch 440\n", "x.sound: no \"length\" line"},
  };
  for (const Case& c : cases) {
    try {
      ParseSoundSource(c.text, "x.sound");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Error& e) {
      // rfind with position 0 matches only at the start, so a message may go on after the expected
      // text but may not begin differently.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// The sources' numbers read the same in every build, the page's too: the nearest double.
TEST(Synth, DecimalsReadAsTheNearestDouble) {
  EXPECT_EQ(ParseDecimal("440"), 440.0);
  EXPECT_EQ(ParseDecimal("0.3"), 0.3);
  EXPECT_EQ(ParseDecimal("1.335"), 1.335);
  EXPECT_EQ(ParseDecimal("-0.25"), -0.25);
  EXPECT_EQ(ParseDecimal("4294967295"), 4294967295.0);
  EXPECT_EQ(ParseDecimal("12."), 12.0);
  for (const char* bad :
       {"", "-", ".", "1.2.3", "1e3", "0x10", "+1", "nan", "1 ", "1234567890123456"}) {
    EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
  }
}

TEST(Synth, TheToolWritesNothingForAFaultySource) {
  // The process number keeps test runs that share a build folder out of each other's files.
  const std::string base =
      std::string(WANDER_BINARY_DIR) + "/synth-test-" + std::to_string(::getpid());
  {
    std::FILE* f = std::fopen((base + ".sound").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("pitch 440\nlength 100\nwave wobble\n", f);
    // Closing flushes the text to disk before the tool, a separate process, opens it.
    std::fclose(f);
  }
  const std::string command = "'" + std::string(WANDER_BINARY_DIR) + "/bin/wander-sound' '" + base +
                              ".sound' '" + base + ".wav' 2>'" + base + ".err'";
  const int status = std::system(command.c_str());
  EXPECT_NE(status, 0);
  const std::vector<std::uint8_t> err = ReadFile(base + ".err");
  EXPECT_NE(std::string(err.begin(), err.end()).find(".sound:3: no wave \"wobble\""),
            std::string::npos);
  // ReadFile throws when there is no file to read, which is how the test sees that neither the
  // output nor its partial file was left behind.
  EXPECT_THROW(ReadFile(base + ".wav"), Error);
  EXPECT_THROW(ReadFile(base + ".wav.part"), Error);
  std::remove((base + ".sound").c_str());
  std::remove((base + ".err").c_str());
}

}  // namespace
}  // namespace wander::sound
