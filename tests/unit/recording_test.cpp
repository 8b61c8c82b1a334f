// SPDX-License-Identifier: MIT
// A recording is an input script: what it writes, the script reads back, heading lines too; a
// full disk ends it with a whole line, and one cut anywhere in a line plays up to the line
// before.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

// The recording a run makes when its file may grow only to `limit` bytes (as on a full disk),
// made in a child process so that the limit stays its own.
std::string RecordWithRoomFor(const std::string& path, rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    const rlimit room{limit, limit};
    setrlimit(RLIMIT_FSIZE, &room);
    Recording recording(path, "0123456789abcdef", 1, 1);
    KeyCounts keys;
    keys.right = 1;
    for (std::int64_t pass = 0; pass < 1000; ++pass) recording.Pass(pass * 10, keys);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(Recording, AFullDiskEndsItWithAWholeLineAndACutOneStillPlays) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wander-recording-full-" + std::to_string(::getpid()) + ".txt"))
                               .string();
  // The head is 108 bytes; the room ends in the middle of a pass's line.
  const std::string text = RecordWithRoomFor(path, 200);
  std::filesystem::remove(path);
  ASSERT_FALSE(text.empty());
  EXPECT_LT(text.size(), 200u);
  EXPECT_EQ(text.back(), '\n');
  const InputScript whole = InputScript::Parse(text, "rec.txt");
  EXPECT_GT(whole.LastPass(), 0);
  // Cut anywhere in a pass's line (the taking back failed too), it plays up to the line
  // before, with one warning naming the line.
  for (std::size_t cut = text.find("\n0 R") + 2; cut < text.size(); ++cut) {
    std::vector<std::string> warnings;
    const InputScript script =
        InputScript::Parse(std::string_view(text).substr(0, cut), "rec.txt",
                           [&](const std::string& w) { warnings.push_back(w); });
    const bool mid_line = text[cut - 1] != '\n';
    EXPECT_EQ(warnings.size(), mid_line ? 1u : 0u) << cut;
    const std::int64_t last = script.LastPass();
    EXPECT_LE(last, whole.LastPass());
    for (std::int64_t pass = 0; pass <= last; ++pass)
      EXPECT_EQ(script.KeysOf(pass), whole.KeysOf(pass)) << cut;
  }
  // A script of the player's own may end without its "\n".
  EXPECT_EQ(InputScript::Parse("0 R\n5 UR", "mine.txt").KeysOf(5).up, 1);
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
  // A line of megabytes is quoted by a short head.
  try {
    InputScript::Parse(std::string(1 << 20, 'z') + " 1\n", "rec.txt");
    ADD_FAILURE() << "read";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "unknown line \"" + std::string(40, 'z') +
                               "...\": expected levels, start, reach, a pass or end");
  }
  const InputScript script = InputScript::Parse("# made\nlevels k\nstart 3\nreach 4\n0 R\n", "r");
  EXPECT_EQ(script.start_level(), 3);
  EXPECT_EQ(script.reach(), 4);
  EXPECT_EQ(script.level_key(), "k");
}

}  // namespace
}  // namespace wander
