// SPDX-License-Identifier: MIT
// Reading the level text: statements first, then the grids resolved through the legend, then
// the rules every level keeps. Each fault names its line and column.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "authoring/level_text.h"
#include "authoring/level_text_autotile.h"
#include "error.h"
#include "level/level_rules.h"
#include "level/tile_kinds.h"
#include "platform/text_lines.h"

namespace wander {
namespace {

// The widest key that a cell-width statement may ask for, in characters.
constexpr int kMaxCellWidth = 4;
constexpr std::int32_t kFillPiece = 4;  // an auto cell's piece until its own is chosen

// A view into the line it was cut from, with the column that fault messages give.
struct Word {
  std::string_view text;
  int column = 0;  // 1-based
};

using Line = TextLine;

// One legend entry, kept under its key text in keys_. Without a "layer" part the layer stays 0.
struct Key {
  std::optional<std::int32_t> kind;  // none: an empty front cell
  std::int64_t layer = 0;
  int line = 0;
  int layer_column = 0;    // where the layer number stands, for a fault found later
  bool automatic = false;  // a terrain family whose pieces are chosen cell by cell
};

// The rows are kept as raw lines until Build, so keys and layers may also be stated after the
// grids that use them.
struct Grid {
  int header = 0;  // the line of "back" or "front"; 0 while missing
  std::vector<Line> rows;
};

// A flag statement held back until the front grid is filled, because only then is it known whether
// its cell has a tile.
struct Flag {
  std::int32_t column = 0, row = 0;
  std::uint8_t value = 1;
  int line = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts a line at runs of spaces and tabs: "a  b", with two spaces, gives words at columns 1 and 4.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Blanks at the end of a line leave start at the line's end, which must not yield an empty
    // word.
    if (i > start) words.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return words;
}

// Appended rather than through operator+, which GCC 12 at -O2 and above wrongly warns about
// (-Wrestrict) when a one-character literal is put before a string.
std::string Quoted(std::string_view text) {
  std::string out(1, '\'');
  out += text;
  out += '\'';
  return out;
}

// Parses one text in two passes: Statement collects sizes, layers, keys, flags and raw grid rows,
// then Build resolves them into a level. The members gather state and Build moves some of it out,
// so an object serves for one Parse call.
class TextParser {
 public:
  TextParser(std::string_view text, const std::string& name)
      : name_(name), lines_(SplitLines(text)) {
    // Index 0 is a real entry of key_order_, so a character without a key needs -1 instead of the
    // zero the array starts with.
    fast_keys_.fill(-1);
  }

  LevelData Parse(LevelTextLayout* layout) {
    // Statement returns the last line it used, and the loop's own increment steps past it; this is
    // how the rows of a grid are skipped.
    for (std::size_t i = 0; i < lines_.size(); ++i) i = Statement(i);
    LevelData level = Build();
    if (layout != nullptr) *layout = {back_.header, front_.header, cell_width_};
    return level;
  }

 private:
  // Does not return, so callers go on as if their check had passed. They give column 0 when no
  // single character is to blame.
  [[noreturn]] void Fail(int line, int column, const std::string& message) const {
    throw Error(name_, line, column, message);
  }

