// SPDX-License-Identifier: MIT
#pragma once
// SDL's steady clock in nanoseconds, and a wait for it.
#include <cstdint>

namespace wander {

class SdlClock {
 public:
  // Needs a started SdlVideo.
  SdlClock();
  std::uint64_t NowNs() const;
  // Returns once the clock reads `when`, at once if it already does; sleeps meanwhile.
  void WaitUntilNs(std::uint64_t when) const;

 private:
  std::uint64_t frequency_;  // performance-counter units a second
};

}  // namespace wander
