// SPDX-License-Identifier: MIT
#pragma once
// What a pass did that a player should hear: read from the world before and after the pass,
// never written back. Sound hangs off this list; play does not.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "player/player.h"
#include "world.h"

namespace wander {

enum class PassEvent : std::uint8_t {
  kSpawn,
  kJump,
  kSpinJump,
  kDrop,
  kSlide,
  kLanding,
  kWallBump,
  kCoin,
  kExtraLife,  // picked up, or 100 coins
  kCheckpoint,
  kLayerOff,
  kLayerOn,
  kDeath,
  kLevelDone,
  kGameOver,
  kWon,
  kNewGame,
};
inline constexpr std::size_t kPassEventCount = 17;

// The event's name, which is also its sound's file name: "coin", "spin", "switch-off", ...
std::string_view PassEventName(PassEvent event);

// The events of one pass, each at most once: two coins in one pass are one coin sound.
class PassEvents {
 public:
  void Add(PassEvent event) { set_.set(static_cast<std::size_t>(event)); }
  bool Has(PassEvent event) const { return set_.test(static_cast<std::size_t>(event)); }
  bool empty() const { return set_.none(); }
  // In the order of the enumeration.
  std::vector<PassEvent> List() const;

 private:
  std::bitset<kPassEventCount> set_;
};

// What the events are read against: the world as the pass began and as its update began.
struct PassBefore {
  std::int32_t pass_state = kWaiting;  // gamestate as the pass began, before any load
  std::int32_t gamestate = kWaiting;   // the rest as the update began
  std::int32_t coins = 0;
  std::uint64_t spritesmade = 0;
  std::size_t figures = 0;
  std::shared_ptr<const TPlayer> figure;  // the controlled one, to read its state afterwards
  std::int32_t action = kWalking;
  std::vector<std::int32_t> layers_on;
  std::vector<const TTile*> checkpoints_near;  // unreached checkpoints around the figure
};

// Fills a PassBefore at the two moments of a pass, and reads the events at its end. Keeps no
// reference into the world but the controlled figure, which the world's figure list holds too.
class PassWatch {
 public:
  void PassStarts(const World& world);
  // Right before Engine::Update, after any level load (RunPass's before_update).
  void BeforeUpdate(const World& world);
  PassEvents PassEnded(const World& world) const;

  const PassBefore& before() const { return before_; }

 private:
  PassBefore before_;
};

PassEvents ReadPassEvents(const PassBefore& before, const World& after);

}  // namespace wander