  // Handles the statement on line i; returns the index of its last line.
  std::size_t Statement(std::size_t i) {
    const Line& line = lines_[i];
    const std::vector<Word> words = SplitWords(line.text);
    // A comment must have its line to itself: a ';' after a complete statement is refused by
    // Expect as an extra word. Grid rows don't come through here, so a row may begin with ';'.
    if (words.empty() || words[0].text.starts_with(';')) return i;
    const std::string_view verb = words[0].text;
    if (verb == "size") {
      Size(line, words);
    } else if (verb == "layer") {
      Layer(line, words);
    } else if (verb == "key") {
      DefineKey(line, words);
    } else if (verb == "cell-width") {
      CellWidth(line, words);
    } else if (verb == "flag") {
      AddFlag(line, words);
    } else if (verb == "trailing") {
      Trailing(line, words);
    } else if (verb == "back" || verb == "front") {
      Expect(line, words, 1);
      // The grid's rows are consumed here, so the index returned is that of its last row.
      return ReadGrid(i, verb == "back" ? back_ : front_, verb);
    } else {
      // A grid with more rows than the size gives: its extra row comes where a statement
      // should.
      if (last_grid_ != nullptr && last_grid_end_ + 1 == i && words.size() == 1 &&
          line.text.size() == static_cast<std::size_t>(width_) * cell_width_) {
        // Rows count from 0: a map of height 20 has rows 0 to 19, so the line too many would be
        // row 20.
        Fail(line.number, words[0].column,
             "the " + last_grid_name_ + " grid has more rows than the " + std::to_string(height_) +
                 " of the size statement (line " + std::to_string(size_line_) +
                 "): this would be its row " + std::to_string(height_));
      }
      Fail(line.number, words[0].column, "unknown statement " + Quoted(verb));
    }
    return i;
  }

  // Lets ReadGrid notice a statement where a row should be. The list has to match the verbs that
  // Statement handles, or a short grid before a new verb would get a less helpful message.
  static bool IsStatementWord(std::string_view word) {
    for (const std::string_view statement :
         {"size", "layer", "key", "cell-width", "flag", "trailing", "back", "front"}) {
      if (word == statement) return true;
    }
    return false;
  }

  void Expect(const Line& line, const std::vector<Word>& words, std::size_t count) const {
    // Passing this check with the right count is what lets the callers index words without testing
    // its size. A surplus is reported at the first extra word.
    if (words.size() > count) {
      Fail(line.number, words[count].column,
           "unexpected " + Quoted(words[count].text) + " after the " + std::string(words[0].text) +
               " statement");
    }
    if (words.size() < count) {
      // Nothing stands where the missing word belongs, so the fault points just past the end of
      // the line.
      Fail(line.number, static_cast<int>(line.text.size()) + 1,
           "the " + std::string(words[0].text) + " statement is incomplete");
    }
  }

  void ExpectWord(const Line& line, const Word& word, std::string_view expected) const {
    if (word.text != expected) {
      Fail(line.number, word.column,
           "expected " + Quoted(expected) + ", found " + Quoted(word.text));
    }
  }

  // Reads a whole word as a decimal number and checks it against low..high, both ends included. A
  // leading minus is read, a leading plus is not.
  std::int64_t Number(const Line& line, const Word& word, std::int64_t low,
                      std::int64_t high) const {
    std::int64_t value = 0;
    const char* end = word.text.data() + word.text.size();
    const auto [ptr, ec] = std::from_chars(word.text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
      Fail(line.number, word.column, Quoted(word.text) + " is out of range");
    }
    // In "12x" the conversion succeeds with 12 but stops at the x, so the end pointer has to be
    // compared too.
    if (ec != std::errc{} || ptr != end) {
      Fail(line.number, word.column, "expected a number, found " + Quoted(word.text));
    }
    if (value < low || value > high) {
      Fail(line.number, word.column,
           std::to_string(value) + " is outside " + std::to_string(low) + ".." +
               std::to_string(high));
    }
    return value;
  }

  void Size(const Line& line, const std::vector<Word>& words) {
    Expect(line, words, 3);
    if (size_line_ != 0) {
      Fail(line.number, words[0].column,
           "the size is given twice (first on line " + std::to_string(size_line_) + ")");
    }
    // The limits here are wide so that a size such as 0 gets through to MapSizeFault and is
    // refused with the message for map sizes.
    const std::int64_t width = Number(line, words[1], INT32_MIN, INT32_MAX);
    const std::int64_t height = Number(line, words[2], INT32_MIN, INT32_MAX);
    if (auto fault = MapSizeFault(width, height)) {
      // MapSizeFault gives only a message, so the column is worked out here: the width is blamed
      // if it is out of range, otherwise the height.
      const bool width_fault = width < 1 || width > kMaxMapSide;
      Fail(line.number, width_fault ? words[1].column : words[2].column, *fault);
    }
    width_ = static_cast<std::int32_t>(width);
    height_ = static_cast<std::int32_t>(height);
    // Also marks the size as given; zero means it has not been seen, which ReadGrid and Build
    // test.
    size_line_ = line.number;
  }

