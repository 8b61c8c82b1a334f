// SPDX-License-Identifier: MIT
#include "atlas.h"

#include <cstring>
#include <map>
#include <set>

#include "error.h"
#include "layout.h"
#include "platform/atomic_write.h"
#include "platform/files.h"
#include "platform/png.h"

namespace wander::art {
namespace {

// Builds one square RGBA picture from the text sources of an art folder. Cells and terrain pieces
// are first gathered in a table keyed by size and number, then checked as a whole, resolved to
// pixel grids and painted through the palette. Gathering must end before resolving starts, because
// a derived cell may name a source from a file read later. A fault throws Error, so no partly
// painted picture is returned. Encoding and writing the picture is a separate step.
std::string Where(const CellSource& cell) { return cell.file + ":" + std::to_string(cell.line); }

std::string Named(CellSize size, int number) {
  return std::string(NameOf(size)) + " " + std::to_string(number);
}

using Key = std::pair<CellSize, int>;

class CellTable {
 public:
  void Add(CellSource cell) {
    if (cell.number < 0 || cell.number >= CellCount(cell.size)) {
      throw Error(cell.file, cell.line, 0,
                  Named(cell.size, cell.number) + " is outside the picture's " + NameOf(cell.size) +
                      " cells 0.." + std::to_string(CellCount(cell.size) - 1));
    }
    // The key is copied out before the cell is moved into the table. A second definition is
    // refused instead of replacing the first, and the message gives both places.
    const Key key{cell.size, cell.number};
    if (const auto it = sources_.find(key); it != sources_.end()) {
      throw Error(cell.file, cell.line, 0,
                  Named(cell.size, cell.number) + " is already defined at " + Where(it->second));
    }
    sources_.emplace(key, std::move(cell));
  }

  const std::map<Key, CellSource>& sources() const { return sources_; }

  // The finished grid of a cell, following derived cells to their drawn source.
  const Grid& Resolve(const Key& key) {
    // Each grid is made once and kept. Callers may hold the returned reference during later calls,
    // since inserting into a std::map doesn't move its entries.
    if (const auto done = grids_.find(key); done != grids_.end()) return done->second;
    const CellSource& cell = sources_.at(key);
    // A negative derived_from marks a drawn cell, which ends the chain. Otherwise the source is
    // looked up at the same size, so a tile can't be made from a figure.
    if (cell.derived_from < 0) return grids_.emplace(key, cell.grid).first->second;
    const Key from{cell.size, cell.derived_from};
    if (!sources_.contains(from)) {
      throw Error(cell.file, cell.line, 0,
                  Named(cell.size, cell.number) + " is made from " +
                      Named(from.first, from.second) + ", which no source defines");
    }
    // Holds the cells whose sources are still being resolved. If 5 is made from 6 and 6 from 5,
    // the calls insert 5, then 6, then meet 5 again; without this the recursion would not end.
    if (!resolving_.insert(key).second) {
      throw Error(cell.file, cell.line, 0,
                  Named(cell.size, cell.number) + " is made from itself, in a ring");
    }
    Grid grid = ApplySteps(Resolve(from), cell.steps);
    resolving_.erase(key);
    return grids_.emplace(key, std::move(grid)).first->second;
  }

