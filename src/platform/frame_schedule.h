// SPDX-License-Identifier: MIT
#pragma once
// The game's 50 passes a second laid over a display's frames (the browser's animation frames):
// how many passes are due at a frame, on a fixed schedule of its own so that the pace is the
// game's and not the display's. Free of any clock: the caller hands in the frame's time.
namespace wander {

class FrameSchedule {
 public:
  // `period_ms` apart; at most `max_catch_up` passes at one frame.
  FrameSchedule(double period_ms, int max_catch_up)
      : period_ms_(period_ms), max_catch_up_(max_catch_up) {}

  // The passes due at a frame shown at `now_ms` (times never go down). The first frame runs one
  // pass at once. A frame that comes late runs the passes it owes, up to the limit; beyond it
  // (a hidden tab, a stalled machine) the owed passes are dropped and the schedule starts
  // afresh, so the game never races to catch up.
  int PassesDue(double now_ms);
  // When the next pass falls due (the first call's time, before it).
  double next_ms() const { return next_ms_; }

 private:
  double period_ms_;
  int max_catch_up_;
  double next_ms_ = 0.0;  // when the next pass falls due
  bool started_ = false;
};

}  // namespace wander
