// SPDX-License-Identifier: MIT
// Sounds made from their sources at start: the bytes the build's own WAVs hold, a folder's own
// WAV kept, and a bad source told by file and line with no file made.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/sound_sources.h"
#include "platform/files.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(SoundSources, MakeTheBuildsWavsKeepAFoldersOwnAndTellABadSource) {
  const fs::path folder =
      fs::temp_directory_path() / ("wander-sound-sources-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fs::path(WANDER_SOURCE_DIR) / "assets/sound/coin.sound", folder / "coin.sound");
  fs::copy_file(fs::path(WANDER_SOURCE_DIR) / "assets/sound/jump.sound", folder / "jump.sound");
  Write(folder / "jump.wav", "the folder's own");
  Write(folder / "death.sound", "wave square\npitch nine\n");
  Write(folder / "notes.txt", "not a sound");

  std::vector<std::string> warnings;
  SynthesizeSounds(folder.string(), [&](const std::string& w) { warnings.push_back(w); });

  EXPECT_EQ(ReadFile((folder / "coin.wav").string()),
            ReadFile(std::string(WANDER_BINARY_DIR) + "/game/sounds/coin.wav"));
  const std::vector<std::uint8_t> own = ReadFile((folder / "jump.wav").string());
  EXPECT_EQ(std::string(own.begin(), own.end()), "the folder's own");
  EXPECT_FALSE(fs::exists(folder / "death.wav"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find((folder / "death.sound").string() + ":2"), std::string::npos)
      << warnings[0];
  EXPECT_EQ(ListDirectory(folder.string()),
            (std::vector<std::string>{"coin.sound", "coin.wav", "death.sound", "jump.sound",
                                      "jump.wav", "notes.txt"}));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace wander
