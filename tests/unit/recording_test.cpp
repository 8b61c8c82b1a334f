// SPDX-License-Identifier: MIT
// A recording is an input script: what it writes, the script reads back, heading lines too, and
// a recording cut anywhere after a line still reads up to that line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "error.h"
#include "game/recording.h"
#include "platform/files.h"

namespace wander {
namespace {

TEST(Recording, WritesWhatTheScriptReadsBack) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wander-recording-" + std::to_string(::getpid()) + ".txt"))
                               .string();
  KeyCounts busy;
  busy.up = 2;
  busy.right = 1;
  busy.giveup = 1;
  busy.next_level = 1;
  busy.previous_level = 3;
  KeyCounts down;
  down.down = 1;
  {
    Recording recording(path, "0123456789abcdef", 2, 5);
    recording.Pass(0, KeyCounts{});  // no presses, no line
    recording.Pass(3, busy);
    // Flushed at once: the file holds the pass before the recording ends.
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("\n3 UURX><<<\n"), std::string::npos);
    recording.Pass(7, down);
    recording.End(12);
    recording.Pass(13, down);  // nothing after the end
  }
  const InputScript script = InputScript::Read(path);
  std::filesystem::remove(path);
  EXPECT_EQ(script.level_key(), "0123456789abcdef");
  EXPECT_EQ(script.start_level(), 2);
  EXPECT_EQ(script.reach(), 5);
  EXPECT_EQ(script.KeysOf(0), KeyCounts{});
  EXPECT_EQ(script.KeysOf(3), busy);
  EXPECT_EQ(script.KeysOf(7), down);
  EXPECT_EQ(script.LastPass(), 7);
  EXPECT_EQ(script.PassesToPlay(), 12);  // to where the run ended, not to its last key
  // A recording without its end (cut short, or made before runs noted it) plays to its last key.
  EXPECT_EQ(InputScript::Parse("levels k\n3 R\n", "old").PassesToPlay(), 4);
}

TEST(Recording, AFileThatCannotBeMadeIsTold) {
  EXPECT_THROW(Recording("/nonexistent-folder/rec.txt", "k", 1, 1), Error);
}

TEST(InputScriptHeading, RefusesWhatItCannotFollow) {
  const char* bad[] = {
      "start\n",
      "start 0\n",
      "start x\n",
      "reach -1\n",
      "levels\n",
      "levels a b\n",
      "speed 3\n",
      "0 R\nstart 2\n",
      "start 9999999\n",
      // The end: after the last pass with keys, once, and nothing after it.
      "5 R\nend 5\n",
      "end 3\nend 4\n",
      "end 4\n5 R\n",
      "end\n",
      "end x\n",
      "end 3\nstart 1\n",
  };
  for (const char* text : bad) {
    EXPECT_THROW(InputScript::Parse(text, "rec.txt"), Error) << text;
  }
  const InputScript script = InputScript::Parse("# made\nlevels k\nstart 3\nreach 4\n0 R\n", "r");
  EXPECT_EQ(script.start_level(), 3);
  EXPECT_EQ(script.reach(), 4);
  EXPECT_EQ(script.level_key(), "k");
}

}  // namespace
}  // namespace wander
