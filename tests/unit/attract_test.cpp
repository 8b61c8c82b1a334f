// SPDX-License-Identifier: MIT
// The attract mode behind the title: the levels that have a shipped solution, one after another,
// each played to its exit; a solution that cannot be read is told once and left out.
#include <gtest/gtest.h>

#include "game/attract.h"
#include "play_game_dir.h"
#include "render_fixture.h"

namespace wander {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(Attract, PlaysTheSolvedLevelsInTurnToTheirExits) {
  auto store = test::FixtureStore(
      {{"01-a.dat", "coins.txt"}, {"02-b.dat", "coins.txt"}, {"03-c.dat", "coins.txt"}});
  store->Put("solutions/01-a.solution", Bytes("0 R\n"));
  store->Put("solutions/02-b.solution", Bytes("0 Q\n"));  // no such key
  store->Put("solutions/03-c.solution", Bytes("0 R\n"));
  std::vector<std::string> warnings;
  Attract attract(store, test::FixtureCells(),
                  [&](const std::string& w) { warnings.push_back(w); });
  ASSERT_EQ(attract.levels(), 2u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("02-b.solution"), std::string::npos) << warnings[0];
  std::vector<std::int32_t> shown;
  for (int pass = 0; pass < 3000 && shown.size() < 3; ++pass) {
    attract.Pass();
    if (shown.empty() || shown.back() != attract.level()) shown.push_back(attract.level());
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 3, 1}));
}

}  // namespace
}  // namespace wander
