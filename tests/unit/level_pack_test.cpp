// SPDX-License-Identifier: MIT
// A level pack: the names from pack.ini or from the files, and the lines pack.ini refuses.
#include "level/level_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/memory_store.h"
#include "error.h"

namespace wander {
namespace {

// Builds a pack in memory for ReadPack, whose result the tests check against the level names or
// the text of pack.ini. Each level holds the single byte x, which is no valid level, so reading a
// pack must work from file names without parsing levels. An empty ini means that the store gets no
// pack.ini at all, not an empty one.
MemoryStore PackOf(const std::vector<std::string>& levels, const std::string& ini = "") {
  MemoryStore store("pack");
  for (const std::string& name : levels) store.PutLevel(name, {'x'});
  if (!ini.empty()) store.Put(kPackFile, std::vector<std::uint8_t>(ini.begin(), ini.end()));
  return store;
}

// Keeps the pack's own order, so comparing the result checks the sorting together with the names.
std::vector<std::string> NamesOf(const LevelPack& pack) {
  std::vector<std::string> names;
  for (const PackLevel& level : pack.levels) names.push_back(level.name);
  return names;
}

TEST(LevelPack, WithoutPackIniNamesComeFromTheFiles) {
  const LevelPack pack = ReadPack(PackOf({"03-tower.dat", "08-wall-switches.dat", "cave_2.dat",
                                          "07.dat", "notes.txt", "1-.dat", ".dat"}));
  // The number and hyphen in front and the suffix go, hyphens and underscores become spaces, and
  // the first letter is raised: 08-wall-switches.dat gives "Wall switches". 1-.dat keeps "1-",
  // since nothing would be left without it.
  EXPECT_EQ(pack.name, "");
  // In the folder's byte-wise order; a name of digits or of the suffix alone stays as it is.
  EXPECT_EQ(NamesOf(pack),
            (std::vector<std::string>{".dat", "Tower", "07", "Wall switches", "1-", "Cave 2"}));
  // LevelAt counts from 0: index 1 is the second name, and with six levels index 6 is just past
  // the end and gives null.
  ASSERT_NE(pack.LevelAt(1), nullptr);
  EXPECT_EQ(pack.LevelAt(1)->file, "03-tower.dat");
  EXPECT_EQ(pack.LevelAt(1)->song, "");
  EXPECT_EQ(pack.LevelAt(6), nullptr);
}

TEST(LevelPack, PackIniNamesTheLevelsItListsInTheFoldersOrder) {
  const LevelPack pack = ReadPack(PackOf({"01-a.dat", "02-b.dat", "03-c.dat"},
                                         "; the pack\r\n"
                                         "name = Caves\n"
                                         "author =  Ann Example \n"
                                         "license = CC-BY-4.0\n"
                                         "# the last level first: the folder orders them\n"
                                         "level = 03-c.dat | The End | finale\n"
                                         "level = 01-a.dat|Start\n"));
  EXPECT_EQ(pack.name, "Caves");
  EXPECT_EQ(pack.author, "Ann Example");
  EXPECT_EQ(pack.licence, "CC-BY-4.0");
  // 02-b.dat has no level line, yet it stays in the pack under the name made from its file.
  EXPECT_EQ(NamesOf(pack), (std::vector<std::string>{"Start", "B", "The End"}));
  // The third field is the song; a level line without one leaves it empty.
  EXPECT_EQ(pack.levels[2].song, "finale");
  EXPECT_EQ(pack.levels[0].song, "");
}

TEST(LevelPack, RefusesBadLinesNamingFileLineAndColumn) {
  const struct {
    std::string ini, error;
  } cases[] = {
      {"name = A\nname = B\n", "pack/pack.ini:2:1: a second name line"},
      {"title = A\n", "pack/pack.ini:1:1: unknown statement \"title\""},
      {"\n  just words\n", "pack/pack.ini:2:3: a statement reads NAME = VALUE"},
      {"level =\n", "pack/pack.ini:1:1: a level line wants a file"},
      {"level = | Name\n", "pack/pack.ini:1:9: a level line wants a file"},
      {"level = a.txt | A\n", "pack/pack.ini:1:9: \"a.txt\" is no level file"},
      {"level = ../a.dat\n", "pack/pack.ini:1:9: \"../a.dat\" is not a plain file name"},
      {"level = sub/a.dat\n", "pack/pack.ini:1:9: \"sub/a.dat\" is not a plain file name"},
      {"level = a.dat | A\nlevel = a.dat | B\n", "pack/pack.ini:2:9: a second line for a.dat"},
      {"level = a.dat | A | s | t\n", "pack/pack.ini:1:9: a level line reads level = FILE |"},
      {"name = a\tb\n", "pack/pack.ini:1:8: a control character in the value"},
      {"level = b.dat | B\n", "pack/pack.ini:1: no level b.dat in pack/maps"},
  };
  // The store holds a.dat alone, so b.dat in the last case is well formed but missing; that error
  // carries a line and no column. Elsewhere columns count from 1: the value after "level = "
  // starts at 9, and the tab case is reported at the start of its value, 8, not at the tab.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    try {
      ReadPack(PackOf({"a.dat"}, c.ini));
      ADD_FAILURE() << "taken";
    } catch (const Error& e) {
      // Compares only as much of the message as the case gives, because some entries stop before
      // its end.
      EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
    }
  }
}

}  // namespace
}  // namespace wander
