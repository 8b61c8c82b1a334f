// SPDX-License-Identifier: MIT
#include "terrain.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "error.h"

namespace wander::art {
namespace {

bool ParseNumber(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Reads `rows` rows of `columns` characters after line i; '-' (the fill shows) is allowed in
// bands only.
Grid ReadRows(const TextFile& file, std::size_t& i, int columns, int rows, bool band,
              const Palette& palette, const std::string& what) {
  Grid grid = Grid::Blank(columns, rows);
  const int header = file.lines[i].number;
  for (int y = 0; y < rows; ++y) {
    if (i + 1 >= file.lines.size()) {
      throw Error(file.path, header, 0,
                  what + " has " + std::to_string(y) + " rows; it needs " + std::to_string(rows));
    }
    const Line& row = file.lines[++i];
    if (static_cast<int>(row.text.size()) != columns) {
      throw Error(file.path, row.number, 0,
                  "a row of " + what + " has " + std::to_string(row.text.size()) +
                      " characters; it needs " + std::to_string(columns));
    }
    for (int x = 0; x < columns; ++x) {
      const char c = row.text[static_cast<std::size_t>(x)];
      if (!(c == kClear || palette.Has(c) || (band && c == '-'))) {
        throw Error(file.path, row.number, x + 1,
                    std::string("'") + c + "' is not a colour of the palette" +
                        (band ? " (nor '-', the fill)" : ""));
      }
      grid.At(x, y) = c;
    }
  }
  return grid;
}

// Which of the eight neighbours of a piece are open (air), as rows of the 3x3 block around it.
using Neighbours = std::array<std::array<bool, 3>, 3>;

Neighbours NeighboursOf(Piece piece) {
  constexpr bool o = true, s = false;
  switch (piece) {
    case kTopLeft: return {{{o, o, o}, {o, s, s}, {o, s, s}}};
    case kTop: return {{{o, o, o}, {s, s, s}, {s, s, s}}};
    case kTopRight: return {{{o, o, o}, {s, s, o}, {s, s, o}}};
    case kLeft: return {{{o, s, s}, {o, s, s}, {o, s, s}}};
    case kRight: return {{{s, s, o}, {s, s, o}, {s, s, o}}};
    case kBottomLeft: return {{{o, s, s}, {o, s, s}, {o, o, o}}};
    case kBottom: return {{{s, s, s}, {s, s, s}, {o, o, o}}};
    case kBottomRight: return {{{s, s, o}, {s, s, o}, {o, o, o}}};
    case kInnerTopLeft: return {{{o, s, s}, {s, s, s}, {s, s, s}}};
    case kInnerTopRight: return {{{s, s, o}, {s, s, s}, {s, s, s}}};
    case kInnerBottomLeft: return {{{s, s, s}, {s, s, s}, {o, s, s}}};
    case kInnerBottomRight: return {{{s, s, s}, {s, s, s}, {s, s, o}}};
    case kSingle: return {{{o, o, o}, {o, s, o}, {o, o, o}}};
    case kFill:
    case kFillVariant:
    case kPieceCount: break;
  }
  return {};
}

// Pixel (x, y) of the 24x24 block whose centre cell is the piece: is it open?
bool Open(const Neighbours& n, int x, int y) {
  if (x < 0 || y < 0 || x >= 24 || y >= 24) return false;
  return n[static_cast<std::size_t>(y / 8)][static_cast<std::size_t>(x / 8)];
}

// In the order that breaks ties: the top band wins over the sides, the sides over the bottom.
enum class Side { kTop, kLeft, kRight, kBottom, kNone };

// The open edge that lines a pixel, and the pixel's depth below it (0 = touching the air).
// The nearest air straight above, left, right or below wins (in that order on a tie); a pixel
// with none near sees the air at a concave corner, diagonally, and takes the band of the axis
// along which that air lies farther, so the bands of the two sides meet on the diagonal and
// each continues the band of the neighbouring piece it lines up with.
Side Lining(const Neighbours& n, int x, int y, int reach, int& depth) {
  constexpr int kFar = 1000;
  auto ray = [&](int dx, int dy) {
    for (int d = 1; d <= reach; ++d)
      if (Open(n, x + dx * d, y + dy * d)) return d;
    return kFar;
  };
  const int up = ray(0, -1), left = ray(-1, 0), right = ray(1, 0), down = ray(0, 1);
  int best = kFar;
  Side side = Side::kNone;
  for (auto [d, s] : {std::pair{up, Side::kTop},
                      {left, Side::kLeft},
                      {right, Side::kRight},
                      {down, Side::kBottom}}) {
    if (d < best) {
      best = d;
      side = s;
    }
  }
  if (side != Side::kNone) {
    depth = best - 1;
    return side;
  }
  // The nearest open pixel at a corner (by true distance; on a tie the order above), its side
  // being the axis along which it lies farther.
  int best_key = kFar;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (!Open(n, x + dx, y + dy)) continue;
      Side s = std::abs(dx) > std::abs(dy) ? (dx < 0 ? Side::kLeft : Side::kRight)
                                           : (dy < 0 ? Side::kTop : Side::kBottom);
      const int key = (dx * dx + dy * dy) * 4 + static_cast<int>(s);
      if (key < best_key) {
        best_key = key;
        side = s;
        depth = std::max(std::abs(dx), std::abs(dy)) - 1;
      }
    }
  }
  return side;
}

}  // namespace

