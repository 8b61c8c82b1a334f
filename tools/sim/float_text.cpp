// SPDX-License-Identifier: MIT
#include "float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace wander::sim {

void AppendShortest(std::string& out, float value) {
#if defined(__cpp_lib_to_chars)
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
#else
  AppendShortestByPrintf(out, value);
#endif
}

void AppendShortestByPrintf(std::string& out, float value) {
  if (std::isnan(value)) {
    out += std::signbit(value) ? "-nan" : "nan";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
    return;
  }
  if (value == 0.0f) {
    out += std::signbit(value) ? "-0" : "0";
    return;
  }
  // The fewest significant digits that read back as the same float; printf rounds them
  // correctly, so they are also the closest such digits.
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  const std::string_view sci(text);
  const bool negative = sci.front() == '-';
  const std::size_t e = sci.find('e');
  std::string mantissa;
  for (const char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') mantissa += c;
  }
  const int exponent = std::atoi(text + e + 1);
  const int length = static_cast<int>(mantissa.size());

  // Built with append throughout: GCC 12 warns falsely (-Wrestrict) on "." + string.
  std::string scientific(1, mantissa.front());
  if (length > 1) scientific.append(1, '.').append(mantissa, 1);
  const int magnitude = std::abs(exponent);
  scientific += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) scientific += '0';
  scientific += std::to_string(magnitude);

  std::string fixed;
  if (exponent < 0) {
    fixed.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(mantissa);
  } else if (length <= exponent + 1) {
    // A whole number in fixed style is written exactly, every digit, not padded with zeros;
    // it has as many digits either way.
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    fixed = whole;
  } else {
    const auto point = static_cast<std::size_t>(exponent + 1);
    fixed.append(mantissa, 0, point).append(1, '.').append(mantissa, point);
  }
  if (negative) out += '-';
  out += fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace wander::sim