 private:
  std::map<Key, CellSource> sources_;
  std::map<Key, Grid> grids_;
  std::set<Key> resolving_;
};

// A grid counts as visible as soon as one pixel differs from kClear.
bool AnyVisible(const Grid& grid) {
  return grid.pixels.find_first_not_of(kClear) != std::string::npos;
}

}  // namespace

// The palette is read first because both parsers need it. Files with other endings are passed
// over.
Atlas BuildAtlas(const std::string& art_dir) {
  const std::string palette_path = art_dir + "/palette.txt";
  const Palette palette = Palette::Parse(ReadTextFile(palette_path));
  Atlas atlas;
  CellTable table;
  for (const std::string& name : ListDirectory(art_dir)) {
    const std::string path = art_dir + "/" + name;
    if (name.ends_with(".cells")) {
      for (CellSource& cell : ParseCells(ReadTextFile(path), palette)) table.Add(std::move(cell));
    } else if (name.ends_with(".terrain")) {
      for (TerrainFamily& family : ParseTerrain(ReadTextFile(path), palette)) {
        for (int piece = 0; piece < kPieceCount; ++piece) {
          CellSource cell;
          cell.size = CellSize::kTile;
          // Pieces take consecutive numbers from the family's first cell, and all carry the
          // family's file and line, so a clash or a range fault in any piece points at the family.
          cell.number = family.first_cell + piece;
          cell.file = family.file;
          cell.line = family.line;
          cell.grid = DrawPiece(family, static_cast<Piece>(piece));
          table.Add(std::move(cell));
        }
        // Moved only after the loop, since DrawPiece still reads the family for each piece.
        atlas.families.push_back(std::move(family));
      }
    }
  }
  if (table.sources().empty())
    throw Error(art_dir, "no *.cells or *.terrain sources in the art folder");

  // A tile cell inside a figure cell would paint over it: the two sizes share the picture.
  for (const auto& [key, cell] : table.sources()) {
    if (key.first != CellSize::kFigure) continue;
    const Rect figure = CellRect(CellSize::kFigure, key.second);
    for (const auto& [other_key, other] : table.sources()) {
      if (other_key.first == CellSize::kTile &&
          CellRect(CellSize::kTile, other_key.second).Overlaps(figure)) {
        throw Error(other.file, other.line, 0,
                    Named(CellSize::kTile, other_key.second) + " overlaps " +
                        Named(CellSize::kFigure, key.second) + " (" + Where(cell) + ")");
      }
    }
  }

  // Every cell the game draws must show something; the air tile must show nothing.
  for (int m = 0; m < kFigureCells; ++m) {
    if (!table.sources().contains({CellSize::kFigure, m})) {
      throw Error(art_dir,
                  Named(CellSize::kFigure, m) + " is drawn by the game but defined by no source");
    }
  }
  for (int n = 1; n < kTileCells; ++n) {  // tile 0 is a quarter of figure 0
    if (GameDrawsTile(n) && n != kAirTile && !table.sources().contains({CellSize::kTile, n})) {
      throw Error(art_dir,
                  Named(CellSize::kTile, n) + " is drawn by the game but defined by no source");
    }
  }
  // Resolves every source, even cells the game doesn't draw, so a missing source or a ring is
  // reported before painting. The air tile may be left undefined; the picture's zero fill then
  // stands for it.
  for (const auto& [key, cell] : table.sources()) {
    const Grid& grid = table.Resolve(key);
    const bool visible = AnyVisible(grid);
    if (key == Key{CellSize::kTile, kAirTile} && visible) {
      throw Error(cell.file, cell.line, 0, "tile 240 is the air tile and must stay fully clear");
    }
    if (key != Key{CellSize::kTile, kAirTile} && !visible) {
      throw Error(cell.file, cell.line, 0, Named(key.first, key.second) + " has no visible pixel");
    }
  }

  atlas.picture.width = kPictureSide;
  atlas.picture.height = kPictureSide;
  atlas.picture.rgba.assign(static_cast<std::size_t>(kPictureSide * kPictureSide * 4), 0);
  for (const auto& [key, cell] : table.sources()) {
    const Grid& grid = table.Resolve(key);
    const Rect rect = CellRect(key.first, key.second);
    for (int y = 0; y < rect.h; ++y) {
      for (int x = 0; x < rect.w; ++x) {
        const Rgba rgba = palette.Of(grid.At(x, y));
        // Byte offset in rows of four-byte pixels: for a cell at (8, 16), x = 2 and y = 1 give (17
        // * kPictureSide + 10) * 4.
        const auto at = static_cast<std::size_t>(((rect.y + y) * kPictureSide + rect.x + x) * 4);
        std::memcpy(&atlas.picture.rgba[at], rgba.data(), 4);
      }
    }
  }
  return atlas;
}

void WritePngWhole(const std::string& path, const Picture& picture, int scale) {
  // The whole picture is encoded before the file is touched, so an encoding that throws leaves
  // what was at the path as it was.
  const std::vector<std::uint8_t> bytes = EncodePng(picture, scale, path);
  WriteFileAtomically(path,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace wander::art
