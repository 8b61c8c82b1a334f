// SPDX-License-Identifier: MIT
#include "game/pass_events.h"

#include <algorithm>
#include <cmath>

#include "level/tile_kinds.h"

namespace wander {
namespace {

// The effect sprites that tell what the movement and the pick-ups did.
constexpr std::int32_t kLandingLeft = 4, kLandingRight = 5;
constexpr std::int32_t kWallBumpLeft = 6, kWallBumpRight = 7;
constexpr std::int32_t kCoinSparkle = 9;
constexpr std::int32_t kLifeSparkle = 11;
constexpr std::int32_t kCoinsForLife = 100;

// Cells this far around a figure cover every point it can touch within one tick.
constexpr std::int32_t kNearColumns = 3;
constexpr std::int32_t kNearRowsAbove = 4;
constexpr std::int32_t kNearRowsBelow = 2;

constexpr std::array<std::string_view, kPassEventCount> kNames = {
    "spawn", "jump",       "spin",      "drop",       "slide",      "land",
    "bump",  "coin",       "life",      "checkpoint", "switch-off", "switch-on",
    "death", "level-done", "game-over", "won",        "new-game"};

// The cell of a level pixel, clamped to just outside the grid for figures far away.
std::int32_t CellOf(float pixel, std::int32_t cells) {
  const double cell = std::floor(static_cast<double>(pixel) / 8.0);
  if (!(cell >= -1.0)) return -1;  // NaN too
  return static_cast<std::int32_t>(std::min(cell, static_cast<double>(cells)));
}

void CollectCheckpointsNear(const World& world, const TPlayer& figure,
                            std::vector<const TTile*>& out) {
  const std::int32_t column = CellOf(figure.x, world.frontmap.width());
  const std::int32_t row = CellOf(figure.y, world.frontmap.height());
  for (std::int32_t j = row - kNearRowsAbove; j <= row + kNearRowsBelow; ++j) {
    for (std::int32_t i = column - kNearColumns; i <= column + kNearColumns; ++i) {
      const TTile* tile = world.frontmap.At(i, j);
      if (tile != nullptr && tile->idx == kKindCheckpoint && tile->vis != 0) out.push_back(tile);
    }
  }
}

void ReadSprites(const PassBefore& before, const World& after, PassEvents& events) {
  const std::uint64_t made = after.spritesmade - before.spritesmade;
  const std::size_t count = static_cast<std::size_t>(
      std::min<std::uint64_t>(made, static_cast<std::uint64_t>(after.sprites.size())));
  std::int32_t coins = 0;
  for (std::size_t i = after.sprites.size() - count; i < after.sprites.size(); ++i) {
    switch (after.sprites[i].tile.idx) {
      case kLandingLeft:
      case kLandingRight: events.Add(PassEvent::kLanding); break;
      case kWallBumpLeft:
      case kWallBumpRight: events.Add(PassEvent::kWallBump); break;
      case kCoinSparkle:
        events.Add(PassEvent::kCoin);
        ++coins;
        break;
      case kLifeSparkle: events.Add(PassEvent::kExtraLife); break;
      default: break;  // dust of steps and slides: the key's own sound covers it
    }
  }
  // The hundredth coin turns into a life.
  if (coins > 0 && before.coins >= 0 && before.coins < kCoinsForLife &&
      before.coins + coins >= kCoinsForLife) {
    events.Add(PassEvent::kExtraLife);
  }
}

void ReadFigure(const PassBefore& before, PassEvents& events) {
  if (!before.figure) return;
  const TPlayer& f = *before.figure;
  if (f.action == before.action) return;
  switch (f.action) {
    case kAirborne:
      // Walking to airborne is a jump when it went up (or hit its head at once); a figure
      // walking off a ledge falls.
      if (before.action == kWalking && (f.vy < 0.0f || f.touching[kTouchUp] != 0)) {
        events.Add(PassEvent::kJump);
      }
      break;
    case kSpinJump: events.Add(PassEvent::kSpinJump); break;
    case kDrop: events.Add(PassEvent::kDrop); break;
    case kSlide: events.Add(PassEvent::kSlide); break;
    case kDying: events.Add(PassEvent::kDeath); break;
    default: break;
  }
}

void ReadLayers(const PassBefore& before, const World& after, PassEvents& events) {
  const std::size_t n = std::min(before.layers_on.size(), after.layers.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!after.layers[i]) continue;
    const bool was_on = before.layers_on[i] != 0;
    const bool is_on = after.layers[i]->on != 0;
    if (was_on && !is_on) events.Add(PassEvent::kLayerOff);
    if (!was_on && is_on) events.Add(PassEvent::kLayerOn);
  }
}

}  // namespace

std::string_view PassEventName(PassEvent event) { return kNames[static_cast<std::size_t>(event)]; }

std::vector<PassEvent> PassEvents::List() const {
  std::vector<PassEvent> list;
  for (std::size_t i = 0; i < kPassEventCount; ++i) {
    if (set_.test(i)) list.push_back(static_cast<PassEvent>(i));
  }
  return list;
}

void PassWatch::PassStarts(const World& world) { before_.pass_state = world.gamestate; }

void PassWatch::BeforeUpdate(const World& world) {
  before_.gamestate = world.gamestate;
  before_.coins = world.coins;
  before_.spritesmade = world.spritesmade;
  before_.figures = world.players.size();
  before_.figure = world.player;
  before_.action = world.player ? world.player->action : kWalking;
  before_.layers_on.clear();
  for (const auto& layer : world.layers) before_.layers_on.push_back(layer ? layer->on : 1);
  before_.checkpoints_near.clear();
  if (world.player) CollectCheckpointsNear(world, *world.player, before_.checkpoints_near);
}

PassEvents PassWatch::PassEnded(const World& world) const { return ReadPassEvents(before_, world); }

PassEvents ReadPassEvents(const PassBefore& before, const World& after) {
  PassEvents events;
  if (before.pass_state == kNewGame) events.Add(PassEvent::kNewGame);
  if (after.players.size() > before.figures) events.Add(PassEvent::kSpawn);
  ReadFigure(before, events);
  ReadSprites(before, after, events);
  ReadLayers(before, after, events);
  for (const TTile* tile : before.checkpoints_near) {
    if (tile->vis == 0) events.Add(PassEvent::kCheckpoint);
  }
  if (after.gamestate != before.gamestate) {
    if (after.gamestate == kLevelDone) events.Add(PassEvent::kLevelDone);
    if (after.gamestate == kGameOver) events.Add(PassEvent::kGameOver);
    if (after.gamestate == kWon) events.Add(PassEvent::kWon);
  }
  return events;
}

}  // namespace wander