  void Layer(const Line& line, const std::vector<Word>& words) {
    Expect(line, words, 6);
    const std::int64_t k = Number(line, words[1], 0, INT32_MAX);
    // Layers must be stated in order from 0 without gaps, so a layer's number is also its index in
    // layers_. After layers 0 and 1 only "layer 2" is accepted.
    if (k != static_cast<std::int64_t>(layers_.size())) {
      Fail(line.number, words[1].column,
           "layer " + std::to_string(k) + " where layer " + std::to_string(layers_.size()) +
               " is expected");
    }
    ExpectWord(line, words[2], "ground");
    const auto ground = static_cast<std::uint8_t>(Number(line, words[3], 0, 255));
    ExpectWord(line, words[4], "auto-on");
    const auto autoon = static_cast<std::uint8_t>(Number(line, words[5], 0, 255));
    layers_.push_back({ground, autoon});
  }

  void CellWidth(const Line& line, const std::vector<Word>& words) {
    Expect(line, words, 2);
    // Key lengths are checked against the cell width as they are defined, and ReadGrid measures
    // rows with it, so a later change would contradict what was already accepted.
    if (!keys_.empty() || back_.header != 0 || front_.header != 0 || cell_width_line_ != 0) {
      Fail(line.number, words[0].column, "cell-width must come once, before every key and grid");
    }
    cell_width_ = static_cast<int>(Number(line, words[1], 1, kMaxCellWidth));
    cell_width_line_ = line.number;
  }

  void DefineKey(const Line& line, const std::vector<Word>& words) {
    // A key has three words, or five with "layer N". Every other count goes to Expect, which
    // reports two or four words as incomplete and a sixth as unexpected.
    if (words.size() != 3) Expect(line, words, 5);
    const Word& key = words[1];
    // The length is counted in bytes, so a character that UTF-8 stores in two bytes needs a cell
    // width of at least 2.
    if (static_cast<int>(key.text.size()) != cell_width_) {
      Fail(line.number, key.column,
           "key " + Quoted(key.text) + " is not " + std::to_string(cell_width_) +
               (cell_width_ == 1 ? " character long" : " characters long"));
    }
    if (const auto found = keys_.find(std::string(key.text)); found != keys_.end()) {
      Fail(line.number, key.column,
           "key " + Quoted(key.text) + " is defined twice (first on line " +
               std::to_string(found->second.line) + ")");
    }
    Key entry;
    entry.line = line.number;
    // The word "none" leaves the kind unset, which FillGrid takes as an empty cell and accepts in
    // the front grid only.
    if (words[2].text != "none") {
      entry.kind = KindFromName(words[2].text);
      if (const std::int32_t family = AutoFamily(words[2].text); family >= 0) {
        // The fill stands in for the piece so that neighbouring cells already see the right family
        // when AutoTile runs.
        entry.kind = TerrainKind(family, kFillPiece);
        entry.automatic = true;
      }
      if (!entry.kind) {
        Fail(line.number, words[2].column,
             "unknown tile kind " + Quoted(words[2].text) + " (a name or a number 0..255)");
      }
    }
    if (words.size() == 5) {
      ExpectWord(line, words[3], "layer");
      if (!entry.kind) Fail(line.number, words[3].column, "an empty cell has no layer");
      // Only the number's own range is checked here. Whether the layer exists is left to FillGrid,
      // since layer statements may still follow.
      entry.layer = Number(line, words[4], 0, INT32_MAX);
      entry.layer_column = words[4].column;
    }
    keys_.emplace(std::string(key.text), entry);
  }

