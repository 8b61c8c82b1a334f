// SPDX-License-Identifier: MIT
#pragma once
// Float to int, cutting toward zero as the game always does. Values beyond the int range (which
// no figure reaches) saturate instead of being undefined.
#include <cstdint>
#include <limits>

namespace wander {

template <typename Real>
inline std::int32_t Trunc(Real value) {
  constexpr Real kLow = static_cast<Real>(std::numeric_limits<std::int32_t>::min());
  constexpr Real kHigh = static_cast<Real>(std::numeric_limits<std::int32_t>::max());
  if (!(value > kLow)) return std::numeric_limits<std::int32_t>::min();  // NaN lands here too
  if (value >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace wander
