// SPDX-License-Identifier: MIT
#pragma once
// Games made of fixture levels compiled from their text: held in memory for the headless runs,
// or in a temporary game folder for the programs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "authoring/level_text.h"
#include "authoring/memory_store.h"
#include "level/level_file.h"
#include "platform/files.h"

namespace wander::test {

// The level file compiled from a fixture of tests/fixtures/play/.
inline std::vector<std::uint8_t> FixtureLevel(const std::string& fixture) {
  const std::string source = std::string(WANDER_SOURCE_DIR) + "/tests/fixtures/play/" + fixture;
  const std::vector<std::uint8_t> text = ReadFile(source);
  return WriteLevel(ParseLevelText(
      std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), source));
}

// `levels`: pairs of a .dat name and the fixture it is built from.
inline std::shared_ptr<MemoryStore> FixtureStore(
    std::initializer_list<std::pair<std::string, std::string>> levels) {
  auto store = std::make_shared<MemoryStore>();
  for (const auto& [name, fixture] : levels) store->PutLevel(name, FixtureLevel(fixture));
  return store;
}

class GameDir {
 public:
  // `levels`: pairs of a .dat name and the fixture it is built from.
  explicit GameDir(std::initializer_list<std::pair<std::string, std::string>> levels) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("wander-play-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "maps");
    for (const auto& [name, fixture] : levels) Add(name, fixture);
  }
  ~GameDir() { std::filesystem::remove_all(path_); }
  GameDir(const GameDir&) = delete;
  GameDir& operator=(const GameDir&) = delete;

  void Add(const std::string& name, const std::string& fixture) {
    const std::vector<std::uint8_t> bytes = FixtureLevel(fixture);
    Write("maps/" + name, std::string(bytes.begin(), bytes.end()));
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    std::ofstream(path_ / relative, std::ios::binary) << bytes;
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace wander::test
