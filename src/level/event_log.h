// SPDX-License-Identifier: MIT
#pragma once
// What the rules did in a tick that a player should hear, noted by each rule where it acts (a
// coin taken, a landing, a death, a switch), as the front tiles' vis changes are. Sound hangs
// off this list; play never reads it.
#include <cstdint>
#include <span>
#include <vector>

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

struct NotedEvent {
  PassEvent what = PassEvent::kSpawn;
  std::int32_t layer = -1;  // the layer a switch turned off or a timer on, else -1
  bool body = false;        // a landing of a dying figure's body, not of the figure in play
};

// The events of one tick, in the order they happened; the same event may come more than once
// (two coins). A tick's first event drops the last tick's, so the list never grows with play.
class EventLog {
 public:
  void Add(std::int32_t tick, const NotedEvent& event) {
    if (tick != tick_) {
      events_.clear();
      tick_ = tick;
    }
    events_.push_back(event);
  }
  // The events of `tick`: none when no rule acted in it.
  std::span<const NotedEvent> Of(std::int32_t tick) const {
    if (tick != tick_) return {};
    return events_;
  }

 private:
  std::int32_t tick_ = 0;
  std::vector<NotedEvent> events_;
};

}  // namespace wander
