// SPDX-License-Identifier: MIT
#include "cell_source.h"

#include <charconv>

#include "error.h"

namespace wander::art {
namespace {

// Reads the hand-drawn cells from a text file and replays the steps of derived ones. ParseCells
// walks the lines once: a header line names a cell, then either its rows follow or the header
// itself gives a source number and steps, which ParseStep reads one word at a time. Derived cells
// leave here with an empty grid, because their source may stand later or in another file.
// ApplySteps gives them their pixels once the caller has the source grid.
bool ParseNumber(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "12" is a number while "12x" or an empty word is not. A
  // minus sign is accepted.
  return ec == std::errc() && ptr == end;
}

// "mirror", "flip", "cw", "ccw", or a recolouring "A>B".
Step ParseStep(const std::string& word, const TextFile& file, const Line& line,
               const Palette& palette) {
  if (word == "mirror") return {Step::Kind::kMirror, {}};
  if (word == "flip") return {Step::Kind::kFlip, {}};
  if (word == "cw") return {Step::Kind::kTurnClockwise, {}};
  if (word == "ccw") return {Step::Kind::kTurnCounterClockwise, {}};
  if (word.size() == 3 && word[1] == '>') {
    // Both ends may be the clear character: ".>R" fills the clear pixels and "R>." clears the R
    // ones.
    for (char c : {word[0], word[2]}) {
      if (c != kClear && !palette.Has(c)) {
        throw Error(file.path, line.number, 0,
                    std::string("recolouring \"") + word + "\" names '" + c +
                        "', which is not in the palette");
      }
    }
    return {Step::Kind::kRecolour, {{word[0], word[2]}}};
  }
  throw Error(file.path, line.number, 0,
              "unknown step \"" + word + "\": use mirror, flip, cw, ccw or a recolouring A>B");
}

}  // namespace

std::vector<CellSource> ParseCells(const TextFile& file, const Palette& palette) {
  std::vector<CellSource> cells;
  const std::vector<Line>& lines = file.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (IsBlankOrComment(line.text)) continue;
    const std::vector<std::string> words = Words(line.text);
    CellSource cell;
    cell.file = file.path;
    cell.line = line.number;
    if (words[0] == "tile") {
      cell.size = CellSize::kTile;
    } else if (words[0] == "figure") {
      cell.size = CellSize::kFigure;
    } else {
      throw Error(file.path, line.number, 0,
                  "expected \"tile N\" or \"figure N\" to start a cell, not \"" + words[0] + "\"");
    }
    // The size check comes first, so words[1] is not read on a line that holds only "tile".
    if (words.size() < 2 || !ParseNumber(words[1], cell.number)) {
      throw Error(file.path, line.number, 0,
                  std::string(NameOf(cell.size)) + " needs a cell number");
    }
    if (words.size() > 2) {
      // A derived cell: "tile N = M step step ...".
      if (words[2] != "=" || words.size() < 4 || !ParseNumber(words[3], cell.derived_from)) {
        throw Error(file.path, line.number, 0,
                    "after the cell number, expected \"= SOURCE\" and its steps, or nothing");
      }
      for (std::size_t w = 4; w < words.size(); ++w) {
        Step step = ParseStep(words[w], file, line, palette);
        // Neighbouring recolourings act together, so "R>B B>R" swaps two colours.
        if (step.kind == Step::Kind::kRecolour && !cell.steps.empty() &&
            cell.steps.back().kind == Step::Kind::kRecolour) {
          // Map insertion keeps an entry that is already there, so in "R>B R>G" the first one
          // holds and R becomes B. A step in between keeps them apart: "R>B mirror B>G" ends with
          // R as G.
          cell.steps.back().recolour.insert(step.recolour.begin(), step.recolour.end());
        } else {
          cell.steps.push_back(std::move(step));
        }
      }
      cells.push_back(std::move(cell));
      continue;
    }
    // A drawn cell: exactly `side` rows of `side` characters follow.
    const int side = SideOf(cell.size);
    cell.grid = Grid::Blank(side, side);
    for (int y = 0; y < side; ++y) {
      // The message points at the cell's header, as there is no further line to name.
      if (i + 1 >= lines.size()) {
        throw Error(file.path, line.number, 0,
                    std::string(NameOf(cell.size)) + " " + words[1] + " has " + std::to_string(y) +
                        " rows; it needs " + std::to_string(side));
      }
      // Moving i here uses up the row, so the outer loop goes on after the cell. Rows are taken as
      // they stand: a blank or comment line inside a cell counts as a row.
      const Line& row = lines[++i];
      if (static_cast<int>(row.text.size()) != side) {
        throw Error(file.path, row.number, 0,
                    "a row of " + std::string(NameOf(cell.size)) + " " + words[1] + " has " +
                        std::to_string(row.text.size()) + " characters; it needs " +
                        std::to_string(side));
      }
      for (int x = 0; x < side; ++x) {
        const char c = row.text[static_cast<std::size_t>(x)];
        if (c != kClear && !palette.Has(c)) {
          throw Error(file.path, row.number, x + 1,
                      std::string("'") + c + "' is not a colour of the palette");
        }
        cell.grid.At(x, y) = c;
      }
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

Grid ApplySteps(const Grid& source, const std::vector<Step>& steps) {
  Grid grid = source;
  // Order matters: each step works on the result of the one before, so "cw mirror" and "mirror cw"
  // differ.
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Kind::kMirror: grid = Mirror(grid); break;
      case Step::Kind::kFlip: grid = Flip(grid); break;
      case Step::Kind::kTurnClockwise: grid = TurnClockwise(grid); break;
      case Step::Kind::kTurnCounterClockwise: grid = TurnCounterClockwise(grid); break;
      case Step::Kind::kRecolour:
        // Each pixel is looked up once, in its colour before this step. With R>B and B>R, an R
        // becomes B and is not turned back.
        for (char& c : grid.pixels) {
          const auto it = step.recolour.find(c);
          if (it != step.recolour.end()) c = it->second;
        }
        break;
    }
  }
  return grid;
}

}  // namespace wander::art
