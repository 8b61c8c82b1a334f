// SPDX-License-Identifier: MIT
#include "sound/decimal.h"

#include <cstdint>

namespace wander::sound {

// Gathers all digits into one integer while counting those after the point, then divides once, so
// "0.25" becomes 25 / 100.
std::optional<double> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  std::int64_t digits = 0;
  int count = 0;
  int decimals = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // Leading zeros count too. Fifteen digits stay below 2^53, so the conversion to double is
    // exact.
    if (++count > 15) return std::nullopt;
    digits = digits * 10 + (c - '0');
    if (point) ++decimals;
  }
  if (count == 0) return std::nullopt;
  double scale = 1.0;
  for (int i = 0; i < decimals; ++i) scale *= 10.0;  // exact up to 10^22
  const double value = static_cast<double>(digits) / scale;
  return negative ? -value : value;
}

}  // namespace wander::sound
