#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "error.h"
#include "game/pass.h"
#include "world.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

// A game folder of its own for each test, removed afterwards.
class LevelList : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("wander-level-list-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void MakeMaps(const std::vector<std::string>& files,
                const std::vector<std::string>& folders = {}) {
    fs::create_directories(dir_ / "maps");
    for (const std::string& name : files) std::ofstream(dir_ / "maps" / name) << "x";
    for (const std::string& name : folders) fs::create_directories(dir_ / "maps" / name);
  }

  fs::path dir_;
};

TEST_F(LevelList, TakesDatNamesInByteOrder) {
  // The folder's own order is whatever the file system keeps; the list is sorted byte-wise so
  // that the levels come in one order on every machine.
  MakeMaps({"b.dat", "a.dat", "notes.txt", "B.dat", "a0.dat", "10-end.dat", "02-start.dat"});
  World world;
  LoadMaps(world, dir_.string());
  EXPECT_EQ(world.maps,
            (std::vector<std::string>{"maps\\02-start.dat", "maps\\10-end.dat", "maps\\B.dat",
                                      "maps\\a.dat", "maps\\a0.dat", "maps\\b.dat"}));
  EXPECT_EQ(world.levelcount, 6);
}

TEST_F(LevelList, SuffixIsCaseSensitiveAndMayStandAlone) {
  MakeMaps({"level.dat.bak", "level.DAT", "level.Dat", "dat", "at", ".dat", "x.datx"},
           {"sub.dat", "plain"});
  World world;
  LoadMaps(world, dir_.string());
  // A folder whose name ends in ".dat" is taken like a file; loading it is refused later.
  EXPECT_EQ(world.maps, (std::vector<std::string>{"maps\\.dat", "maps\\sub.dat"}));
  EXPECT_EQ(world.levelcount, 2);
}

TEST_F(LevelList, NoLevelsIsAnErrorNamingTheFolder) {
  struct Case {
    const char* name;
    bool make_folder;
    std::vector<std::string> files;
  };
  for (const Case& c : {Case{"missing folder", false, {}}, Case{"empty folder", true, {}},
                        Case{"no .dat names", true, {"readme.txt", "a.DAT"}}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_ / "maps");
    if (c.make_folder) MakeMaps(c.files);
    World world;
    world.maps = {"maps\\stale.dat"};
    try {
      LoadMaps(world, dir_.string());
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), (dir_ / "maps").string());
    }
    EXPECT_TRUE(world.maps.empty());
    EXPECT_EQ(world.levelcount, 0);
  }
}

}  // namespace
}  // namespace wander
