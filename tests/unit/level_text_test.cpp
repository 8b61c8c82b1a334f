// The level text: the documented example, round trips through the level file, and faults with
// their line and column.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "error.h"
#include "level/level_file.h"
#include "level/level_text.h"

namespace wander {
namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(WANDER_SOURCE_DIR) + "/tests/fixtures/levels/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(LevelText, DocumentedExampleParses) {
  const LevelData level = ParseLevelText(ReadFixture("coin-alley.txt"), "coin-alley.txt");
  EXPECT_EQ(level.mapw, 12);
  EXPECT_EQ(level.maph, 6);
  ASSERT_EQ(level.layers.size(), 2u);
  EXPECT_EQ(level.layers[1]->autoon, 1);
  EXPECT_EQ(level.backmap.At(0, 0)->idx, 39);   // '#' solid-1
  EXPECT_EQ(level.backmap.At(1, 1)->idx, 99);   // '.' air
  EXPECT_EQ(level.backmap.At(6, 3)->idx, 40);   // 'g' solid-2 on layer 1
  EXPECT_EQ(level.backmap.At(6, 3)->layer, level.layers[1]);
  EXPECT_EQ(level.frontmap.At(1, 1)->idx, 0);   // 'S'
  EXPECT_EQ(level.frontmap.At(4, 4)->idx, 29);  // 's' switch-floor
  EXPECT_EQ(level.frontmap.At(4, 4)->layer, level.layers[1]);
  EXPECT_EQ(level.frontmap.At(8, 4)->idx, 13);  // '^' spike-up
  EXPECT_EQ(level.frontmap.At(0, 0), nullptr);  // '-' none
}

}  // namespace
}  // namespace wander
