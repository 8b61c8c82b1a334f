// SPDX-License-Identifier: MIT
#pragma once
// The art's colours: one character per colour, read from the palette file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text_lines.h"

namespace wander::art {

// One colour: straight RGBA.
using Rgba = std::array<std::uint8_t, 4>;

struct Colour {
  char key = 0;
  Rgba rgba{};
  std::string name;
};

class Palette {
 public:
  // The most colours one palette may hold (the clear pixel '.' is not counted).
  static constexpr std::size_t kMaxColours = 32;

  // Lines "K #rrggbb name", one colour each; '#' comments and blank lines are skipped.
  // Throws wander::Error at the line and column of the first fault.
  static Palette Parse(const TextFile& file);

  bool Has(char key) const;
  // The colour of a grid character; '.' is clear (0, 0, 0, 0). The key must be known.
  Rgba Of(char key) const;
  const std::vector<Colour>& colours() const { return colours_; }

 private:
  std::vector<Colour> colours_;
  std::array<int, 128> index_{};  // colour position + 1 by character, 0 for none
};

}  // namespace wander::art
