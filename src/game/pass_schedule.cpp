// SPDX-License-Identifier: MIT
#include "game/pass_schedule.h"

#include "platform/tick_schedule.h"

namespace wander {

// Drives the App by two clocks, a loop that waits for each due time and a frame call that runs the
// passes owed, both stopping once Pass returns false.
void RunOnTimer(App& app, Platform& platform) {
  std::uint64_t due = platform.NowNs() + kPassNs;
  while (app.Pass()) {
    platform.WaitUntilNs(due);
    due = NextTick(due, platform.NowNs(), kPassNs);
  }
}

bool FramePacer::Frame(double now_ms, const std::function<void()>& after_pass) {
  const int due = schedule_.PassesDue(now_ms);
  for (int i = 0; i < due; ++i) {
    if (!app_.Pass()) return false;
    if (after_pass) after_pass();
  }
  return true;
}

}  // namespace wander
