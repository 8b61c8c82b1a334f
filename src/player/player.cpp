// SPDX-License-Identifier: MIT
// The figure's life: creation, dying, and the tick of every figure.
#include "player/player.h"

#include "player/tuning.h"
#include "world.h"

namespace wander {

std::shared_ptr<TPlayer> TPlayer::Create(World& world, std::int32_t x, std::int32_t y,
                                         std::int32_t d) {
  auto figure = std::make_shared<TPlayer>();
  figure->x = static_cast<float>(x);
  figure->y = static_cast<float>(y);
  figure->vx = static_cast<float>(d);
  figure->dir = d > 0 ? 1 : 0;
  world.players.push_back(figure);
  return figure;
}

int TPlayer::Update(World& world) {
  // By index: a figure's step never adds or removes figures, but a reference would not survive
  // it if one day it did.
  for (std::size_t i = 0; i < world.players.size(); ++i) {
    if (const std::shared_ptr<TPlayer> figure = world.players[i]) figure->UpdateOne(world);
  }
  return 0;
}

int TPlayer::Die(World& world) {
  action = kDying;
  vy = vy - tuning::kDeathHop;
  touching[kTouchDown] = 0;  // so that this tick's landing does not fire
  world.player = nullptr;    // the body stays in world.players
  world.lives = WrapAdd(world.lives, -1);
  world.spawntime = WrapAdd(world.tick, tuning::kRespawnDelay);
  world.gamestate = world.lives > 0 ? kWaiting : kGameOver;
  AddEvent(world, PassEvent::kDeath);
  if (world.gamestate == kGameOver) AddEvent(world, PassEvent::kGameOver);
  return 0;
}

}  // namespace wander
