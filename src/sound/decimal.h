// SPDX-License-Identifier: MIT
#pragma once
// Decimal numbers as the sound and song sources write them ("440", "0.25", "-3"), read the
// same on every machine and in every standard library (the page's has no floating-point
// std::from_chars): the digits as a whole number, divided once by a power of ten, which is
// the correctly rounded double for up to 15 significant digits.
#include <optional>
#include <string_view>

namespace wander::sound {

// The value of `text`, or nothing when it is not [-]digits[.digits] with 1..15 digits.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace wander::sound
