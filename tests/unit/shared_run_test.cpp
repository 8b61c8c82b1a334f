// SPDX-License-Identifier: MIT
// A link's run is played only when it is a recording of these levels; anything else says why
// and the game starts as usual. The run offered for sharing is the game's recording, ended.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "game/recording.h"
#include "game/shared_run.h"

namespace wander {
namespace {

TEST(SharedRun, PlaysOnlyARecordingOfTheseLevels) {
  const struct {
    const char* text;
    bool played;
    const char* note;
  } cases[] = {
      {"levels 0123abcd\nstart 1\nreach 1\n0 R\nend 400\n", true, ""},
      {"levels 99999999\nstart 1\n0 R\nend 400\n", false, "recorded on other levels"},
      {"0 R\n", false, "does not say which levels"},
      {"levels 0123abcd\n0 Q\n", false, "cannot be read: the link's run:2"},
      {"", false, "does not say which levels"},
  };
  for (const auto& c : cases) {
    const LinkedRun linked = ReadLinkedRun(c.text, "0123abcd");
    EXPECT_EQ(linked.script.has_value(), c.played) << c.text;
    EXPECT_NE(linked.note.find(c.note), std::string::npos) << c.text << " said: " << linked.note;
    if (!c.played) {
      EXPECT_NE(linked.note.find("A new game starts instead."), std::string::npos);
    }
  }
  EXPECT_EQ(ReadLinkedRun("levels 0123abcd\nstart 1\nreach 1\n0 R\nend 400\n", "0123abcd")
                .script->PassesToPlay(),
            400);
}

TEST(SharedRun, TheRunToShareIsTheRecordingEnded) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wander-shared-run-" + std::to_string(::getpid()) + ".txt"))
                               .string();
  Recording recording(path, "0123abcd", 1, 1);
  KeyCounts right;
  right.right = 1;
  recording.Pass(3, right);
  const InputScript shared = InputScript::Parse(RunToShare(path, 500), "shared");
  std::filesystem::remove(path);
  EXPECT_EQ(shared.level_key(), "0123abcd");
  EXPECT_EQ(shared.KeysOf(3), right);
  EXPECT_EQ(shared.PassesToPlay(), 500);
}

}  // namespace
}  // namespace wander