  // "grass-auto" and the like: the family whose pieces are chosen for each cell, or -1.
  static std::int32_t AutoFamily(std::string_view name) {
    constexpr std::string_view kSuffix = "-auto";
    // A name without the suffix gives -1, and DefineKey then keeps what KindFromName found.
    if (!name.ends_with(kSuffix)) return -1;
    return TerrainFamilyFromName(name.substr(0, name.size() - kSuffix.size()));
  }

  void AddFlag(const Line& line, const std::vector<Word>& words) {
    Expect(line, words, 4);
    Flag flag;
    // Limited by the largest map side, because the size statement may come later; ApplyFlags looks
    // the cell up in the finished front grid.
    flag.column = static_cast<std::int32_t>(Number(line, words[1], 0, kMaxMapSide - 1));
    flag.row = static_cast<std::int32_t>(Number(line, words[2], 0, kMaxMapSide - 1));
    // 0 and 1 are refused; a written flag is 2 to 255.
    flag.value = static_cast<std::uint8_t>(Number(line, words[3], 2, 255));
    flag.line = line.number;
    flags_.push_back(flag);
  }

  void Trailing(const Line& line, const std::vector<Word>& words) {
    Expect(line, words, 2);
    if (trailing_line_ != 0) {
      Fail(line.number, words[0].column,
           "the trailing bytes are given twice (first on line " + std::to_string(trailing_line_) +
               ")");
    }
    const std::string_view hex = words[1].text;
    // Gives the value of one digit, or fails at that digit's own column.
    auto digit = [&](std::size_t i) {
      const char c = hex[i];
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      Fail(line.number, words[1].column + static_cast<int>(i), "not a hexadecimal digit");
    };
    // Checked before the loop, which reads digits in pairs and would otherwise run past the end on
    // the last one.
    if (hex.size() % 2 != 0) {
      Fail(line.number, words[1].column + static_cast<int>(hex.size()),
           "the trailing bytes need two hexadecimal digits each");
    }
    for (std::size_t i = 0; i < hex.size(); i += 2) {
      // The first digit of a pair is the high one: "0aff" becomes the bytes 10 and 255.
      trailing_.push_back(static_cast<std::uint8_t>(digit(i) * 16 + digit(i + 1)));
    }
    trailing_line_ = line.number;
  }

  // Takes the header on line i and the height_ lines after it, unresolved, and returns the index
  // of the last row.
  std::size_t ReadGrid(std::size_t i, Grid& grid, std::string_view which) {
    const int header = lines_[i].number;
    if (grid.header != 0) {
      Fail(header, 1,
           "the " + std::string(which) + " grid is given twice (first on line " +
               std::to_string(grid.header) + ")");
    }
    // Only the height tells which of the following lines are rows and where statements resume.
    if (size_line_ == 0) Fail(header, 1, "the size must come before the grids");
    grid.header = header;
    const auto rows = static_cast<std::size_t>(height_);
    if (lines_.size() - i - 1 < rows) {
      Fail(header + static_cast<int>(lines_.size() - i), 0,
           "the file ends inside the " + std::string(which) + " grid: it has " +
               std::to_string(lines_.size() - i - 1) + " of its " + std::to_string(rows) + " rows");
    }
    grid.rows.assign(lines_.begin() + static_cast<std::ptrdiff_t>(i + 1),
                     lines_.begin() + static_cast<std::ptrdiff_t>(i + 1 + rows));
    // A grid with fewer rows than the size gives takes the next statement for its last row.
    for (std::size_t r = 0; r < rows; ++r) {
      const std::vector<Word> words = SplitWords(grid.rows[r].text);
      // Keys can happen to spell a statement word, so a line of exactly the right length still
      // counts as a row: "back" is a valid row for four cells of width 1.
      if (!words.empty() && IsStatementWord(words[0].text) &&
          grid.rows[r].text.size() != static_cast<std::size_t>(width_) * cell_width_) {
        Fail(grid.rows[r].number, words[0].column,
             "the " + std::string(which) + " grid has only " + std::to_string(r) + " of the " +
                 std::to_string(rows) + " rows of the size statement (line " +
                 std::to_string(size_line_) + "), and " + Quoted(words[0].text) + " is no row");
      }
    }
    // Remembered for Statement, which uses it to recognise a row too many directly after this
    // grid.
    last_grid_ = &grid;
    last_grid_name_ = std::string(which);
    last_grid_end_ = i + rows;
    return i + rows;
  }

