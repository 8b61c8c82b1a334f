// SPDX-License-Identifier: MIT
#pragma once
// The game's built-in pixel font: codes 32..127 in 8x16 cells, one pixel row a byte.
#include <array>
#include <cstdint>
#include <string_view>

namespace wander::font {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kAdvance = 8;
constexpr unsigned kFirstCode = 32;
constexpr unsigned kLastCode = 127;

// A glyph's rows from the top of its cell; bit 7 of a row is its leftmost pixel. Glyph pixels
// lie in rows 1..12; capitals and digits in rows 2..10, descenders in 11..12.
using Glyph = std::array<std::uint8_t, kCellHeight>;

// The glyph of a code, or null for codes without one (below 32, above 127).
const Glyph* GlyphOf(unsigned code);

// The width in pixels that DrawString gives `text`: kAdvance for every byte with a glyph.
int TextWidth(std::string_view text);

}  // namespace wander::font
