// SPDX-License-Identifier: MIT
#include "game/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/atomic_write.h"
#include "platform/files.h"

namespace wander {
namespace {

// Names match exactly, upper and lower case included. The default keys must all be in this list,
// or printed defaults would read back with warnings.
bool KnownKey(const std::string& name) {
  for (const char* k :
       {"Left",  "Right",     "Up", "Down",  "A",   "D",      "W", "S", "J",        "K",
        "Space", "Backspace", "P",  "Pause", "F11", "Escape", "Q", "M", "PageDown", "PageUp"}) {
    if (name == k) return true;
  }
  return false;
}

struct Parsed {
  Settings settings;
  std::vector<std::string> warnings;
};

Parsed Parse(const std::string& text) {
  Parsed p;
  // The callback writes into p.warnings while the parse runs, and the result is stored in
  // p.settings afterwards, so the two don't disturb each other.
  p.settings = ParseSettings(
      text, "settings.ini", [&](const std::string& w) { p.warnings.push_back(w); }, KnownKey);
  return p;
}

TEST(Settings, AGoodFileSetsEveryField) {
  const Parsed p = Parse(
      "# mine\n"
      "[window]\n"
      "fullscreen = on\n"
      "  scale=7  \r\n"
      "\n"
      "[keys]\n"
      "left = J\n"
      "right = K, Right\n"
      "quit = Q\n"
      "give_up =\n"
      "[sound]\n"
      "volume = 35\n"
      "music_volume = 60\n"
      "mute = on\n"
      "; a comment\n"
      "[game]\n"
      "pause_on_focus_loss = off\n");
  EXPECT_TRUE(p.warnings.empty()) << testing::PrintToString(p.warnings);
  EXPECT_TRUE(p.settings.fullscreen);
  EXPECT_EQ(p.settings.scale, 7);
  EXPECT_EQ(p.settings.KeysOf(Control::Left), std::vector<std::string>{"J"});
  EXPECT_EQ(p.settings.KeysOf(Control::Right), (std::vector<std::string>{"K", "Right"}));
  EXPECT_EQ(p.settings.KeysOf(Control::Quit), std::vector<std::string>{"Q"});
  EXPECT_TRUE(p.settings.KeysOf(Control::GiveUp).empty());
  EXPECT_EQ(p.settings.KeysOf(Control::Up), Settings::DefaultKeys()[Index(Control::Up)]);
  EXPECT_EQ(p.settings.volume, 35);
  EXPECT_EQ(p.settings.music_volume, 60);
  EXPECT_TRUE(p.settings.mute);
  EXPECT_EQ(p.settings.SoundGain(), 0.0f);
  EXPECT_FALSE(p.settings.pause_on_focus_loss);
}

TEST(Settings, EachBadLineIsOneWarningAndKeepsTheDefault) {
  const Parsed p = Parse(
      "scale = 3\n"  // 1: before any section
      "[window]\n"
      "scale = 0\n"           // 3
      "scale = 17\n"          // 4
      "fullscreen = maybe\n"  // 5
      "size = 3\n"            // 6
      "just words\n"          // 7
      "[keys\n"               // 8
      "[keys]\n"
      "left = J, NoSuchKey\n"  // 10
      "jump = W\n"             // 11
      "[sound]\n"
      "volume = -1\n"   // 13
      "volume = 101\n"  // 14
      "[colours]\n"     // 15
      "sky = blue\n"
      "[window]\n"
      "scale = 5\n");
  const std::vector<std::string> expected = {
      "settings.ini:1: a setting before any [section]; the line is skipped",
      "settings.ini:3: scale wants a whole number from 1 to 16, not \"0\"; the line is skipped",
      "settings.ini:4: scale wants a whole number from 1 to 16, not \"17\"; the line is skipped",
      "settings.ini:5: fullscreen wants on or off, not \"maybe\"; the line is skipped",
      "settings.ini:6: unknown setting \"size\" in [window]; the line is skipped",
      "settings.ini:7: a setting wants the form name = value; the line is skipped",
      "settings.ini:8: a section name wants a closing \"]\"; the line is skipped",
      "settings.ini:10: no key is called \"NoSuchKey\"; the line is skipped",
      "settings.ini:11: unknown setting \"jump\" in [keys]; the line is skipped",
      "settings.ini:13: volume wants a whole number from 0 to 100, not \"-1\"; the line is skipped",
      "settings.ini:14: volume wants a whole number from 0 to 100, not \"101\"; the line is "
      "skipped",
      "settings.ini:15: unknown section [colours]; the line is skipped",
  };
  // Comparing whole lists also checks the order and that no extra warning slipped in.
  EXPECT_EQ(p.warnings, expected);
  Settings defaults;
  defaults.scale = 5;  // the one good line, after the bad ones
  EXPECT_EQ(p.settings, defaults);
}

TEST(Settings, PrintedSettingsReadBackTheSame) {
  Settings s;
  s.fullscreen = true;
  s.scale = 9;
  s.keys[Index(Control::Left)] = {"J", "Left"};
  s.keys[Index(Control::GiveUp)] = {};
  s.volume = 0;
  s.music_volume = 45;
  s.mute = true;
  s.pause_on_focus_loss = false;
  for (const Settings& original : {Settings{}, s}) {
    const Parsed p = Parse(PrintSettings(original));
    EXPECT_TRUE(p.warnings.empty()) << testing::PrintToString(p.warnings);
    EXPECT_EQ(p.settings, original);
  }
}

TEST(Settings, ABomIsSkippedAndALongBadValueIsQuotedShort) {
  const Parsed p =
      Parse("\xEF\xBB\xBF[window]\nscale = 3\nfullscreen = " + std::string(1 << 20, 'y') + "\n");
  EXPECT_EQ(p.settings.scale, 3);
  ASSERT_EQ(p.warnings.size(), 1u);
  EXPECT_EQ(p.warnings[0], "settings.ini:3: fullscreen wants on or off, not \"" +
                               std::string(40, 'y') + "...\"; the line is skipped");
}

// A player's file: comments, a section of their own, a line this game skips, odd spacing,
// CRLF line ends and a byte order mark.
const std::string kPlayersFile =
    "\xEF\xBB\xBF# my own notes\r\n"
    "[window]\r\n"
    "  scale=3   \r\n"
    "\r\n"
    "[mystuff]\r\n"
    "colour = blue\r\n"
    "[keys]\r\n"
    "left = J\r\n"
    "right = Kp 6\r\n"
    "give_up =\r\n"
    "# the sound comes next\r\n";

TEST(Settings, SavingChangesOnlyTheChangedValuesInPlace) {
  const Settings from = Parse(kPlayersFile).settings;
  struct Case {
    const char* what;
    void (*change)(Settings&);
    std::string expected;
  };
  const Case cases[] = {
      {"a value a line sets", [](Settings& s) { s.scale = 5; },
       "\xEF\xBB\xBF# my own notes\r\n[window]\r\n  scale=5   \r\n\r\n[mystuff]\r\ncolour = "
       "blue\r\n[keys]\r\nleft = J\r\nright = Kp 6\r\ngive_up =\r\n# the sound comes next\r\n"},
      {"a value no line sets, in a section there", [](Settings& s) { s.fullscreen = true; },
       "\xEF\xBB\xBF# my own notes\r\n[window]\r\n  scale=3   \r\nfullscreen = on\r\n\r\n"
       "[mystuff]\r\ncolour = blue\r\n[keys]\r\nleft = J\r\nright = Kp 6\r\ngive_up =\r\n"
       "# the sound comes next\r\n"},
      // The skipped line stays; the new one after it is the one that counts.
      {"keys over a skipped line, an empty value, a new section",
       [](Settings& s) {
         s.keys[Index(Control::Right)] = {"K"};
         s.keys[Index(Control::GiveUp)] = {"Backspace"};
         s.volume = 20;
       },
       "\xEF\xBB\xBF# my own notes\r\n[window]\r\n  scale=3   \r\n\r\n[mystuff]\r\ncolour = "
       "blue\r\n[keys]\r\nleft = J\r\nright = Kp 6\r\ngive_up = Backspace\r\nright = K\r\n"
       "# the sound comes next\r\n\r\n[sound]\r\nvolume = 20\r\n"},
      {"nothing changed", [](Settings&) {}, kPlayersFile},
  };
  for (const Case& c : cases) {
    Settings to = from;
    c.change(to);
    const std::string saved = UpdateSettingsText(kPlayersFile, from, to, KnownKey);
    EXPECT_EQ(saved, c.expected) << c.what;
    // The game reads back what it saved, and still skips the same two lines.
    const Parsed back = Parse(saved);
    EXPECT_EQ(back.settings, to) << c.what;
    EXPECT_EQ(back.warnings.size(), 2u) << c.what;
  }
  // A value the player changed in the file meanwhile stays: only the game's change is written.
  Settings to = from;
  to.mute = true;
  const std::string edited = "[sound]\nvolume = 7\n";
  EXPECT_EQ(UpdateSettingsText(edited, from, to, KnownKey), "[sound]\nvolume = 7\nmute = on\n");
  // Of two lines for one setting the last counts, and is the one changed.
  EXPECT_EQ(UpdateSettingsText(
                "[window]\nscale = 2\nscale = 3\n", from,
                to =
                    [&] {
                      Settings s = from;
                      s.scale = 9;
                      return s;
                    }(),
                KnownKey),
            "[window]\nscale = 2\nscale = 9\n");
  // An empty file is written whole.
  EXPECT_EQ(UpdateSettingsText("", Settings{}, to, KnownKey), PrintSettings(to));
}

// Switching the settings off, by option or by variable, beats a named file; a named file beats the
// folders. After that comes XDG_CONFIG_HOME, then .config under HOME, and with neither the path is
// empty.
TEST(Settings, PathFollowsTheOptionsAndTheEnvironment) {
  struct Case {
    std::string config_file;
    bool no_config;
    std::map<std::string, std::string> env;
    std::string expect;
  };
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME, and WANDER_NO_CONFIG set to "0"
  // doesn't switch anything off.
  const std::vector<Case> cases = {
      {"", false, {{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}}, "/x/wander/settings.ini"},
      {"", false, {{"HOME", "/h"}}, "/h/.config/wander/settings.ini"},
      {"",
       false,
       {{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}},
       "/h/.config/wander/settings.ini"},
      {"", false, {}, ""},
      {"mine.ini", false, {{"HOME", "/h"}}, "mine.ini"},
      {"mine.ini", true, {{"HOME", "/h"}}, ""},
      {"", true, {{"HOME", "/h"}}, ""},
      {"mine.ini", false, {{"HOME", "/h"}, {"WANDER_NO_CONFIG", "1"}}, ""},
      {"", false, {{"HOME", "/h"}, {"WANDER_NO_CONFIG", "0"}}, "/h/.config/wander/settings.ini"},
  };
  for (const Case& c : cases) {
    // The lookup reads the case's own map, so the result doesn't depend on the environment the
    // tests run in. A variable that isn't there reads as an empty string.
    const std::string got = SettingsPath(c.config_file, c.no_config, [&](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? std::string() : it->second;
    });
    EXPECT_EQ(got, c.expect) << c.config_file << " " << c.no_config;
  }
}

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("wander-settings-" + std::to_string(::getpid()) + "-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::vector<std::string> warnings_;
  SettingsWarning warn_ = [this](const std::string& w) { warnings_.push_back(w); };
  std::filesystem::path dir_;
};

TEST_F(SettingsFile, AMissingFileIsTheDefaultsAndSavingMakesItsFolder) {
  const std::string path = (dir_ / "wander" / "settings.ini").string();
  EXPECT_EQ(LoadSettings(path, warn_, KnownKey), Settings{});
  Settings s;
  s.scale = 6;
  SaveSettings(path, Settings{}, s, warn_, KnownKey);
  EXPECT_EQ(LoadSettings(path, warn_, KnownKey), s);
  EXPECT_TRUE(warnings_.empty()) << testing::PrintToString(warnings_);
  // Nothing but the file itself is left in its folder.
  EXPECT_EQ(ListDirectory((dir_ / "wander").string()), std::vector<std::string>{"settings.ini"});
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  std::filesystem::create_directories(dir_ / "settings.ini");  // a folder where the file goes
  std::ofstream(dir_ / "settings.ini" / "keep") << "x";
  Settings changed;
  changed.mute = true;
  SaveSettings((dir_ / "settings.ini").string(), Settings{}, changed, warn_, KnownKey);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("the settings are not saved"), std::string::npos) << warnings_[0];
  EXPECT_TRUE(std::filesystem::exists(dir_ / "settings.ini" / "keep"));
  EXPECT_EQ(ListDirectory(dir_.string()), std::vector<std::string>{"settings.ini"});
  // And reading a folder is one warning and the defaults, never a crash.
  warnings_.clear();
  EXPECT_EQ(LoadSettings((dir_ / "settings.ini").string(), warn_, KnownKey), Settings{});
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsNeverReplaced) {
  std::filesystem::create_directories(dir_);
  const std::string path = (dir_ / "settings.ini").string();
  {
    std::ofstream(path) << "[keys]\nleft = J\n";
    std::filesystem::resize_file(path, (1 << 20) + 1);  // past the limit: cannot be read
  }
  EXPECT_EQ(LoadSettings(path, warn_, KnownKey), Settings{});
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0], path +
                              ": is too large: such a file may hold at most 1 MiB; using the "
                              "default settings, and no change is kept this run");
  Settings changed;
  changed.fullscreen = true;
  SaveSettings(path, Settings{}, changed, warn_, KnownKey);
  EXPECT_EQ(warnings_.size(), 2u);
  EXPECT_EQ(std::filesystem::file_size(path), (1u << 20) + 1);
  EXPECT_EQ(ReadFile(path, 16 << 20)[7], 'l');  // the player's text is still there
}

TEST_F(SettingsFile, SavingKeepsThePlayersLines) {
  std::filesystem::create_directories(dir_);
  const std::string path = (dir_ / "settings.ini").string();
  std::ofstream(path, std::ios::binary) << kPlayersFile;
  const Settings from = LoadSettings(path, warn_, KnownKey);
  Settings to = from;
  to.scale = 5;
  SaveSettings(path, from, to, warn_, KnownKey);
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            UpdateSettingsText(kPlayersFile, from, to, KnownKey));
  EXPECT_EQ(LoadSettings(path, warn_, KnownKey), to);
}

TEST_F(SettingsFile, NoPathReadsAndWritesNothing) {
  SaveSettings("", Settings{}, Settings{}, warn_, KnownKey);
  EXPECT_EQ(LoadSettings("", warn_, KnownKey), Settings{});
  EXPECT_TRUE(warnings_.empty());
}

}  // namespace
}  // namespace wander
