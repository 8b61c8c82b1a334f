// SPDX-License-Identifier: MIT
// wander-fuzz-replay TARGET PATH...: runs a fuzz target's body (targets.h) over files and the
// files of folders, without libFuzzer, so the ordinary and sanitizer builds replay the corpus
// and every case that fuzzing has ever found.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "error.h"
#include "platform/files.h"
#include "targets.h"

namespace {

using Body = void (*)(std::span<const std::uint8_t>);

std::vector<std::string> FilesOf(const std::string& path) {
  if (!std::filesystem::is_directory(path)) return {path};
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, Body> bodies = {
      {"level_file", wander::fuzz::LevelFile},
      {"level_text", wander::fuzz::LevelText},
      {"game", wander::fuzz::Game},
      {"picture", wander::fuzz::Gfx},
      {"tiled_map", wander::fuzz::TiledMap},
  };
  const auto body = argc >= 3 ? bodies.find(argv[1]) : bodies.end();
  if (body == bodies.end()) {
    std::fprintf(
        stderr, "usage: wander-fuzz-replay level_file|level_text|game|picture|tiled_map PATH...\n");
    return 2;
  }
  int count = 0;
  for (int i = 2; i < argc; ++i) {
    for (const std::string& file : FilesOf(argv[i])) {
      std::printf("%s\n", file.c_str());
      std::fflush(stdout);
      try {
        body->second(wander::ReadFile(file));
      } catch (const wander::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
      }
      ++count;
    }
  }
  std::printf("%d inputs replayed\n", count);
  return count > 0 ? 0 : 1;
}
