// SPDX-License-Identifier: MIT
// A level played from its source with --watch: a good save is in play at once, from its spawn,
// with the view where it was; a refused save is told and the level before it plays on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "error.h"
#include "game/app.h"
#include "game/source_play/source_level_store.h"
#include "level/level_pack.h"
#include "platform/files.h"
#include "platform/null/null_platform.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  const std::vector<std::uint8_t> bytes =
      ReadFile(std::string(WANDER_SOURCE_DIR) + "/tests/fixtures/play/" + name);
  return {bytes.begin(), bytes.end()};
}

// The front tiles' kinds, row by row (-1 for none): which level is in play.
std::vector<int> FrontKinds(const TileGrid& grid) {
  std::vector<int> kinds;
  for (std::int32_t row = 0; row < grid.height(); ++row) {
    for (std::int32_t column = 0; column < grid.width(); ++column) {
      const TTile* tile = grid.At(column, row);
      kinds.push_back(tile != nullptr ? tile->idx : -1);
    }
  }
  return kinds;
}

class AppWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("wander-watch-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    source_ = (folder_ / "01-room.txt").string();
    Save(Fixture("coins.txt"));
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Save(const std::string& text) const { std::ofstream(source_, std::ios::binary) << text; }

  fs::path folder_;
  std::string source_;
};

TEST_F(AppWatch, AGoodSaveRestartsTheLevelAndABadOneIsToldAndKeepsIt) {
  auto store = std::make_shared<SourceLevelStore>(source_, folder_.string());
  std::vector<std::string> warnings;
  AppSetup setup;
  setup.levels = store;
  setup.folder_name = source_;
  setup.warn = [&warnings](const std::string& line) { warnings.push_back(line); };
  setup.watch_file = source_;
  setup.reload = [store] { return store->Reload(); };
  NullPlatform platform;
  App app(platform, std::move(setup));

  auto pass = [&](const PassInput& input) {
    platform.SetInput(input);
    ASSERT_TRUE(app.Pass());
  };
  pass({.right = 1});
  for (int i = 0; i < 20; ++i) pass({});
  ASSERT_EQ(app.world().gamestate, kPlaying);
  const std::vector<int> coins = FrontKinds(app.world().frontmap);
  const std::int32_t scrollx = app.world().scrollx, scrolly = app.world().scrolly;
  const std::int32_t tick = app.world().tick;

  Save(Fixture("spikes.txt"));
  pass({.watched_file_changed = true});
  EXPECT_TRUE(warnings.empty());
  const std::vector<int> spikes = FrontKinds(app.world().frontmap);
  EXPECT_NE(spikes, coins);
  EXPECT_EQ(app.world().gamestate, kWaiting);  // a figure may enter again, at the spawn
  EXPECT_TRUE(app.world().players.empty());
  EXPECT_EQ(app.world().scrollx, scrollx);
  EXPECT_EQ(app.world().scrolly, scrolly);
  EXPECT_EQ(app.world().tick, tick + 1);

  Save("size 2 2\nnot a level\n");
  pass({.right = 1});
  pass({.watched_file_changed = true});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].substr(0, source_.size() + 3), source_ + ":2:");
  EXPECT_EQ(FrontKinds(app.world().frontmap), spikes);
  EXPECT_EQ(app.world().gamestate, kPlaying);  // the figure of the level before plays on
}

TEST_F(AppWatch, ALevelAlonePlaysWithItsPacksNameAndSong) {
  EXPECT_EQ(ReadPack(SourceLevelStore(source_, folder_.string())).levels.at(0).name, "Room");
  std::ofstream(folder_ / kPackFile) << "name = Rooms\nlevel = 00-hall.dat | Hall\n"
                                     << "level = 01-room.dat | The Room | calm\n";
  const LevelPack pack = ReadPack(SourceLevelStore(source_, folder_.string()));
  EXPECT_EQ(pack.name, "Rooms");
  ASSERT_EQ(pack.levels.size(), 1u);
  EXPECT_EQ(pack.levels[0].name, "The Room");
  EXPECT_EQ(pack.levels[0].song, "calm");
  // A bad line of that pack.ini is refused as the game refuses it.
  std::ofstream(folder_ / kPackFile) << "title = Rooms\n";
  EXPECT_THROW(SourceLevelStore(source_, folder_.string()), Error);
}

}  // namespace
}  // namespace wander