  // The legend entry of the cell key at `column` of a grid row, or a fault there.
  const Key& Lookup(const Line& row, int column) {
    // FillGrid has checked the row's length before it calls this, so the cell lies wholly inside
    // the row.
    const std::string_view text = row.text.substr(static_cast<std::size_t>(column), cell_width_);
    if (cell_width_ == 1) {
      // The cast keeps characters above 127 from becoming negative indexes.
      const int index = fast_keys_[static_cast<std::uint8_t>(text[0])];
      if (index >= 0) return *key_order_[static_cast<std::size_t>(index)];
    }
    // Wider keys are looked up here, and so is a single character without a table entry, which
    // then ends in the fault below.
    const auto found = keys_.find(std::string(text));
    if (found == keys_.end()) Fail(row.number, column + 1, "unknown key " + Quoted(text));
    return found->second;
  }

  // Turns the raw rows of one grid into tiles through the legend. It needs key_order_, fast_keys_
  // and the level's layers in place, and the level's grids already at full size.
  void FillGrid(const Grid& grid, std::string_view which, LevelData& level, bool back) {
    if (grid.header == 0) {
      Fail(1, 0,
           "the level has no " + std::string(which) + " grid (a line '" + std::string(which) +
               "' and the map's rows)");
    }
    const std::size_t line_length = static_cast<std::size_t>(width_) * cell_width_;
    TileGrid& tiles = back ? level.backmap : level.frontmap;
    std::vector<AutoCell> auto_cells;
    for (std::int32_t r = 0; r < height_; ++r) {
      const Line& row = grid.rows[static_cast<std::size_t>(r)];
      if (row.text.size() != line_length) {
        const bool longer = row.text.size() > line_length;
        // Points at the first character too many, or just past the end of a short row. For 8
        // expected characters, a row of 10 fails at column 9 and a row of 6 at column 7.
        Fail(row.number, static_cast<int>(longer ? line_length : row.text.size()) + 1,
             "row " + std::to_string(r) + " of the " + std::string(which) + " grid is " +
                 (longer ? "longer" : "shorter") + " than the map's " + std::to_string(width_) +
                 " cells");
      }
      for (std::int32_t c = 0; c < width_; ++c) {
        const int column = c * cell_width_;
        const Key& key = Lookup(row, column);
        if (!key.kind) {
          if (back) {
            Fail(row.number, column + 1,
                 "the back grid needs a tile in every cell, and key " +
                     Quoted(row.text.substr(static_cast<std::size_t>(column), cell_width_)) +
                     " means none");
          }
          // Nothing is placed, so the front cell stays empty.
          continue;
        }
        // Tested where a key is used, so the message can name both the cell and the line of the
        // key; a key that no cell uses is not tested.
        if (auto fault =
                LayerNumberFault(key.layer, level.layers.size(), back ? "back" : "front", c, r)) {
          Fail(row.number, column + 1,
               *fault + " (key defined on line " + std::to_string(key.line) + ")");
        }
        tiles.Place(c, r).Set(*key.kind, static_cast<std::size_t>(key.layer), 0);
        if (key.automatic) auto_cells.push_back({c, r});
      }
    }
    // Has to wait until the whole grid is placed, since a piece depends on neighbours to the right
    // and below as well.
    AutoTile(tiles, auto_cells);
  }

