// SPDX-License-Identifier: MIT
// The figure's measurements that docs/level-format.md gives a level designer, measured through
// whole ticks of the game on a flat floor: the document must say what the game does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "play_world.h"
#include "player/player.h"

namespace wander {
namespace {

using test::Keys;
using test::MakeWorld;
using test::Tick;

// A long hall: the floor's top at pixel 88, the spawn high above its left end.
std::vector<std::string> Hall() {
  std::vector<std::string> rows(12, "#" + std::string(78, '.') + "#");
  rows[2][2] = 'S';
  rows.back() = std::string(80, '#');
  return rows;
}

struct Arc {
  float rise = 0.0f;   // the foot line's highest point above the floor, in pixels
  float reach = 0.0f;  // the way across from take-off to landing
  int ticks = 0;       // in the air
};

// A jump from walking on the floor; with `spin`, Up again at the top of the first jump.
Arc Jump(bool spin) {
  World world = MakeWorld(Hall());
  Tick(world, 1, {.right = 1});
  TPlayer& f = *world.player;
  while (f.action != kWalking) Tick(world);
  Tick(world, 10);  // settled, walking right
  const float floor = f.y, start = f.x;
  Tick(world, 1, {.up = 1});
  Arc arc;
  float top = f.y;
  bool spun = false;
  for (arc.ticks = 1; f.action != kWalking && arc.ticks < 500; ++arc.ticks) {
    const bool at_top = f.vy >= 0.0f && f.action == kAirborne;
    if (spin && !spun && at_top) {
      Tick(world, 1, {.up = 1});
      spun = true;
    } else {
      Tick(world);
    }
    top = std::min(top, f.y);
  }
  EXPECT_NEAR(f.y, floor, 1.0f);  // back on the floor
  arc.rise = floor - top;
  arc.reach = f.x - start;
  return arc;
}

// Free fall from rest: the pixels of the first tick, and the ticks until the speed is at most.
struct Fall {
  int ticks_to_top_speed = 0;
  float top_speed = 0.0f;
};

Fall FreeFall() {
  std::vector<std::string> shaft(200, "#...#");
  shaft[0] = "#.S.#";
  World world = MakeWorld(shaft);
  Tick(world, 1, {.left = 1});
  TPlayer& f = *world.player;
  Fall fall;
  for (int t = 1; t < 100 && f.vy < 2.5f; ++t) {
    Tick(world);
    fall.ticks_to_top_speed = t + 1;
  }
  fall.top_speed = f.vy;
  return fall;
}

// The rows "| measurement | N ... |" of the document's table of the figure.
std::map<std::string, int> DocumentedMeasures() {
  std::ifstream in(std::string(WANDER_SOURCE_DIR) + "/docs/level-format.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string doc = text.str();
  std::map<std::string, int> measures;
  const std::regex row(R"(\| ([a-z ,-]+) \| (\d+) [^|]*\|)");
  for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
    measures[(*it)[1]] = std::stoi((*it)[2]);
  }
  return measures;
}

TEST(FigureMeasures, TheLevelFormatDocumentSaysWhatTheGameDoes) {
  const Arc jump = Jump(false);
  const Arc spin = Jump(true);
  const Fall fall = FreeFall();
  const std::map<std::string, int> measured = {
      {"jump height", static_cast<int>(std::floor(jump.rise))},
      {"jump reach", static_cast<int>(std::floor(jump.reach))},
      {"spin jump height", static_cast<int>(std::floor(spin.rise))},
      {"spin jump reach", static_cast<int>(std::floor(spin.reach))},
      {"ticks to top falling speed", fall.ticks_to_top_speed},
  };
  const std::map<std::string, int> documented = DocumentedMeasures();
  for (const auto& [name, value] : measured) {
    SCOPED_TRACE(name);
    const auto it = documented.find(name);
    if (it == documented.end()) {
      ADD_FAILURE() << "docs/level-format.md has no row '| " << name << " | ...' (measured "
                    << value << ")";
      continue;
    }
    EXPECT_EQ(it->second, value);
  }
  EXPECT_EQ(fall.top_speed, 2.5f);
}

}  // namespace
}  // namespace wander
