// SPDX-License-Identifier: MIT
#include "authoring/level_checks.h"

#include <map>

#include "level/level_file.h"
#include "level/tile_kinds.h"

namespace wander {
namespace {

// Layers that a switch in the front grid can turn off; their scenery may vanish.
std::vector<bool> SwitchableLayers(const LevelData& level) {
  std::vector<bool> switchable(level.layers.size(), false);
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      const TTile* tile = level.frontmap.At(column, row);
      if (tile != nullptr && IsSwitch(tile->idx)) {
        switchable[tile->layer] = true;
      }
    }
  }
  return switchable;
}

// A tile that blocks a figure whatever the switches do: switch blocks and layer blocks stay
// solid with their layer off; other solid scenery only on a layer no switch turns off.
bool AlwaysSolid(const TTile* tile, const std::vector<bool>& switchable) {
  if (tile == nullptr || !IsSolidKind(tile->idx)) return false;
  return ShownWhenOff(tile->idx) || !switchable[tile->layer];
}

std::string Cells(int count) { return count == 1 ? "1 cell" : std::to_string(count) + " cells"; }

struct Tally {
  LevelWarning first;
  int count = 0;
  void Add(bool front, std::int32_t column, std::int32_t row) {
    if (count++ == 0) first = {front, column, row, ""};
  }
};

void OpenBorder(const LevelData& level, const std::vector<bool>& switchable,
                std::vector<LevelWarning>& warnings) {
  auto solid = [&](std::int32_t column, std::int32_t row) {
    return AlwaysSolid(level.backmap.At(column, row), switchable) ||
           AlwaysSolid(level.frontmap.At(column, row), switchable);
  };
  struct Side {
    const char* name;
    const char* how;
    bool column_side;
    std::int32_t at;
  };
  const Side sides[] = {{"left column", "walk out of", true, 0},
                        {"right column", "walk out of", true, level.mapw - 1},
                        {"bottom row", "fall out of", false, level.maph - 1}};
  for (const Side& side : sides) {
    Tally open;
    const std::int32_t length = side.column_side ? level.maph : level.mapw;
    for (std::int32_t i = 0; i < length; ++i) {
      const std::int32_t column = side.column_side ? side.at : i;
      const std::int32_t row = side.column_side ? i : side.at;
      if (!solid(column, row)) open.Add(false, column, row);
    }
    if (open.count == 0) continue;
    open.first.message = std::string("the ") + side.name + " is open here (" + Cells(open.count) +
                         " in all): a figure can " + side.how + " the map";
    warnings.push_back(open.first);
  }
}

// A figure enters 4 pixels right of and 12 below a spawn cell's corner: its outline covers the
// cell's column and the next, from the row above to the row below. A solid cell there holds the
// figure for good: landing lifts it only to the lower row's top pixel, which still counts as
// floor, and a solid cell above or beside it stops every step.
void SpawnInGround(const LevelData& level, std::vector<LevelWarning>& warnings) {
  auto solid = [&](std::int32_t column, std::int32_t row) {
    const TTile* back = level.backmap.At(column, row);
    const TTile* front = level.frontmap.At(column, row);
    return (back != nullptr && IsSolidKind(back->idx)) ||
           (front != nullptr && IsSolidKind(front->idx));
  };
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      const TTile* tile = level.frontmap.At(column, row);
      if (tile == nullptr ||
          (RoleOf(tile->idx) != Role::kSpawn && RoleOf(tile->idx) != Role::kCheckpoint))
        continue;
      bool blocked = false;
      for (std::int32_t r = row - 1; r <= row + 1; ++r) {
        blocked = blocked || solid(column, r) || solid(column + 1, r);
      }
      if (blocked) {
        warnings.push_back({true, column, row,
                            "a figure spawned at this " + KindName(tile->idx) +
                                " overlaps solid cells and sticks: keep its column and the next "
                                "free from the row above it to the row below"});
      }
    }
  }
}

}  // namespace

std::vector<LevelWarning> FindPlayWarnings(const LevelData& level) {
  std::vector<LevelWarning> warnings;
  OpenBorder(level, SwitchableLayers(level), warnings);
  SpawnInGround(level, warnings);

  Tally undrawn, exits, base_switches;
  std::map<std::int32_t, Tally> back_only;
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      const TTile* back = level.backmap.At(column, row);
      if (back->idx > kLastDrawnKind) undrawn.Add(false, column, row);
      if (ActsOnlyInFront(back->idx)) back_only[back->idx].Add(false, column, row);
      const TTile* front = level.frontmap.At(column, row);
      if (front != nullptr && front->idx > kLastDrawnKind) undrawn.Add(true, column, row);
      if (front != nullptr && RoleOf(front->idx) == Role::kExit) exits.Add(true, column, row);
      if (front != nullptr && IsSwitch(front->idx) && front->layer == 0) {
        base_switches.Add(true, column, row);
      }
    }
  }
  if (exits.count == 0) {
    warnings.push_back({true, 0, 0, "the level has no exit: no figure can ever finish it"});
  }
  if (base_switches.count > 0) {
    base_switches.first.message =
        "a switch on layer 0 turns off layer 0, where the level's ground and all its other "
        "layer-0 tiles lie, and the effect sprites with them: put the switch and what it opens "
        "on a layer of their own (" +
        Cells(base_switches.count) + " in all)";
    warnings.push_back(base_switches.first);
  }
  if (undrawn.count > 0) {
    undrawn.first.message = "kinds above " + std::to_string(kLastDrawnKind) + " draw as cell 0 (" +
                            Cells(undrawn.count) + " in all)";
    warnings.push_back(undrawn.first);
  }
  for (auto& [kind, tally] : back_only) {
    tally.first.message = "a " + KindName(kind) + " in the back grid is drawn but never found, " +
                          "collected or felt: only front tiles act (" + Cells(tally.count) +
                          " in all)";
    warnings.push_back(tally.first);
  }
  return warnings;
}

}  // namespace wander