std::vector<TerrainFamily> ParseTerrain(const TextFile& file, const Palette& palette) {
  std::vector<TerrainFamily> families;
  // Which sections the family being read has.
  bool has_fill = false, has_variant = false, has_top = false, has_left = false, has_right = false,
       has_bottom = false;
  auto finish = [&]() {
    if (families.empty()) return;
    TerrainFamily& f = families.back();
    const char* missing = !has_fill     ? "fill"
                          : !has_top    ? "top"
                          : !has_left   ? "left"
                          : !has_bottom ? "bottom"
                                        : nullptr;
    if (missing != nullptr) {
      throw Error(file.path, f.line, 0, "family " + f.name + " has no \"" + missing + "\" section");
    }
    if (!has_variant) f.fill_variant = f.fill;
    if (!has_right) f.right = Mirror(f.left);
  };
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const Line& line = file.lines[i];
    if (IsBlankOrComment(line.text)) continue;
    const std::vector<std::string> words = Words(line.text);
    const std::string& key = words[0];
    if (key == "family") {
      finish();
      TerrainFamily f;
      f.file = file.path;
      f.line = line.number;
      if (words.size() < 3 || !ParseNumber(words[2], f.first_cell) ||
          (words.size() == 4 && words[3] != "round") || words.size() > 4) {
        throw Error(file.path, line.number, 0,
                    "expected \"family NAME FIRST-CELL\", then \"round\" or nothing");
      }
      f.name = words[1];
      f.round = words.size() == 4;
      families.push_back(std::move(f));
      has_fill = has_variant = has_top = has_left = has_right = has_bottom = false;
      continue;
    }
    if (families.empty()) {
      throw Error(file.path, line.number, 0,
                  "expected \"family NAME FIRST-CELL\" before \"" + key + "\"");
    }
    TerrainFamily& f = families.back();
    const std::string what = "the " + key + " of family " + f.name;
    if (key == "fill" || key == "variant") {
      if (words.size() != 1)
        throw Error(file.path, line.number, 0, "\"" + key + "\" stands alone on its line");
      (key == "fill" ? f.fill : f.fill_variant) = ReadRows(file, i, 8, 8, false, palette, what);
      (key == "fill" ? has_fill : has_variant) = true;
    } else if (key == "top" || key == "left" || key == "right" || key == "bottom") {
      int depth = -1;
      if (words.size() != 2 || !ParseNumber(words[1], depth) || depth < 0 ||
          depth > kMaxBandDepth) {
        throw Error(
            file.path, line.number, 0,
            "expected \"" + key + " DEPTH\" with a depth of 0 to " + std::to_string(kMaxBandDepth));
      }
      if (key == "left" || key == "right") {
        (key == "left" ? f.left : f.right) = ReadRows(file, i, depth, 8, true, palette, what);
        (key == "left" ? has_left : has_right) = true;
      } else {
        (key == "top" ? f.top : f.bottom) = ReadRows(file, i, 8, depth, true, palette, what);
        (key == "top" ? has_top : has_bottom) = true;
      }
    } else {
      throw Error(file.path, line.number, 0,
                  "unknown section \"" + key + "\": use fill, variant, top, left, right or bottom");
    }
  }
  finish();
  return families;
}

Grid DrawPiece(const TerrainFamily& family, Piece piece) {
  const Neighbours n = NeighboursOf(piece);
  const Grid& fill = piece == kFillVariant ? family.fill_variant : family.fill;
  const int reach =
      std::max({family.top.height, family.left.width, family.right.width, family.bottom.height});
  Grid grid = Grid::Blank(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int bx = x + 8, by = y + 8;  // the pixel in the 24x24 block
      char c = '-';
      int depth = 0;
      switch (Lining(n, bx, by, reach, depth)) {
        case Side::kTop:
          if (depth < family.top.height) c = family.top.At(x, depth);
          break;
        case Side::kBottom:
          if (depth < family.bottom.height)
            c = family.bottom.At(x, family.bottom.height - 1 - depth);
          break;
        case Side::kLeft:
          if (depth < family.left.width) c = family.left.At(depth, y);
          break;
        case Side::kRight:
          if (depth < family.right.width) c = family.right.At(family.right.width - 1 - depth, y);
          break;
        case Side::kNone: break;
      }
      grid.At(x, y) = c == '-' ? fill.At(x, y) : c;
      // A round family cuts the pixel where two open edges meet at an outer corner.
      const bool open_x = Open(n, bx - 1, by) || Open(n, bx + 1, by);
      const bool open_y = Open(n, bx, by - 1) || Open(n, bx, by + 1);
      if (family.round && open_x && open_y) grid.At(x, y) = kClear;
    }
  }
  return grid;
}

}  // namespace wander::art
