// SPDX-License-Identifier: MIT
#include "platform/frame_schedule.h"

namespace wander {

int FrameSchedule::PassesDue(double now_ms) {
  if (!started_) {
    started_ = true;
    next_ms_ = now_ms;
  }
  int due = 0;
  // Due times advance by whole periods from where they stood, never from the frame's time, so
  // that frames of any rate give exactly one pass a period on the average.
  while (now_ms >= next_ms_ && due < max_catch_up_) {
    ++due;
    next_ms_ += period_ms_;
  }
  if (now_ms >= next_ms_) next_ms_ = now_ms + period_ms_;
  return due;
}

}  // namespace wander
