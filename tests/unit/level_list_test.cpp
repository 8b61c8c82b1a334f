// SPDX-License-Identifier: MIT
// The level list: which names of the maps folder are levels, in which order, and the stores that
// the game reads them from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "authoring/memory_store.h"
#include "error.h"
#include "game/pass.h"
#include "game/progress.h"
#include "level/folder_store.h"
#include "world.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

MemoryStore MapsOf(const std::vector<std::string>& names) {
  MemoryStore store("game");
  for (const std::string& name : names) store.PutLevel(name, {'x'});
  return store;
}

TEST(LevelList, TakesDatNamesInByteOrder) {
  const MemoryStore store =
      MapsOf({"b.dat", "a.dat", "notes.txt", "B.dat", "a0.dat", "10-end.dat", "02-start.dat"});
  World world;
  LoadMaps(world, store);
  EXPECT_EQ(world.maps,
            (std::vector<std::string>{"maps\\02-start.dat", "maps\\10-end.dat", "maps\\B.dat",
                                      "maps\\a.dat", "maps\\a0.dat", "maps\\b.dat"}));
  EXPECT_EQ(world.levelcount, 6);
}

TEST(LevelList, SuffixIsCaseSensitiveAndMayStandAlone) {
  // "sub.dat/inner" makes a folder named sub.dat: taken like a file, refused when loaded.
  const MemoryStore store = MapsOf({"level.dat.bak", "level.DAT", "level.Dat", "dat", "at", ".dat",
                                    "x.datx", "sub.dat/inner", "plain/x.dat"});
  World world;
  LoadMaps(world, store);
  EXPECT_EQ(world.maps, (std::vector<std::string>{"maps\\.dat", "maps\\sub.dat"}));
  EXPECT_EQ(world.levelcount, 2);
}

TEST(LevelList, NoLevelsIsAnErrorNamingTheFolder) {
  for (const MemoryStore& store : {MapsOf({}), MapsOf({"readme.txt", "a.DAT"})}) {
    World world;
    world.maps = {"maps\\stale.dat"};
    try {
      LoadMaps(world, store);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), "game/maps");
    }
    EXPECT_TRUE(world.maps.empty());
    EXPECT_EQ(world.levelcount, 0);
  }
}

TEST(MemoryStore, ReadsByEitherSeparatorAndNamesWhatIsMissing) {
  MemoryStore store("game");
  store.PutLevel("a.dat", {1, 2});
  EXPECT_EQ(store.Read("maps\\a.dat"), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(store.Read("maps/a.dat"), (std::vector<std::uint8_t>{1, 2}));
  try {
    store.ReadGfx();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.file(), "game/gfx.png");
  }
}

// The game folder on disk: the file system's order does not count, folders are listed too, and
// files are named by their path on this machine.
TEST(FolderStore, ListsTheMapsFolderSortedAndReadsByStoredPath) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path dir =
      fs::temp_directory_path() /
      ("wander-level-list-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "maps" / "sub.dat");
  for (const char* name : {"b.dat", "a.dat", "B.dat", "notes.txt"}) {
    std::ofstream(dir / "maps" / name) << name;
  }
  const FolderStore store(dir.string());
  EXPECT_EQ(store.MapNames(),
            (std::vector<std::string>{"B.dat", "a.dat", "b.dat", "notes.txt", "sub.dat"}));
  const std::vector<std::uint8_t> a = store.Read("maps\\a.dat");
  EXPECT_EQ(std::string(a.begin(), a.end()), "a.dat");
  EXPECT_EQ(store.NameOf("maps\\a.dat"), (dir / "maps" / "a.dat").string());
  EXPECT_EQ(store.MapsName(), (dir / "maps").string());
  // A missing file and a folder are refused, naming the path.
  for (const char* stored : {"maps\\missing.dat", "maps\\sub.dat"}) {
    try {
      store.Read(stored);
      ADD_FAILURE() << stored << ": read";
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), store.NameOf(stored));
    }
  }
  fs::remove_all(dir / "maps");
  EXPECT_TRUE(store.MapNames().empty());
  fs::remove_all(dir);
}

// A file name holding "\\" cannot be a stored path's last part: it is left out with a warning
// naming it, and the rest of the list (and the progress kept by its key) goes on.
TEST(FolderStore, ANameWithABackslashIsLeftOutNamingIt) {
  const fs::path dir =
      fs::temp_directory_path() / ("wander-level-list-backslash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "maps");
  for (const char* name : {"01-a.dat", "02\\b.dat"}) std::ofstream(dir / "maps" / name) << name;
  const FolderStore store(dir.string());
  World world;
  std::vector<std::string> warnings;
  LoadMaps(world, store, [&](const std::string& w) { warnings.push_back(w); });
  EXPECT_EQ(world.maps, std::vector<std::string>{"maps\\01-a.dat"});
  EXPECT_EQ(warnings, std::vector<std::string>{(dir / "maps").string() +
                                               "/02\\b.dat: a level's file name may not hold "
                                               "\"\\\" (it separates folders in the level "
                                               "list); the level is left out"});
  EXPECT_EQ(LevelListKey(world, store).size(), 16u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wander
