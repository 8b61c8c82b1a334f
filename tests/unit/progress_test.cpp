// SPDX-License-Identifier: MIT
// The progress file: reading it whatever it holds, changing only this game folder's line, never
// replacing what cannot be read, and the level-list key that tells game folders apart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "authoring/memory_store.h"
#include "game/pass.h"
#include "game/progress.h"
#include "platform/file_store.h"
#include "platform/files.h"

namespace wander {
namespace {

// Exercises the progress text first as pure string functions that parse, print and update it, then
// through an in-memory store, then through ProgressKeeper on a real file in a temporary folder. kA
// stands for this game folder's key and kB for another folder's, so a change made for kA must
// leave kB's lines as they were. Warnings arrive through a callback, and the tests count them as
// closely as the values read. The keeper tests lay out the disk before they construct the keeper,
// because it reads its file on construction.
constexpr const char* kA = "0123456789abcdef";
constexpr const char* kB = "fedcba9876543210";

TEST(ProgressFile, ReadsWhatItCanAndWarnsOfTheRest) {
  struct Case {
    std::string text;
    std::map<std::string, std::int32_t> furthest;
    int warnings;
  };
  const std::string head = "[furthest_level_done]\n";
  // A refused line costs one warning and leaves no entry, so the levels 0, -1, x and 99999 give an
  // empty map and 4 warnings. A key that is too short or in capitals is refused as well. In the
  // [other] case the foreign section accounts for both warnings, while kB's line after it still
  // reads.
  const Case cases[] = {
      {"", {}, 0},
      {head + kA + " = 3\n" + kB + "=12\n", {{kA, 3}, {kB, 12}}, 0},
      {"# kept\n\n" + head + "; too\n" + kA + " = 3\r\n", {{kA, 3}}, 0},
      {head + kA + " = 0\n" + kA + " = -1\n" + kA + " = x\n" + kA + " = 99999\n", {}, 4},
      {head + "0123 = 3\n" + "0123456789ABCDEF = 3\n" + kA + "\n", {}, 3},
      {std::string(kA) + " = 3\n", {}, 1},  // outside the section
      {"[other]\n" + std::string(kA) + " = 3\n" + head + kB + " = 2\n", {{kB, 2}}, 2},
      {"[furthest_level_done\n", {}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> warnings;
    const Progress p =
        ParseProgress(c.text, "progress.ini", [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(p.furthest, c.furthest) << c.text;
    EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings) << c.text;
    // rfind with position 0 can match only at the very start, so this is a starts-with test: each
    // warning must open with the name passed to ParseProgress.
    for (const std::string& w : warnings) EXPECT_EQ(w.rfind("progress.ini:", 0), 0u) << w;
  }
}

TEST(ProgressFile, PrintsWhatItReadsBack) {
  Progress p;
  p.furthest = {{kA, 3}, {kB, 12}};
  // FAIL() returns only from the lambda, so a warning fails the test while the comparison still
  // runs. The round trip must give equal values without any complaint.
  EXPECT_EQ(ParseProgress(PrintProgress(p), "f", [](const std::string& w) { FAIL() << w; }), p);
}

TEST(ProgressFile, AFoldersLevelChangesInPlaceAndEveryOtherLineStays) {
  const std::string head = "[furthest_level_done]\n";
  struct Case {
    std::string text;
    std::string expected;  // with kA's level set to 5
  };
  // Each expected text is exact to the byte: the mark at the start, the "\r\n" endings, the
  // missing spaces around "=" and the trailing blanks all survive the change from 3 to 5. A last
  // line without "\n" gets one before a section is appended, or the heading would run into it.
  const Case cases[] = {
      // The last good line counts and is the one changed; a bad one and a comment stay.
      {"\xEF\xBB\xBF# mine\r\n" + head + kA + " = 2\r\n" + kA + " = x\r\n" + kA + "=3  \r\n",
       "\xEF\xBB\xBF# mine\r\n" + head + kA + " = 2\r\n" + kA + " = x\r\n" + kA + "=5  \r\n"},
      // Another game's lines stay where they are; the new one ends the section.
      {head + kB + " = 150\n\n# later\n[other]\nx = y\n",
       head + kB + " = 150\n" + kA + " = 5\n\n# later\n[other]\nx = y\n"},
      {"[other]\nx = y", "[other]\nx = y\n" + head + kA + " = 5\n"},
      {"", "# wander: the furthest level done in each game folder, by its level list\n" + head +
               kA + " = 5\n"},
  };
  for (const Case& c : cases) {
    const std::string updated = UpdateProgressText(c.text, kA, 5);
    EXPECT_EQ(updated, c.expected) << c.text;
    // The first case still holds the bad line "= x", so this also shows that the parser takes a
    // null warning callback.
    EXPECT_EQ(ParseProgress(updated, "f", nullptr).FurthestOf(kA), 5) << c.text;
  }
}

TEST(ProgressFile, RecordsStandBesideTheFurthestLevelAndChangeOnlyWhenBeaten) {
  const std::string today = std::string("[furthest_level_done]\n") + kA + " = 2\n";
  std::vector<std::string> warnings;
  const auto warn = [&](const std::string& w) { warnings.push_back(w); };
  // Today's file reads as it did; records and bad record lines beside it.
  const Progress read = ParseProgress(
      today + "[level_records]\n" + kA + " 1 = 4 coins, 900 passes\n" + kA +
          " 0 = 4 coins, 900 passes\n" + kA + " 2 = 4 coins, 0 passes\n" + kA + " 3\n",
      "progress.ini", warn);
  EXPECT_EQ(read.FurthestOf(kA), 2);
  // The parentheses around LevelRecord{4, 900} are needed: the macro would otherwise take the
  // comma inside the braces as the start of another argument.
  EXPECT_EQ(read.RecordOf(kA, 1), (LevelRecord{4, 900}));
  // The line with 0 passes was refused, so level 2 yields a record that does not count as
  // finished.
  EXPECT_FALSE(read.RecordOf(kA, 2).finished());
  // One warning each for level 0, for 0 passes and for the line without a value.
  EXPECT_EQ(warnings.size(), 3u);
  Progress printed;
  printed.furthest[kA] = 2;
  printed.records[kA][1] = {4, 900};
  // kB has a record but no furthest level, and that record has 0 coins; both must survive printing
  // and reading.
  printed.records[kB][7] = {0, 12};
  EXPECT_EQ(ParseProgress(PrintProgress(printed), "f", [](const std::string& w) { FAIL() << w; }),
            printed);

  MemoryKeyValueStore store;
  store.Write(kProgressKey, today);
  EXPECT_TRUE(SaveRecord(store, kA, 1, {4, 900}, warn));
  EXPECT_FALSE(SaveRecord(store, kA, 1, {3, 950}, warn));  // worse in both: not written
  EXPECT_TRUE(SaveRecord(store, kA, 1, {2, 800}, warn));   // faster: the time changes
  // Coins and passes are beaten separately: {2, 800} against the stored {4, 900} keeps the 4 coins
  // and takes the 800 passes. The exact text also proves that the record's line was changed in
  // place, not added a second time.
  EXPECT_EQ(store.Read(kProgressKey),
            today + "[level_records]\n" + kA + " 1 = 4 coins, 800 passes\n");
  // The same callback served the saves, so the count staying at 3 means that none of them warned.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST(ProgressFile, PathFollowsTheDataHome) {
  auto env = [](std::map<std::string, std::string> vars) {
    return [vars](const char* name) {
      const auto it = vars.find(name);
      return it != vars.end() ? it->second : std::string();
    };
  };
  EXPECT_EQ(ProgressPath(false, env({{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}})),
            "/d/wander/progress.ini");
  // A relative XDG_DATA_HOME is passed over, and the path falls back to HOME.
  EXPECT_EQ(ProgressPath(false, env({{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}})),
            "/h/.local/share/wander/progress.ini");
  EXPECT_EQ(ProgressPath(true, env({{"HOME", "/h"}})), "");
  EXPECT_EQ(ProgressPath(false, env({{"HOME", "/h"}, {"WANDER_NO_CONFIG", "1"}})), "");
  EXPECT_EQ(ProgressPath(false, env({})), "");
}

World ListOf(const MemoryStore& store) {
  World world;
  LoadMaps(world, store);
  return world;
}

TEST(LevelListKey, ChangesWithANameOrAByteOfAnyLevel) {
  MemoryStore store;
  store.PutLevel("a.dat", {1, 2, 3});
  store.PutLevel("b.dat", {4});
  // The list is loaded anew for each key, so the equality below shows that the key depends on the
  // levels and not on one World object.
  const std::string key = LevelListKey(ListOf(store), store);
  EXPECT_EQ(key.size(), 16u);
  EXPECT_EQ(LevelListKey(ListOf(store), store), key);

  MemoryStore renamed;
  renamed.PutLevel("a.dat", {1, 2, 3});
  renamed.PutLevel("c.dat", {4});
  EXPECT_NE(LevelListKey(ListOf(renamed), renamed), key);
  MemoryStore changed;
  changed.PutLevel("a.dat", {1, 2, 3});
  changed.PutLevel("b.dat", {5});
  EXPECT_NE(LevelListKey(ListOf(changed), changed), key);
  MemoryStore moved;  // the same bytes split otherwise between the two files
  moved.PutLevel("a.dat", {1, 2});
  moved.PutLevel("b.dat", {3, 4});
  // Joined together, both stores hold 1, 2, 3, 4, so the key must also take in where each file
  // ends.
  EXPECT_NE(LevelListKey(ListOf(moved), moved), key);
}

class ProgressKeeperTest : public ::testing::Test {
 protected:
  // Only removes what an earlier process with the same id may have left. The folder is not created
  // here, so a test that needs it must make it before constructing a keeper.
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("wander-progress-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    path_ = (dir_ / "wander" / "progress.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Text() const {
    const std::vector<std::uint8_t> bytes = ReadFile(path_);
    return std::string(bytes.begin(), bytes.end());
  }
  std::filesystem::path dir_;
  std::string path_;
  std::vector<std::string> warnings_;
  ProgressWarning warn_ = [this](const std::string& w) { warnings_.push_back(w); };
};

TEST_F(ProgressKeeperTest, KeepsTheFurthestLevelDoneAndOtherFoldersLines) {
  {
    std::filesystem::create_directories(dir_ / "wander");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // keeper reads it.
    std::ofstream(path_) << "[furthest_level_done]\n" << kB << " = 7\n";
  }
  ProgressKeeper keeper(path_, kA, warn_);
  EXPECT_EQ(keeper.furthest(), 0);
  World world;
  world.level = 2;
  // Passes in these states must not count level 2 as done, although world.level already holds it.
  for (std::int32_t state : {kWaiting, kPlaying, kGameOver, kLoadNext}) {
    world.gamestate = state;
    keeper.AfterPass(world);
  }
  EXPECT_EQ(keeper.furthest(), 0);  // no exit reached yet
  world.gamestate = kLevelDone;
  keeper.AfterPass(world);
  EXPECT_EQ(keeper.furthest(), 2);
  world.level = 1;  // a level before it, done again, changes nothing
  keeper.AfterPass(world);
  world.level = 3;
  // Winning counts as finishing the level too, so the furthest level goes from 2 to 3.
  world.gamestate = kWon;
  keeper.AfterPass(world);
  // The other folder's line stays where it was; this folder's is added once, then changed.
  EXPECT_EQ(Text(), std::string("[furthest_level_done]\n") + kB + " = 7\n" + kA + " = 3\n");
  // A second keeper on the same path proves that the 3 comes from the file and not from memory.
  EXPECT_EQ(ProgressKeeper(path_, kA, warn_).furthest(), 3);
  EXPECT_TRUE(warnings_.empty());
  // Written whole each time: nothing but the file is left in its folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "wander"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ProgressKeeperTest, AFileThatCannotBeWrittenIsOneWarning) {
  std::filesystem::create_directories(dir_);
  // With a plain file named "wander" in the way, the folder for progress.ini cannot be made and
  // the save must fail.
  std::ofstream(dir_ / "wander") << "a file where the folder should be";
  ProgressKeeper keeper(path_, kA, warn_);
  World world;
  world.level = 1;
  world.gamestate = kLevelDone;
  keeper.AfterPass(world);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("the progress is not saved"), std::string::npos) << warnings_[0];
}

TEST_F(ProgressKeeperTest, AFileThatCannotBeReadIsNeverReplaced) {
  std::filesystem::create_directories(dir_ / "wander");
  {
    std::ofstream(path_) << "[furthest_level_done]\n" << kB << " = 150\n";
    // Grows the file to 1048577 bytes while keeping its first lines, so kB's level is still there
    // to be lost if the file were replaced.
    std::filesystem::resize_file(path_, (1 << 20) + 1);  // past the limit
  }
  ProgressKeeper keeper(path_, kA, warn_);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("none is kept this run"), std::string::npos) << warnings_[0];
  World world;
  world.level = 1;
  world.gamestate = kLevelDone;
  keeper.AfterPass(world);
  // The finished level adds a second warning instead of a write; the unchanged size below confirms
  // that the file was left alone.
  EXPECT_EQ(warnings_.size(), 2u);
  EXPECT_EQ(std::filesystem::file_size(path_), (1u << 20) + 1);
  EXPECT_EQ(keeper.furthest(), 1);  // this run's level select still knows
}

TEST_F(ProgressKeeperTest, NoPathKeepsNothing) {
  ProgressKeeper keeper("", kA, warn_);
  World world;
  world.level = 1;
  world.gamestate = kLevelDone;
  keeper.AfterPass(world);
  EXPECT_EQ(keeper.furthest(), 1);  // for this run's level select
  // SetUp removed the folder and nothing here creates it, so its absence shows that the keeper
  // wrote nothing.
  EXPECT_FALSE(std::filesystem::exists(dir_));
}

}  // namespace
}  // namespace wander
