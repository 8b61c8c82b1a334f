// SPDX-License-Identifier: MIT
#pragma once
// What a pass's events sound like: the rules note what they did in the world's event list
// (level/event_log.h); this maps the list of one pass to the sounds it starts, each at most
// once. Nothing here reads the rest of the world, and nothing is written back.
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "level/event_log.h"
#include "world.h"

namespace wander {

// The event's name, which is also its sound's file name: "coin", "spin", "switch-off", ...
std::string_view PassEventName(PassEvent event);

// The sounds of one pass, each at most once: two coins in one pass are one coin sound.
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

// The sounds of a pass's events. Of the figure's moves only the last is heard, and none that a
// landing, a death or the exit ended within the pass. A layer switched off and back on within
// the pass (or on and off again: a body lying on its switch presses it the moment it comes
// back) is heard not at all.
PassEvents HeardEvents(std::span<const NotedEvent> events);
// The sounds of the pass that ran the world's tick `tick` (its tick as the pass began).
inline PassEvents HeardEvents(const World& world, std::int32_t tick) {
  return HeardEvents(world.events.Of(tick));
}

}  // namespace wander
