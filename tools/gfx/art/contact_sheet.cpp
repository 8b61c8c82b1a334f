// SPDX-License-Identifier: MIT
#include "contact_sheet.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "layout.h"

namespace wander::art {
namespace {

// Lays out one tall picture from the finished atlas: numbered figure cells first, then tile cells,
// then an assembled sample of each terrain family. DrawContactSheet works out the full size before
// it creates the Sheet, then moves `y` down past each block as it is drawn. The heights summed
// beforehand must match those moves, because Sheet cuts off whatever falls outside instead of
// growing. Labels, frames and cells all reach the pixels through Sheet::Fill.
constexpr int kScale = 4;       // cells are shown as the window shows them
constexpr int kLabelScale = 2;  // the tiny digits at twice their size
constexpr int kMargin = 12;

// A 3x5 digit font of our own, so the sheet needs nothing but the sources.
constexpr std::array<std::array<const char*, 5>, 10> kDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

// An opaque black canvas that owns its picture until Take hands it over.
class Sheet {
 public:
  Sheet(int width, int height) {
    picture_.width = width;
    picture_.height = height;
    picture_.rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
    // Every fourth byte is alpha. It is set once here, and Fill writes colour only, so the sheet
    // stays opaque.
    for (std::size_t i = 3; i < picture_.rgba.size(); i += 4) picture_.rgba[i] = 255;
  }

  void Fill(int x, int y, int w, int h, std::array<std::uint8_t, 3> rgb) {
    // The rectangle is clipped to the picture, so parts over an edge are dropped and a box wholly
    // outside draws nothing.
    for (int py = std::max(y, 0); py < std::min(y + h, picture_.height); ++py)
      for (int px = std::max(x, 0); px < std::min(x + w, picture_.width); ++px) {
        std::uint8_t* p = &picture_.rgba[static_cast<std::size_t>((py * picture_.width + px) * 4)];
        p[0] = rgb[0];
        p[1] = rgb[1];
        p[2] = rgb[2];
      }
  }

  // The value must be zero or more, as there is no glyph for a minus sign. Digits are 3 columns
  // wide with 1 between them, so at twice their size each starts 8 pixels after the last.
  void Number(int value, int x, int y) {
    const std::string text = std::to_string(value);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto& glyph = kDigits[static_cast<std::size_t>(text[i] - '0')];
      for (int gy = 0; gy < 5; ++gy)
        for (int gx = 0; gx < 3; ++gx)
          if (glyph[static_cast<std::size_t>(gy)][gx] == '#')
            Fill(x + (static_cast<int>(i) * 4 + gx) * kLabelScale, y + gy * kLabelScale,
                 kLabelScale, kLabelScale, {150, 150, 160});
    }
  }

  // Copies a w x h block of the atlas at (sx, sy), enlarged, blending over black.
  void Blit(const Picture& atlas, int sx, int sy, int w, int h, int x, int y, int scale = kScale) {
    // Only the target is clipped: the source block must lie inside the atlas.
    for (int cy = 0; cy < h; ++cy)
      for (int cx = 0; cx < w; ++cx) {
        const std::uint8_t* s =
            &atlas.rgba[static_cast<std::size_t>(((sy + cy) * atlas.width + sx + cx) * 4)];
        if (s[3] == 0) continue;
        Fill(x + cx * scale, y + cy * scale, scale, scale, {s[0], s[1], s[2]});
      }
  }

  // A thin frame just outside a cell, so that its extent shows on black.
  void Frame(int x, int y, int w, int h) {
    const std::array<std::uint8_t, 3> grey{40, 40, 48};
    Fill(x - 1, y - 1, w + 2, 1, grey);
    Fill(x - 1, y + h, w + 2, 1, grey);
    Fill(x - 1, y, 1, h, grey);
    Fill(x + w, y, 1, h, grey);
  }

  // Moves the pixels out, so this is the last call on a sheet.
  Picture Take() { return std::move(picture_); }

 private:
  Picture picture_;
};

// A family's pieces put together as a level would: two plateaus, a valley with an overhang
// under it and a lone block; the digits and letters are the pieces in cell order.
constexpr std::array<const char*, 8> kSample = {
    "..............", ".0112.e..0112.", ".3445....3445.", ".344a11119445.",
    ".3d44444444d5.", ".34c777777b45.", ".345......345.", ".678......678."};
constexpr int kSampleScale = 2;

// Gives the piece's offset from its family's first cell: '7' is 7, 'a' is 10 and 'e' is 14.
// Anything else, such as '.', gives -1 and stays black. The sample therefore depends on the order
// of the pieces.
int PieceOfSample(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'e') return 10 + (c - 'a');
  return -1;
}

}  // namespace

