// SPDX-License-Identifier: MIT
#include "game/pass_events.h"

#include <array>
#include <map>
#include <optional>

namespace wander {
namespace {

// Indexed by the enumerator's value, so the order must match PassEvent.
constexpr std::array<std::string_view, kPassEventCount> kNames = {
    "spawn", "jump",       "spin",      "drop",       "slide",      "land",
    "bump",  "coin",       "life",      "checkpoint", "switch-off", "switch-on",
    "death", "level-done", "game-over", "won",        "new-game"};

}  // namespace

std::string_view PassEventName(PassEvent event) { return kNames[static_cast<std::size_t>(event)]; }

std::vector<PassEvent> PassEvents::List() const {
  std::vector<PassEvent> list;
  for (std::size_t i = 0; i < kPassEventCount; ++i) {
    if (set_.test(i)) list.push_back(static_cast<PassEvent>(i));
  }
  return list;
}

PassEvents HeardEvents(std::span<const NotedEvent> events) {
  PassEvents heard;
  // The figure's moves (jump, spin, drop, slide): only the one it is still making as the pass
  // ends is heard. A jump dropped at once is a drop; a drop that lands at once, a landing; a
  // move ended by a death or the exit, that alone.
  std::optional<PassEvent> move;
  // Each switch of a layer turns it over; only an odd number of them leaves it changed, the
  // way the last one turned it.
  std::map<std::int32_t, std::pair<int, PassEvent>> switched;  // layer -> (count, last)
  for (const NotedEvent& event : events) {
    switch (event.what) {
      case PassEvent::kJump:
      case PassEvent::kSpinJump:
      case PassEvent::kDrop:
      case PassEvent::kSlide: move = event.what; break;
      case PassEvent::kLayerOff:
      case PassEvent::kLayerOn: {
        auto& [count, last] = switched[event.layer];
        ++count;
        last = event.what;
        break;
      }
      case PassEvent::kLanding:
      case PassEvent::kDeath:
      case PassEvent::kLevelDone:
      case PassEvent::kWon:
        if (!event.body) move.reset();
        heard.Add(event.what);
        break;
      default: heard.Add(event.what); break;
    }
  }
  if (move) heard.Add(*move);
  for (const auto& [layer, turns] : switched) {
    if (turns.first % 2 == 1) heard.Add(turns.second);
  }
  return heard;
}

}  // namespace wander
