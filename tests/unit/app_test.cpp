// SPDX-License-Identifier: MIT
// The App on the null platform: a player's run through the level select, a pause, M, a level
// done and the next run, as the player's files then hold them; a recording and its replay.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "game/app.h"
#include "game/pass.h"
#include "platform/files.h"
#include "platform/null/null_platform.h"
#include "platform/png.h"
#include "play_game_dir.h"

namespace wander {
namespace {

using test::FixtureStore;

std::shared_ptr<const LevelStore> ThreeLevels() {
  return FixtureStore({{"01-coins.dat", "coins.txt"},
                       {"02-coins.dat", "coins.txt"},
                       {"03-coins.dat", "coins.txt"}});
}

std::string KeyOf(const LevelStore& levels) {
  World world;
  LoadMaps(world, levels);
  return LevelListKey(world, levels);
}

AppSetup SetupOf(std::shared_ptr<const LevelStore> levels, std::vector<std::string>& warnings) {
  AppSetup setup;
  setup.levels = std::move(levels);
  setup.folder_name = "game";
  setup.warn = [&warnings](const std::string& line) { warnings.push_back(line); };
  return setup;
}

// Runs one pass with the player's input; the pass must go on.
void Press(App& app, NullPlatform& platform, const PassInput& input) {
  platform.SetInput(input);
  ASSERT_TRUE(app.Pass());
}

TEST(App, KeepsWhatThePlayerReachedAndChoseAcrossRuns) {
  const auto levels = ThreeLevels();
  const std::string key = KeyOf(*levels);
  NullPlatform platform;
  Progress done_one;
  done_one.furthest[key] = 1;
  platform.memory().Write(kProgressKey, PrintProgress(done_one));
  std::vector<std::string> warnings;
  {
    App app(platform, SetupOf(levels, warnings));
    EXPECT_FALSE(app.muted());
    // PageDown twice: the level select stops at the level after the furthest done.
    Press(app, platform, {.next_level = 2});
    EXPECT_EQ(app.world().level, 2);
    // A pause: no pass of play runs, and a Right pressed meanwhile never reaches the game.
    Press(app, platform, {.pause = 1});
    const std::int64_t tick = app.world().tick;
    Press(app, platform, {.right = 1});
    EXPECT_TRUE(app.paused());
    Press(app, platform, {.pause = 1});
    EXPECT_FALSE(app.paused());
    EXPECT_EQ(app.world().tick, tick + 1);
    EXPECT_EQ(app.world().gamestate, kWaiting);  // the Right was dropped: no figure
    // M, saved at once.
    Press(app, platform, {.mute = 1});
    EXPECT_TRUE(app.muted());
    Settings muted;
    muted.mute = true;
    EXPECT_EQ(platform.memory().Read(kSettingsKey), PrintSettings(muted));
    // Right until level 2 is done.
    for (int pass = 0; pass < 1000 && app.world().gamestate != kLevelDone; ++pass) {
      Press(app, platform, {.right = 1});
    }
    ASSERT_EQ(app.world().gamestate, kLevelDone);
    // The furthest level done and the level's first record, beside the earlier line.
    const Progress saved =
        ParseProgress(platform.memory().Read(kProgressKey).value_or(""), "progress", nullptr);
    EXPECT_EQ(saved.FurthestOf(key), 2);
    EXPECT_TRUE(saved.RecordOf(key, 2).finished());
    EXPECT_FALSE(saved.RecordOf(key, 1).finished());
    platform.SetInput({.quit_held = true});
    EXPECT_FALSE(app.Pass());
    app.Finish();
  }
  // The next run: still muted, and the level select now reaches level 3.
  App again(platform, SetupOf(levels, warnings));
  EXPECT_TRUE(again.muted());
  Press(again, platform, {.next_level = 5});
  EXPECT_EQ(again.world().level, 3);
  EXPECT_TRUE(warnings.empty());
}

TEST(App, AReplayPlaysToWhereTheRecordedRunEnded) {
  const auto levels = ThreeLevels();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wander-app-recording-" + std::to_string(::getpid()) + ".txt"))
                               .string();
  std::vector<std::string> warnings;
  NullPlatform platform;
  std::string recorded_summary;
  {
    AppSetup setup = SetupOf(levels, warnings);
    setup.record = path;
    App app(platform, std::move(setup));
    Press(app, platform, {.right = 1});
    for (int pass = 0; pass < 40; ++pass) Press(app, platform, {});  // quiet passes at the end
    platform.SetInput({.close_requested = true});
    EXPECT_FALSE(app.Pass());
    app.Finish();
    EXPECT_EQ(app.passes(), 41);
    recorded_summary = std::to_string(app.world().tick);
  }
  AppSetup setup = SetupOf(levels, warnings);
  setup.replay = InputScript::Read(path);
  std::filesystem::remove(path);
  App replay(platform, std::move(setup));
  while (replay.Pass()) {
  }
  EXPECT_EQ(replay.passes(), 41);
  EXPECT_EQ(std::to_string(replay.world().tick), recorded_summary);
  // A replay keeps no progress and changes no settings.
  EXPECT_FALSE(platform.memory().Read(kProgressKey));
  EXPECT_TRUE(warnings.empty());
}

// What the player changes of the window and the sound is saved as it changes; the command
// line's own say is not.
TEST(App, SavesTheWindowAndTheVolumeAsTheyChange) {
  std::vector<std::string> warnings;
  NullPlatform platform;
  platform.SetWindow({});
  AppSetup setup = SetupOf(ThreeLevels(), warnings);
  setup.scale = 2;
  setup.mute = true;
  App app(platform, std::move(setup));
  ASSERT_EQ(platform.window()->scale, 2);
  Press(app, platform, {});
  EXPECT_FALSE(platform.memory().Read(kSettingsKey));  // --scale and --mute stay out
  Settings expected;
  Press(app, platform, {.fullscreen = 1});
  expected.fullscreen = true;
  expected.scale = 2;  // the window's size as it stood
  EXPECT_EQ(platform.memory().Read(kSettingsKey), PrintSettings(expected));
  platform.SetWindow({true, 3});  // the player made the window larger meanwhile
  Press(app, platform, {});
  expected.scale = 3;
  EXPECT_EQ(platform.memory().Read(kSettingsKey), PrintSettings(expected));
  app.SetVolume(40);
  expected.volume = 40;
  EXPECT_EQ(platform.memory().Read(kSettingsKey), PrintSettings(expected));
  EXPECT_TRUE(warnings.empty());
}

// A pass that drew nothing new tells the platform so, and only then: the picture it leaves is
// the one presented before, pixel for pixel.
TEST(App, TellsThePlatformWhenThePictureStayedTheSame) {
  std::vector<std::string> warnings;
  AppSetup setup = SetupOf(ThreeLevels(), warnings);
  const std::string gfx = std::string(WANDER_BINARY_DIR) + "/game/gfx.png";
  setup.images = [gfx] { return CutGameCells(ReadGfx(gfx), gfx); };
  NullPlatform platform;
  App app(platform, std::move(setup));
  std::vector<std::uint8_t> before;
  std::int64_t told_same = 0;
  for (int pass = 0; pass < 150; ++pass) {
    // The waiting screen, then a figure walking, then a pause and back.
    PassInput input;
    if (pass == 60) input.right = 1;
    if (pass == 100 || pass == 110) input.pause = 1;
    Press(app, platform, input);
    const std::uint8_t* shown = platform.shown()->pixels();
    const std::vector<std::uint8_t> now(shown, shown + Canvas::kWidth * Canvas::kHeight * 4);
    if (platform.presented_unchanged() > told_same) {
      EXPECT_EQ(now, before) << "pass " << pass << " was told unchanged";
      told_same = platform.presented_unchanged();
    }
    before = now;
  }
  // On the waiting screen most passes show what the one before showed.
  EXPECT_GT(told_same, 40);
  EXPECT_LT(told_same, 140);
}

TEST(App, AFirstLevelPastTheListIsRefusedBeforeThePlatformStarts) {
  std::vector<std::string> warnings;
  AppSetup setup = SetupOf(ThreeLevels(), warnings);
  setup.level = 4;
  NullPlatform platform;
  try {
    App app(platform, std::move(setup));
    FAIL() << "no refusal";
  } catch (const LevelOutOfRange& e) {
    EXPECT_STREQ(e.what(), "--level 4: game has levels 1 to 3");
  }
}

}  // namespace
}  // namespace wander
