// SPDX-License-Identifier: MIT
// The table of tile kinds asked by meaning must give what the rules say of drawn cells: which
// cells block, which are coins, lives, the exit, hazards and switches, and for which side.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "level/tile.h"
#include "level/tile_kinds.h"

namespace wander {
namespace {

// Both ends belong to the range.
bool In(std::int32_t cell, std::int32_t low, std::int32_t high) {
  return cell >= low && cell <= high;
}

// What a drawn cell does, as the rules state it in cells.
struct CellMeaning {
  Role role = Role::kNothing;
  Side side = Side::kNone;
};
// States the rules a second time, by cell number instead of by kind, so that the kind table is
// checked against something independent of it. Any other cell, including the -1 of a tile that
// shows nothing, has no effect.
std::optional<CellMeaning> ActingCell(std::int32_t cell) {
  if (In(cell, 128, 131)) return CellMeaning{Role::kCoin};
  if (In(cell, 136, 139)) return CellMeaning{Role::kLife};
  // Cell 143, the checkpoint's look when its vis is 0, is left out because it does not act.
  if (cell == 142) return CellMeaning{Role::kCheckpoint};
  if (In(cell, 92, 95)) return CellMeaning{Role::kExit};
  if (In(cell, 144, 147)) return CellMeaning{Role::kHazard, Side::kFloor};
  if (In(cell, 148, 151)) return CellMeaning{Role::kHazard, Side::kLeft};
  if (In(cell, 152, 155)) return CellMeaning{Role::kHazard, Side::kRight};
  if (In(cell, 156, 159)) return CellMeaning{Role::kHazard, Side::kCeiling};
  // Only the even cells act; the odd cell after each is the same switch on a layer that is off.
  if (cell == 160) return CellMeaning{Role::kSwitch, Side::kFloor};
  if (cell == 162) return CellMeaning{Role::kSwitch, Side::kLeft};
  if (cell == 164) return CellMeaning{Role::kSwitch, Side::kRight};
  if (cell == 166) return CellMeaning{Role::kSwitch, Side::kCeiling};
  if (cell == 168) return CellMeaning{Role::kSwitch, Side::kAny};
  return std::nullopt;
}

// Tries each kind with both layer states, both visibilities and four ticks, 4096 combinations, and
// compares what the kind's role says with what the drawn cell says.
TEST(TileKinds, MeaningsMatchTheDrawnCells) {
  for (std::int32_t kind = 0; kind < 256; ++kind) {
    for (std::int32_t on : {0, 1}) {
      for (std::int32_t vis : {0, 1}) {
        // At 5 ticks a cell these are animation steps 0, 1, 2 and 200; by the last, every
        // play-once kind has finished and shows nothing.
        for (std::int32_t tick : {0, 7, 14, 1000}) {
          auto layer = std::make_shared<TLayer>();
          layer->on = on;
          TTile tile;
          tile.Set(kind, 0, 0);
          // This has to follow Set, which makes the tile visible again.
          tile.vis = static_cast<std::uint8_t>(vis);
          const std::int32_t cell = tile.GetFrame(*layer, tick);
          const auto at = testing::Message() << "kind " << kind << " on " << on << " vis " << vis
                                             << " tick " << tick << " cell " << cell;
          // Blocking depends on the drawn cell alone. Kind 33 shows 168 on a layer that is on and
          // 169 on one that is off: both block, but only 168 acts as a switch.
          EXPECT_EQ(tile.Blocks(*layer, tick), In(cell, 168, 239)) << at;

          // The tile effects act by role on a drawn tile; a checkpoint only while not the
          // active one, a switch only while its layer is on.
          const TileKind& k = KindOf(kind);
          // A cell below 0 means nothing is drawn, so a hidden coin or a finished animation has no
          // effect whatever its role.
          const bool acts = cell >= 0 && (k.role == Role::kCoin || k.role == Role::kLife ||
                                          k.role == Role::kExit || k.role == Role::kHazard ||
                                          (k.role == Role::kCheckpoint && vis != 0) ||
                                          (k.role == Role::kSwitch && on != 0));
          const auto expected = ActingCell(cell);
          // Has to stop the test on a mismatch, since `expected` is dereferenced below whenever
          // `acts` is true.
          ASSERT_EQ(acts, expected.has_value()) << at;
          if (acts) {
            EXPECT_EQ(k.role, expected->role) << at;
            EXPECT_EQ(k.side, expected->side) << at;
          }
        }
      }
    }
  }
}

TEST(TileKinds, EveryKindsNameReadsBackAsTheKind) {
  for (std::int32_t kind = 0; kind < 256; ++kind) {
    EXPECT_EQ(KindFromName(KindName(kind)), kind) << KindName(kind);
  }
  const std::pair<std::int32_t, const char*> names[] = {{0, "spawn"},
                                                        {13, "spike-up"},
                                                        {14, "spike-up-2"},
                                                        {17, "spike-right"},
                                                        {28, "spike-down-4"},
                                                        {38, "layer-block-5"},
                                                        {39, "grass-top-left"},
                                                        {66, "stone-inner-bottom-right"},
                                                        {73, "brick-fill"},
                                                        {98, "metal-single"},
                                                        {99, "air"},
                                                        {100, "grass-tuft"},
                                                        {106, "vine"},
                                                        {114, "backdrop-rock"},
                                                        {115, "115"}};
  for (const auto& [kind, name] : names) EXPECT_EQ(KindName(kind), name);
  // The numbered names still read, as older level texts use them.
  EXPECT_EQ(KindFromName("solid-28"), 66);
  EXPECT_EQ(KindFromName("deco-8"), 106);
  // So do the spikes' names from before they were named by where they point.
  EXPECT_EQ(KindFromName("hazard-floor-1"), 13);
  EXPECT_EQ(KindFromName("spike-up-1"), 13);
  EXPECT_EQ(KindFromName("hazard-right-wall-2"), 22);
  EXPECT_EQ(KindFromName("hazard-ceiling-4"), 28);
  for (const char* bad : {"solid-0", "solid-61", "solid-07", "hazard-floor-5", "spike-up-5",
                          "deco-17", "layer-block-", "spawn-1", "coin2"}) {
    EXPECT_EQ(KindFromName(bad), std::nullopt) << bad;
  }
}

TEST(TileKinds, EffectsFaceTheFiguresWay) {
  // The second argument is the facing: 0 picks the left kind, 1 the right.
  EXPECT_EQ(KindName(EffectKind(Role::kPuff, 0)), "puff-left");
  EXPECT_EQ(KindName(EffectKind(Role::kPuff, 1)), "puff-right");
  EXPECT_EQ(KindName(EffectKind(Role::kLanding, 1)), "land-right");
  EXPECT_EQ(KindName(EffectKind(Role::kBump, 0)), "bump-left");
}

}  // namespace
}  // namespace wander
