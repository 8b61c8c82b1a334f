// SPDX-License-Identifier: MIT
// The level loader on arbitrary bytes. A file is either refused with an Error that names it, or
// it parses into a level the rest of the game can index without checks: that is the loader's
// whole promise, so this target checks exactly that, then writes the level back and installs it.
#include <algorithm>
#include <string>

#include "error.h"
#include "flow/engine.h"
#include "level/level_file.h"
#include "level_checks.h"
#include "targets.h"
#include "world.h"

namespace wander::fuzz {
namespace {

constexpr const char* kName = "fuzz.dat";

}  // namespace

void LevelFile(std::span<const std::uint8_t> bytes) {
  LevelData level;
  try {
    level = ParseLevel(bytes, kName);
  } catch (const Error& error) {
    Require(error.file() == kName, "a refusal names the file");
    Require(!error.message().empty(), "a refusal says what is wrong");
    return;
  }
  CheckLevel(level);

  // The odd front flags and the bytes after the last cell are kept: the file comes back whole.
  const std::vector<std::uint8_t> written = WriteLevel(level);
  Require(std::equal(written.begin(), written.end(), bytes.begin(), bytes.end()),
          "a level writes back byte for byte");

  World world;
  const std::int32_t mapw = level.mapw, maph = level.maph;
  InstallLevel(world, std::move(level));
  Require(world.mapw == mapw && world.maph == maph && world.baselayer == world.layers.at(0),
          "an installed level sets the map size and the base layer");
  const auto start = Engine::FindStart(world);
  Require(start[0] == -1 || (start[0] >= 0 && start[0] < mapw && start[1] >= 0 && start[1] < maph),
          "the spawn cell lies on the map");
  Engine::ScrollToStart(world);
}

}  // namespace wander::fuzz
