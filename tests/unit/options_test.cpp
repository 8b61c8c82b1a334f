// SPDX-License-Identifier: MIT
#include "game/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wander {
namespace {

// Checks that ParseOptions turns a list of arguments into an Options value or throws a UsageError
// with an exact message, and that the help and version texts hold what a player looks for. The two
// larger tests are tables, one pairing arguments with the options they should give, the other with
// the message of the refusal. No row depends on another, so rows can be added or moved freely.
// Good rows are compared field by field, so a new field of Options goes unchecked there until it
// gets a comparison of its own.
struct Good {
  std::vector<std::string> args;
  Options expect;
};

TEST(Options, CommandLinesGiveTheirOptions) {
  // Starts from a default Options and makes only the row's change, so a row also checks that the
  // other compared fields keep their defaults.
  auto with = [](auto change) {
    Options o;
    change(o);
    return o;
  };
  // A value may be the next argument or follow an equals sign, and only the first equals sign
  // splits: --config=a=b.ini names the file a=b.ini. When an option is repeated the last one wins,
  // so 2 and then 3 gives 3.
  const std::vector<Good> cases = {
      {{}, Options{}},
      {{"--help"}, with([](Options& o) { o.help = true; })},
      {{"--version"}, with([](Options& o) { o.version = true; })},
      {{"--fullscreen", "--no-config"}, with([](Options& o) {
         o.fullscreen = true;
         o.no_config = true;
       })},
      {{"--scale", "7"}, with([](Options& o) { o.scale = 7; })},
      {{"--scale=1"}, with([](Options& o) { o.scale = 1; })},
      {{"--scale", "16"}, with([](Options& o) { o.scale = 16; })},
      {{"--config", "my settings.ini"},
       with([](Options& o) { o.config_file = "my settings.ini"; })},
      {{"--config=a=b.ini"}, with([](Options& o) { o.config_file = "a=b.ini"; })},
      {{"--scale", "2", "--scale", "3"}, with([](Options& o) { o.scale = 3; })},
      {{"--dir", "pack", "--level", "3"}, with([](Options& o) {
         o.dir = "pack";
         o.level = 3;
       })},
      {{"--level=12"}, with([](Options& o) { o.level = 12; })},
      {{"--mute"}, with([](Options& o) { o.mute = true; })},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Options got = ParseOptions(c.args);
    EXPECT_EQ(got.help, c.expect.help);
    EXPECT_EQ(got.version, c.expect.version);
    EXPECT_EQ(got.fullscreen, c.expect.fullscreen);
    EXPECT_EQ(got.scale, c.expect.scale);
    EXPECT_EQ(got.config_file, c.expect.config_file);
    EXPECT_EQ(got.no_config, c.expect.no_config);
    EXPECT_EQ(got.dir, c.expect.dir);
    EXPECT_EQ(got.level, c.expect.level);
    EXPECT_EQ(got.mute, c.expect.mute);
  }
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // Messages are compared whole. An equals sign with nothing after it counts as an empty value, so
  // --scale= is told about the range while a bare --scale is told that it wants a value. Trailing
  // letters are refused: 3x is not read as 3.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"level.dat.bak"}, "unexpected argument \"level.dat.bak\""},
      {{"a.txt", "b.tmj"}, "unexpected argument \"b.tmj\""},
      {{"--watch"}, "--watch wants a LEVEL to watch (a .txt, .tmj or .dat file)"},
      {{"--scale"}, "--scale wants a value"},
      {{"--scale", "0"}, "--scale wants a whole number from 1 to 16, not \"0\""},
      {{"--scale", "17"}, "--scale wants a whole number from 1 to 16, not \"17\""},
      {{"--scale", "3x"}, "--scale wants a whole number from 1 to 16, not \"3x\""},
      {{"--scale="}, "--scale wants a whole number from 1 to 16, not \"\""},
      {{"--config"}, "--config wants a value"},
      {{"--config="}, "--config wants a file name"},
      {{"--dir="}, "--dir wants a folder"},
      {{"--level", "0"}, "--level wants a level number from 1, not \"0\""},
      {{"--level", "-2"}, "--level wants a level number from 1, not \"-2\""},
      {{"--level", "3x"}, "--level wants a level number from 1, not \"3x\""},
      {{"--help=yes"}, "--help takes no value"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    try {
      ParseOptions(args);
      // Without this a bad command line that ParseOptions accepts would pass the test, since
      // nothing would be thrown to compare.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(Options, ALevelAmongTheOptionsIsPlayedAlone) {
  // The path has no option name of its own: --watch before it must not swallow it as a value.
  const Options options = ParseOptions({"--watch", "maps/03-tower.tmj", "--mute"});
  EXPECT_EQ(options.level_file, "maps/03-tower.tmj");
  EXPECT_TRUE(options.watch);
  EXPECT_TRUE(options.mute);
}

TEST(Options, HelpNamesEveryOptionKeyAndButton) {
  const std::string help = HelpText();
  for (const char* word : {"--help", "--version", "--fullscreen", "--scale K", "--config FILE",
                           "--no-config", "--mute", "Backspace", "F11", "Alt+Enter", "Escape", "W",
                           "Start", "Back", "D-pad", "settings.ini"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(VersionText().rfind("wander ", 0), 0u);
}

}  // namespace
}  // namespace wander
