// SPDX-License-Identifier: MIT
#include "platform/font.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "platform/canvas.h"

namespace wander {
namespace {

using font::Glyph;
using font::GlyphOf;

// The first and last rows of a glyph that hold pixels, or {-1, -1} for a blank glyph.
std::pair<int, int> InkRows(const Glyph& glyph) {
  int first = -1, last = -1;
  for (int row = 0; row < font::kCellHeight; ++row) {
    // Blank rows are skipped, so a glyph without pixels leaves both values at -1.
    if (glyph[static_cast<std::size_t>(row)] == 0) continue;
    if (first < 0) first = row;
    last = row;
  }
  return {first, last};
}

bool IsCapitalOrDigit(unsigned code) {
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

TEST(Font, GlyphsKeepToTheirRows) {
  for (unsigned code = font::kFirstCode; code <= font::kLastCode; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const Glyph* glyph = GlyphOf(code);
    // Stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(glyph, nullptr);
    const auto [first, last] = InkRows(*glyph);
    if (code == ' ') {
      EXPECT_EQ(first, -1) << "space is blank";
      // A blank glyph has no first row and would fail the check below.
      continue;
    }
    ASSERT_GE(first, 0) << "every printable glyph has pixels";
    EXPECT_GE(first, 1);
    EXPECT_LE(last, 12);
    if (IsCapitalOrDigit(code)) {
      EXPECT_GE(first, 2);
      EXPECT_LE(last, 10);
    }
  }
}

TEST(Font, LowercaseSharesOneXHeightAndDescendersGoBelow) {
  for (const char c : std::string("acemnorsuvwxz")) EXPECT_EQ(InkRows(*GlyphOf(c)).first, 5) << c;
  // Row 10 is also the lowest row that capitals and digits may use, so all of these stand on one
  // baseline.
  for (const char c : std::string("abcdefhiklmnorstuvwxz"))
    EXPECT_EQ(InkRows(*GlyphOf(c)).second, 10) << c;
  for (const char c : std::string("gjpqy")) EXPECT_GE(InkRows(*GlyphOf(c)).second, 11) << c;
}

TEST(Font, NoTwoLettersOrDigitsLookAlike) {
  std::map<Glyph, char> seen;
  for (unsigned code = font::kFirstCode; code <= font::kLastCode; ++code) {
    const char c = static_cast<char>(code);
    if (!std::isalnum(static_cast<unsigned char>(c))) continue;
    // emplace keeps the entry already there, so on a clash it->second is the earlier character
    // with the same bits.
    const auto [it, inserted] = seen.emplace(*GlyphOf(code), c);
    EXPECT_TRUE(inserted) << "'" << c << "' looks like '" << it->second << "'";
  }
}

TEST(Font, CodesOutside32To127HaveNoGlyphAndTakeNoRoom) {
  for (const unsigned code : {0u, 10u, 31u, 128u, 200u, 255u, 1000u})
    EXPECT_EQ(GlyphOf(code), nullptr) << code;
  // Nine characters at 8 pixels each.
  EXPECT_EQ(font::TextWidth("Level: 12"), 72);
  // Only A and B count, 2 * 8 = 16. The literal is split because B is a hex digit and would
  // otherwise join the \xff escape.
  EXPECT_EQ(font::TextWidth("A\x01\n\x80\xff"
                            "B"),
            16);
  EXPECT_EQ(font::TextWidth(""), 0);

  Canvas plain, mixed;
  plain.DrawString("AB", 3, 4);
  // The length of 7 is given because the text ends in a zero byte, which a plain C string would
  // lose.
  mixed.DrawString(std::string("\tA\x1f\x80\xe9"
                               "B\0",
                               7),
                   3, 4);
  EXPECT_EQ(std::memcmp(plain.pixels(), mixed.pixels(), Canvas::kWidth * Canvas::kHeight * 4), 0);
}

// The glyph bits, placed at the rounded position after the origin and clipped, in the draw
// colour, and nothing else.
TEST(Font, DrawStringPutsGlyphsAtTheRoundedPositionInTheDrawColour) {
  struct Case {
    float x, y;
  };
  const std::string text = "Ag/";
  for (const Case at :
       {Case{10.4f, 20.6f}, Case{-5.0f, -3.0f}, Case{190.0f, 140.0f}, Case{-30, 0}}) {
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    Canvas canvas;
    canvas.SetDrawOrigin(1, 2);
    canvas.SetDrawColor(10, 200, 30);
    canvas.DrawString(text, at.x, at.y);
    // floor, not a bare cast, which would round negatives towards zero: x = -5 gives -3.5 and so
    // -4, where a cast gives -3. For x = 10.4 it gives 11.
    const int left = static_cast<int>(std::floor(at.x + 1 + 0.5));
    const int top = static_cast<int>(std::floor(at.y + 2 + 0.5));
    int lit = 0;
    for (int y = 0; y < Canvas::kHeight; ++y) {
      for (int x = 0; x < Canvas::kWidth; ++x) {
        const int col = x - left, row = y - top;
        bool ink = false;
        // Must come before the indexing below: it keeps col / kAdvance within the three characters
        // and row within the glyph.
        if (col >= 0 && col < font::kAdvance * 3 && row >= 0 && row < font::kCellHeight) {
          const Glyph& glyph = *GlyphOf(static_cast<unsigned char>(text[col / font::kAdvance]));
          // The highest bit is the leftmost pixel: col 9 is column 1 of the second glyph, mask
          // 0x40.
          ink = (glyph[row] & (0x80u >> (col % font::kAdvance))) != 0;
        }
        const std::uint8_t* p = canvas.pixels() + (y * Canvas::kWidth + x) * 4;
        const bool green = p[0] == 10 && p[1] == 200 && p[2] == 30;
        ASSERT_EQ(green, ink) << "at " << x << "," << y;
        // The check above only rules out the draw colour; a pixel without ink must be black too.
        if (!ink) {
          ASSERT_EQ(p[0] | p[1] | p[2], 0) << "at " << x << "," << y;
        }
        lit += ink;
      }
    }
    // The text is 24 pixels wide, so at x = -30 it lies wholly off the left edge and nothing need
    // be lit.
    if (at.x > -24) {
      EXPECT_GT(lit, 0);
    }
  }
}

}  // namespace
}  // namespace wander
