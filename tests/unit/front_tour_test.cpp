// SPDX-License-Identifier: MIT
// A player's tour of the screens around play, through the App on the null platform: the title,
// the level list (a locked level refused), play, the pause menu, the options (a key bound twice
// refused, then Up rebound to W), back to play and to the level's end; the screens as pictures
// and the settings and progress as the player's files then hold them.
#include <gtest/gtest.h>

#include "game/app.h"
#include "game/pass.h"
#include "golden_image.h"
#include "platform/null/null_platform.h"
#include "play_game_dir.h"
#include "render_fixture.h"

namespace wander {
namespace {

PassInput Menu(int down, int enter = 0, int back = 0) {
  PassInput input;
  input.menu.down = down;
  input.menu.enter = enter;
  input.menu.back = back;
  return input;
}

PassInput Key(const std::string& name) {
  PassInput input;
  input.menu.key = name;
  return input;
}

class Tour : public ::testing::Test {
 protected:
  Tour() {
    World list;
    LoadMaps(list, *levels_);
    key_ = LevelListKey(list, *levels_);
    Progress done_one;
    done_one.furthest[key_] = 1;
    platform_.memory().Write(kProgressKey, PrintProgress(done_one));
    AppSetup setup;
    setup.levels = levels_;
    setup.images = [] { return test::FixtureCells(); };
    setup.folder_name = "game";
    setup.title = true;
    setup.warn = [this](const std::string& line) { warnings_.push_back(line); };
    app_ = std::make_unique<App>(platform_, std::move(setup));
  }

  const Canvas& Pass(const PassInput& input) {
    platform_.SetInput(input);
    EXPECT_TRUE(app_->Pass());
    return *platform_.shown();
  }

  const std::shared_ptr<const LevelStore> levels_ =
      test::FixtureStore({{"01-meadow.dat", "coins.txt"},
                          {"02-hill-top.dat", "coins.txt"},
                          {"03-cave.dat", "coins.txt"}});
  std::string key_;
  NullPlatform platform_;
  std::vector<std::string> warnings_;
  std::unique_ptr<App> app_;
};

TEST_F(Tour, TitleLevelsPlayPauseOptionsAndBackToTheEnd) {
  test::ExpectGolden(Pass({}), "front_title");
  ASSERT_TRUE(app_->in_front());
  EXPECT_EQ(app_->passes(), 0);  // no pass of play behind the title

  Pass(Menu(1, 1));  // Levels, in focus on level 2, the next not done
  test::ExpectGolden(Pass({}), "front_levels");
  Pass(Menu(1, 1));  // level 3 is locked: nothing happens
  EXPECT_EQ(app_->front()->screen(), Screen::kLevels);
  Pass(Menu(-1, 1));  // level 2
  EXPECT_FALSE(app_->in_front());
  Pass({});
  EXPECT_EQ(app_->world().level, 2);

  PassInput pause;
  pause.pause = 1;
  test::ExpectGolden(Pass(pause), "front_pause");
  Pass(Menu(1, 1));  // Options
  // Sound, music, fullscreen, scale, focus pause, then the keys: Left, Right, Up.
  Pass(Menu(7, 1));
  EXPECT_EQ(app_->front()->message(), "press the key for Up");
  Pass(Key("A"));  // Left's
  test::ExpectGolden(Pass({}), "front_options_refused");
  Pass(Key("W"));
  Pass(Menu(0, 0, 1));  // back to the pause menu, Options in focus
  Pass(Menu(-1, 1));    // Resume
  EXPECT_FALSE(app_->in_front());

  const std::int64_t tick = app_->world().tick;
  PassInput right;
  right.right = 1;
  Pass(right);
  EXPECT_EQ(app_->world().tick, tick + 1);  // play went on where it stopped
  for (int pass = 0; pass < 2000 && app_->world().gamestate != kLevelDone; ++pass) Pass({});
  ASSERT_EQ(app_->world().gamestate, kLevelDone);

  Settings rebound;
  rebound.keys[Index(Control::Up)] = {"W"};
  EXPECT_EQ(platform_.memory().Read(kSettingsKey), PrintSettings(rebound));
  const Progress progress =
      ParseProgress(platform_.memory().Read(kProgressKey).value_or(""), "progress", nullptr);
  EXPECT_EQ(progress.FurthestOf(key_), 2);
  EXPECT_TRUE(progress.RecordOf(key_, 2).finished());
  EXPECT_FALSE(progress.RecordOf(key_, 1).finished());
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(Tour, EscapeGoesBackInTheMenusAndQuitsPlay) {
  Pass(Menu(2, 1));  // Options
  PassInput escape = Menu(0, 0, 1);
  escape.back = 1;
  Pass(escape);
  EXPECT_EQ(app_->front()->screen(), Screen::kTitle);
  Pass(Menu(-2, 1));  // Play
  escape.quit_held = true;
  platform_.SetInput(escape);
  EXPECT_FALSE(app_->Pass());
}

}  // namespace
}  // namespace wander
