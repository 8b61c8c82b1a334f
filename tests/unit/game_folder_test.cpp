// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "error.h"
#include "game/game_folder.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

// Four candidate folders under a temporary root: each may hold a game, half a game or nothing.
class GameFolder : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folders. Clearing
  // the root first also lets a test call this again to start afresh.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("wander-game-folder-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* name : {"given", "current", "beside", "installed"}) {
      fs::create_directories(root_ / name);
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Place(const std::string& name) const { return (root_ / name).string(); }
  // The least that counts as a game: a file gfx.png and a folder maps. The file's content is no
  // real picture, so the search can only be going by what is present.
  void MakeGame(const std::string& name) const {
    std::ofstream(root_ / name / "gfx.png") << "png";
    fs::create_directories(root_ / name / "maps");
  }
  // The places are listed in the order they are searched, with the given folder first.
  GameFolderPlaces Places(bool given) const {
    return {given ? Place("given") : "", Place("current"), Place("beside"), Place("installed"), ""};
  }

  fs::path root_;
};

TEST_F(GameFolder, TheFirstPlaceHoldingAGameWins) {
  struct Case {
    std::vector<std::string> games;  // the folders that hold a game
    bool given;
    std::string expected;
  };
  // Each case takes away the winner of the one before, so the next place in order must win.
  const Case cases[] = {
      {{"given", "current", "beside", "installed"}, true, "given"},
      {{"current", "beside", "installed"}, false, "current"},
      {{"beside", "installed"}, false, "beside"},
      {{"installed"}, false, "installed"},
  };
  for (const Case& c : cases) {
    // Without this, games made for an earlier case would stay: current from the first case would
    // win the third, which expects beside.
    SetUp();
    for (const std::string& name : c.games) MakeGame(name);
    EXPECT_EQ(FindGameFolder(Places(c.given)), Place(c.expected)) << c.expected;
  }
}

TEST_F(GameFolder, AGivenFolderIsUsedOrRefusedNamingIt) {
  // Given, a folder is the only place looked at, though the current directory holds a game.
  MakeGame("current");
  // Half a game in the given folder: the picture is there but no maps, so the refusal must name
  // maps.
  std::ofstream(root_ / "given" / "gfx.png") << "png";
  try {
    FindGameFolder(Places(true));
    FAIL() << "a folder without maps/ was taken";
  } catch (const Error& e) {
    // The folder and the fault travel apart in the error; what() joins them with a colon, as the
    // second half of this test checks.
    EXPECT_EQ(e.file(), Place("given"));
    EXPECT_EQ(e.message(), "not a game folder: holds no maps folder");
  }
  GameFolderPlaces missing = Places(true);
  missing.given = Place("nowhere");
  try {
    FindGameFolder(missing);
    FAIL() << "a missing folder was taken";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), (Place("nowhere") + ": not a game folder: no such folder").c_str());
  }
}

TEST_F(GameFolder, NoGameAnywhereNamesEveryPlaceAndWhatItLacks) {
  // Each place fails in its own way: current lacks the picture, beside lacks the maps, and
  // installed is gone altogether.
  fs::create_directories(root_ / "current" / "maps");  // half a game is none
  std::ofstream(root_ / "beside" / "gfx.png") << "png";
  fs::remove_all(root_ / "installed");
  try {
    FindGameFolder(Places(false));
    FAIL() << "no place holds a game";
  } catch (const Error& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    for (const std::string& line : {Place("current") + " (the current directory): holds no gfx.png",
                                    Place("beside") + " (beside the program): holds no maps folder",
                                    Place("installed") + " (the installed game): no such folder"}) {
      // The separator is part of the search, so every place, the last one too, must be followed by
      // more text.
      EXPECT_NE(text.find(line + "; "), std::string::npos) << line << "\nin:\n" << text;
    }
  }
}

}  // namespace
}  // namespace wander