Picture DrawContactSheet(const Atlas& atlas) {
  constexpr int kTileBox = 8 * kScale, kFigureBox = 16 * kScale;
  // A label takes 14 pixels: digits 10 high and a gap of 4 above the cell.
  constexpr int kLabel = 5 * kLabelScale + 4;
  constexpr int kTileStep = kTileBox + 8, kFigureStep = kFigureBox + 8;
  const int width = kMargin * 2 + 16 * kTileStep;
  // Rounded up: 22 figures at eight a row need 3 rows.
  const int figure_rows = (kFigureCells + 7) / 8;
  // The spawn marker and exit share the first tile row; from the first effect on, the picture's
  // own rows.
  constexpr TileKind kSpawn = KindOf(kKindSpawn), kExit = KindOf(kKindExit);
  constexpr int kFirstRowed = KindOf(EffectKind(Role::kPuff, 0)).base;
  // The extra 1 is the shared first row. The division leaves no cells over only if kFirstRowed
  // starts a row of 16, which also lets n % 16 below begin at column 0.
  const int tile_rows = 1 + (kTileCells - kFirstRowed) / 16;
  const int sample_w = static_cast<int>(std::strlen(kSample[0])) * 8 * kSampleScale;
  const int sample_h = static_cast<int>(kSample.size()) * 8 * kSampleScale;
  // Each sample brings a margin on its right, so only the left margin is taken off first. A sample
  // is 224 wide and the sheet 664, which gives 652 / 236 = 2 a row.
  const int samples_per_row = (width - kMargin) / (sample_w + kMargin);
  const int family_rows =
      (static_cast<int>(atlas.families.size()) + samples_per_row - 1) / samples_per_row;
  const int height = kMargin + figure_rows * (kLabel + kFigureStep) +
                     tile_rows * (kLabel + kTileStep) +
                     family_rows * (kLabel + sample_h + kMargin) + kMargin;
  Sheet sheet(width, height);

  int y = kMargin;
  for (int m = 0; m < kFigureCells; ++m) {
    // Figures stand 76 pixels apart, so the eighth ends at 12 + 7 * 76 + 64 = 608, within the
    // width of 664.
    const int x = kMargin + (m % 8) * (kFigureStep + 4);
    const int top = y + (m / 8) * (kLabel + kFigureStep);
    const Rect r = CellRect(CellSize::kFigure, m);
    sheet.Number(m, x, top);
    sheet.Frame(x, top + kLabel, kFigureBox, kFigureBox);
    sheet.Blit(atlas.picture, r.x, r.y, 16, 16, x, top + kLabel);
  }
  y += figure_rows * (kLabel + kFigureStep);

  // Captures `y` by reference, so the tiles must be drawn before `y` moves on to the samples.
  auto tile_at = [&](int n, int column, int row) {
    const int x = kMargin + column * kTileStep;
    const int top = y + row * (kLabel + kTileStep);
    const Rect r = CellRect(CellSize::kTile, n);
    sheet.Number(n, x, top);
    sheet.Frame(x, top + kLabel, kTileBox, kTileBox);
    sheet.Blit(atlas.picture, r.x, r.y, 8, 8, x, top + kLabel);
  };
  tile_at(0, 0, 0);
  // Spawn frames start at column 2 and exit frames at 7, which leaves room for five spawn frames
  // before the two would meet.
  for (int i = 0; i < kSpawn.frames; ++i) tile_at(kSpawn.base + i, 2 + i, 0);
  for (int i = 0; i < kExit.frames; ++i) tile_at(kExit.base + i, 7 + i, 0);
  for (int n = kFirstRowed; n < kTileCells; ++n) {
    tile_at(n, n % 16, 1 + (n - kFirstRowed) / 16);
  }
  y += tile_rows * (kLabel + kTileStep);

  for (std::size_t f = 0; f < atlas.families.size(); ++f) {
    const TerrainFamily& family = atlas.families[f];
    const int x = kMargin + static_cast<int>(f % static_cast<std::size_t>(samples_per_row)) *
                                (sample_w + kMargin);
    const int top = y + static_cast<int>(f / static_cast<std::size_t>(samples_per_row)) *
                            (kLabel + sample_h + kMargin);
    sheet.Number(family.first_cell, x, top);
    for (std::size_t row = 0; row < kSample.size(); ++row)
      for (int col = 0; kSample[row][col] != '\0'; ++col) {
        const int piece = PieceOfSample(kSample[row][col]);
        if (piece < 0) continue;
        // The pieces are read from the finished picture, so the sample shows what was placed
        // there.
        const Rect r = CellRect(CellSize::kTile, family.first_cell + piece);
        sheet.Blit(atlas.picture, r.x, r.y, 8, 8, x + col * 8 * kSampleScale,
                   top + kLabel + static_cast<int>(row) * 8 * kSampleScale, kSampleScale);
      }
  }
  return sheet.Take();
}

}  // namespace wander::art