  void ApplyFlags(LevelData& level) {
    // Sorting by row, then column brings two flags for one cell next to each other, so comparing
    // with the previous flag finds them. It also puts frontflags in reading order, whatever the
    // order of the statements.
    std::sort(flags_.begin(), flags_.end(), [](const Flag& a, const Flag& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (std::size_t i = 0; i < flags_.size(); ++i) {
      const Flag& flag = flags_[i];
      if (i > 0 && flags_[i - 1].row == flag.row && flags_[i - 1].column == flag.column) {
        Fail(flag.line, 1,
             "the front cell at column " + std::to_string(flag.column) + ", row " +
                 std::to_string(flag.row) + " has two flags");
      }
      // Relies on the front grid being filled already; a flag can only belong to a front tile.
      if (level.frontmap.At(flag.column, flag.row) == nullptr) {
        Fail(flag.line, 1,
             "the front cell at column " + std::to_string(flag.column) + ", row " +
                 std::to_string(flag.row) + " holds no tile to flag");
      }
      level.frontflags.push_back({flag.column, flag.row, flag.value});
    }
  }

  // Runs once all statements are read. The order matters: legend tables and layers first, then the
  // grids that use them, then the spawn check and the flags, which look at placed tiles.
  LevelData Build() {
    if (size_line_ == 0) Fail(1, 0, "the level has no size line ('size WIDTH HEIGHT')");
    if (auto fault = LayerCountFault(static_cast<std::int64_t>(layers_.size()))) Fail(1, 0, *fault);
    for (auto& [text, key] : keys_) {
      // Pointers to elements of an unordered_map stay valid when it rehashes, and no key is added
      // after this point.
      key_order_.push_back(&key);
      if (cell_width_ == 1) {
        // Single-character keys get a direct table, which spares Lookup a string and a hash for
        // each cell.
        fast_keys_[static_cast<std::uint8_t>(text[0])] = static_cast<int>(key_order_.size() - 1);
      }
    }
    LevelData level;
    level.mapw = width_;
    level.maph = height_;
    // The layers must be in the level before FillGrid, which checks every key's layer against
    // their number.
    for (const auto& [ground, autoon] : layers_) {
      const auto layer = TLayer::Create(level.layers);
      layer->ground = ground;
      layer->autoon = autoon;
    }
    level.backmap = TileGrid(width_, height_);
    level.frontmap = TileGrid(width_, height_);
    FillGrid(back_, "back", level, true);
    FillGrid(front_, "front", level, false);
    if (auto fault = SpawnFault(level)) Fail(front_.header, 0, *fault);
    ApplyFlags(level);
    // Empties the parser's own copy.
    level.trailing = std::move(trailing_);
    return level;
  }

  // A reference, so the caller's string must outlive the parser; ParseLevelText uses the parser
  // within a single expression.
  const std::string& name_;
  std::vector<Line> lines_;
  std::int32_t width_ = 0, height_ = 0;
  int size_line_ = 0;
  int cell_width_ = 1;
  int cell_width_line_ = 0;
  int trailing_line_ = 0;
  std::vector<std::array<std::uint8_t, 2>> layers_;  // ground, auto-on
  std::unordered_map<std::string, Key> keys_;
  std::vector<const Key*> key_order_;
  // Index into key_order_ by character, -1 for none; filled in only when the cell width is 1.
  std::array<int, 256> fast_keys_{};
  Grid back_, front_;
  const Grid* last_grid_ = nullptr;  // the grid read last, its name and its last line's index
  std::string last_grid_name_;
  std::size_t last_grid_end_ = 0;
  std::vector<Flag> flags_;
  std::vector<std::uint8_t> trailing_;
};

}  // namespace

LevelData ParseLevelText(std::string_view text, const std::string& name, LevelTextLayout* layout) {
  return TextParser(text, name).Parse(layout);
}

}  // namespace wander
