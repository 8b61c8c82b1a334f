// SPDX-License-Identifier: MIT
// Auto-tiling keys: each cell gets the piece the art draws for its place in the shape, and a
// level written with them is the level written with the pieces by hand.
#include <gtest/gtest.h>

#include <regex>

#include "authoring/level_text.h"
#include "authoring/level_text_autotile.h"
#include "level/level_file.h"
#include "level/tile_kinds.h"
#include "level_fixture.h"

namespace wander {
namespace {

// A cell and its eight neighbours, top row first: '#' where the terrain goes on.
std::uint8_t Neighbours(const std::string& rows) {
  const std::string cells = rows.substr(0, 3) + rows.substr(4, 3) + rows.substr(8, 3);
  const std::pair<std::size_t, Neighbour> at[] = {{1, kUp},        {2, kUpRight}, {5, kRight},
                                                  {8, kDownRight}, {7, kDown},    {6, kDownLeft},
                                                  {3, kLeft},      {0, kUpLeft}};
  std::uint8_t same = 0;
  for (const auto& [i, bit] : at) {
    if (cells[i] == '#') same |= bit;
  }
  return same;
}

TEST(AutoTile, EachPlaceTakesItsPiece) {
  const std::pair<const char*, const char*> cases[] = {
      {"###|###|###", "fill"},
      {"...|###|###", "top"},
      {"###|###|...", "bottom"},
      {"##.|##.|##.", "right"},
      {".##|.##|.##", "left"},
      {"...|.##|.##", "top-left"},
      {"..#|.##|###", "top-left"},  // diagonals do not matter beside an open side
      {"...|##.|##.", "top-right"},
      {".##|.##|...", "bottom-left"},
      {"##.|##.|...", "bottom-right"},
      {".##|###|###", "inner-top-left"},
      {"##.|###|###", "inner-top-right"},
      {"###|###|.#.", "inner-bottom-left"},
      {"###|###|##.", "inner-bottom-right"},
      {"...|.#.|...", "single"},
      // No piece fits exactly: a ledge one cell thick shows its surface, a column one cell wide
      // its lit side; their ends take the corner on the left; where air touches several
      // diagonals, the first inner corner in the art's order.
      {"...|###|...", "top"},
      {".#.|.#.|.#.", "left"},
      {"...|.#.|.#.", "top-left"},
      {".#.|.#.|...", "bottom-left"},
      {"...|.##|...", "top-left"},
      {"...|##.|...", "top-right"},
      {".#.|###|.#.", "inner-top-left"},
      {"###|###|.#.", "inner-bottom-left"},
  };
  for (const auto& [rows, piece] : cases) {
    EXPECT_EQ(KindName(TerrainKind(1, ChooseTerrainPiece(Neighbours(rows)))),
              std::string("stone-") + piece)
        << rows;
  }
}

// The documented example's stone walls, each piece chosen by hand, come out the same from one
// auto key.
TEST(AutoTile, GivesTheLevelWrittenByHand) {
  const std::string by_hand = ReadLevelFixture("coin-alley.txt");
  std::string automatic =
      std::regex_replace(by_hand, std::regex("key [()=\\[\\]{}_] stone-.*\n"), "");
  automatic = std::regex_replace(automatic, std::regex("[()=\\[\\]{}_](?=[^\n]*\n)"), "#");
  automatic =
      std::regex_replace(automatic, std::regex("key \\. air\n"), "key . air\nkey # stone-auto\n");
  ASSERT_NE(automatic.find("############\n#.....g....#\n"), std::string::npos) << automatic;
  EXPECT_EQ(WriteLevel(ParseLevelText(automatic, "auto.txt")),
            WriteLevel(ParseLevelText(by_hand, "coin-alley.txt")));
}

std::vector<std::string> BackNames(const LevelData& level, std::int32_t row) {
  std::vector<std::string> names;
  for (std::int32_t column = 0; column < level.mapw; ++column) {
    names.push_back(KindName(level.backmap.At(column, row)->idx));
  }
  return names;
}

TEST(AutoTile, TheMapsEdgeContinuesTheTerrain) {
  const LevelData level = ParseLevelText(
      "size 3 2\nlayer 0 ground 0 auto-on 0\nkey . air\nkey # grass-auto\nkey S spawn\n"
      "key - none\nback\n...\n###\nfront\nS--\n---\n",
      "edge.txt");
  EXPECT_EQ(BackNames(level, 1), (std::vector<std::string>{"grass-top", "grass-top", "grass-top"}));
}

TEST(AutoTile, NeighboursOfTheSameFamilyAndLayerOnly) {
  // Hand-written stone beside the auto cells continues them; metal and stone on another layer
  // do not.
  const LevelData level = ParseLevelText(
      "size 5 3\nlayer 0 ground 0 auto-on 0\nlayer 1 ground 0 auto-on 0\nkey . air\n"
      "key # stone-auto\nkey f stone-fill\nkey m metal-fill\nkey o stone-fill layer 1\n"
      "key S spawn\nkey - none\nback\n.....\n#f#m#\n#####\nfront\nS----\n-----\n-----\n",
      "family.txt");
  EXPECT_EQ(BackNames(level, 1),
            (std::vector<std::string>{"stone-top", "stone-fill", "stone-top-right", "metal-fill",
                                      "stone-top-left"}));
  const LevelData layered = ParseLevelText(
      "size 3 2\nlayer 0 ground 0 auto-on 0\nlayer 1 ground 0 auto-on 0\nkey . air\n"
      "key # stone-auto\nkey o stone-fill layer 1\nkey S spawn\nkey - none\n"
      "back\n...\n#o#\nfront\nS--\n---\n",
      "layer.txt");
  EXPECT_EQ(BackNames(layered, 1),
            (std::vector<std::string>{"stone-top-right", "stone-fill", "stone-top-left"}));
}

TEST(AutoTile, WorksInTheFrontGridWithWideCells) {
  const LevelData level = ParseLevelText(
      "size 3 3\ncell-width 2\nlayer 0 ground 0 auto-on 0\nlayer 1 ground 0 auto-on 1\n"
      "key .. air\nkey ## metal-auto layer 1\nkey S- spawn\nkey -- none\n"
      "back\n......\n......\n......\nfront\nS-----\n--##--\n------\n",
      "wide.txt");
  const TTile* gate = level.frontmap.At(1, 1);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(KindName(gate->idx), "metal-single");
  EXPECT_EQ(gate->layer, 1);
}

}  // namespace
}  // namespace wander
