// SPDX-License-Identifier: MIT
#pragma once
// When the App's passes run: 50 a second, each pass one tick of 20 ms of the game's time.
#include <cstdint>
#include <functional>

#include "game/app.h"
#include "platform/frame_schedule.h"
#include "platform/platform.h"

namespace wander {

inline constexpr int kPassesPerSecond = 50;
inline constexpr double kPassMs = 1000.0 / kPassesPerSecond;
inline constexpr std::uint64_t kPassNs = 1'000'000'000 / kPassesPerSecond;

// The desktop: one pass, then a wait for the next tick of the platform's clock, until the App
// ends. A pass that runs late makes up no missed tick: the game slows down rather than running
// passes back to back.
void RunOnTimer(App& app, Platform& platform);

// The page: the browser's timers call at the passes' due times, and each call runs the passes
// that fell due since the last on the game's own 20 ms schedule. A late call catches up a few
// passes (kMaxCatchUp); after a longer gap (a hidden tab) the owed passes are dropped and the
// game goes on where it stood instead of racing.
class FramePacer {
 public:
  static constexpr int kMaxCatchUp = 4;
  explicit FramePacer(App& app) : app_(app) {}
  // The passes due at a frame shown at `now_ms`, each followed by `after_pass`; false once the
  // App has ended.
  bool Frame(double now_ms, const std::function<void()>& after_pass = {});
  // When the next pass falls due, on the same clock.
  double next_due_ms() const { return schedule_.next_ms(); }

 private:
  App& app_;
  FrameSchedule schedule_{kPassMs, kMaxCatchUp};
};

}  // namespace wander
