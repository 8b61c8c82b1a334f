// SPDX-License-Identifier: MIT
// The level text: the documented example, round trips through the level file, and faults with
// their line and column.
#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/level_checks.h"
#include "authoring/level_text.h"
#include "error.h"
#include "level/level_file.h"
#include "level_fixture.h"

namespace wander {
namespace {

// Checks one cell for each sort of key in the fixture. At takes the column first and then the row,
// both counted from 0.
TEST(LevelText, DocumentedExampleParses) {
  const LevelData level = ParseLevelText(ReadLevelFixture("coin-alley.txt"), "coin-alley.txt");
  EXPECT_EQ(level.mapw, 12);
  EXPECT_EQ(level.maph, 6);
  ASSERT_EQ(level.layers.size(), 2u);
  EXPECT_EQ(level.layers[1]->autoon, 0);
  EXPECT_EQ(level.backmap.At(0, 0)->idx, 66);  // '(' stone-inner-bottom-right
  EXPECT_EQ(level.backmap.At(1, 1)->idx, 99);  // '.' air
  EXPECT_EQ(level.backmap.At(6, 3)->idx, 98);  // 'g' metal-single on layer 1
  EXPECT_EQ(level.backmap.At(6, 3)->layer, 1);
  EXPECT_EQ(level.frontmap.At(1, 2)->idx, 0);   // 'S'
  EXPECT_EQ(level.frontmap.At(4, 4)->idx, 29);  // 's' switch-floor
  EXPECT_EQ(level.frontmap.At(4, 4)->layer, 1);
  EXPECT_EQ(level.frontmap.At(8, 4)->idx, 13);  // '^' spike-up
  // A cell without a tile is a null pointer, not a tile of kind 0, because kind 0 is the spawn
  // marker.
  EXPECT_EQ(level.frontmap.At(0, 0), nullptr);  // '-' none
}

// A level file whose cells use `kinds` distinct kind/layer pairs, with odd front flags and
// trailing bytes: everything a valid file may hold that the text must carry.
std::vector<std::uint8_t> VariedLevelFile(std::int32_t width, std::int32_t height,
                                          std::int32_t layers) {
  // Needs at least one layer, since the layer numbers below are drawn modulo the layer count. The
  // content is pseudo-random but the result must still be a level the text form accepts, which is
  // why some cells are treated specially.
  LevelData level;
  level.mapw = width;
  level.maph = height;
  for (std::int32_t k = 0; k < layers; ++k) {
    const auto layer = TLayer::Create(level.layers);
    // Stays within the 0..255 the layer statement accepts: layer 7 would get 259, which wraps to
    // 3.
    layer->ground = (k * 37) % 256;
    layer->autoon = k % 2;
  }
  level.backmap = TileGrid(width, height);
  level.frontmap = TileGrid(width, height);
  std::uint32_t seed = 12345;
  // A linear congruential generator whose state wraps at 32 bits. The shift keeps the upper 16
  // bits, as the low bits of such a generator repeat after short periods. The fixed seed lets a
  // failing level come back on the next run.
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (std::int32_t row = 0; row < height; ++row) {
    for (std::int32_t column = 0; column < width; ++column) {
      level.backmap.Place(column, row)
          .Set(static_cast<std::int32_t>(next() % 256), next() % level.layers.size(), 0);
      // The first cell always gets a front tile of kind 0, because a level text without a spawn
      // marker is refused. Other cells may draw kind 0 as well.
      const bool spawn = row == 0 && column == 0;
      // Leaves about a third of the other front cells empty, while the back grid is filled
      // everywhere, as the text demands. Skipping the rest of the pass also keeps flags off empty
      // cells, which the parser rejects.
      if (!spawn && next() % 3 == 0) continue;
      level.frontmap.Place(column, row)
          .Set(spawn ? 0 : static_cast<std::int32_t>(next() % 256), next() % level.layers.size(),
               0);
      // About one front tile in seven gets a flag. The value runs from 2 + 0 to 2 + 253, so it is
      // 2..255 and never 0 or 1. Flags are added row by row, in the order of the cells.
      if (next() % 7 == 0)
        level.frontflags.push_back({column, row, static_cast<std::uint8_t>(2 + next() % 254)});
    }
  }
  // Both ends of the byte range are among these, so the text has to write a zero byte as two
  // digits and may not stop at it.
  level.trailing = {0x00, 0xff, 0x42};
  return WriteLevel(level);
}

// The sizes are picked for the key width. A 9 x 5 map has 45 back cells and at most 45 front
// tiles, so at most 90 pairs, and they fit the 94 printable ASCII characters other than the space.
// With 40 layers there are 256 x 40 = 10240 possible pairs, more than 94 x 94 = 8836, and the
// 60000 back cells are enough to draw most of them. A smaller map or fewer layers could leave the
// three-character case untested.
TEST(LevelText, FileToTextToFileIsByteIdentical) {
  const std::vector<std::uint8_t> worked = {1, 0,    0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,
                                            0, 0x28, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  // Few pairs (one character a cell), more than 94 (two), and more than 94 x 94 (three).
  for (const auto& bytes : {worked, VariedLevelFile(9, 5, 1), VariedLevelFile(40, 30, 3),
                            VariedLevelFile(300, 200, 40)}) {
    const LevelData level = ParseLevel(bytes, "in.dat");
    const std::string text = PrintLevelText(level);
    const LevelData again = ParseLevelText(text, "in.txt");
    // Compares with the original bytes, not with a second print, so that a loss made alike in
    // printing and parsing still shows. The message is cut to 400 characters because the largest
    // text has hundreds of rows.
    EXPECT_EQ(WriteLevel(again), bytes) << text.substr(0, 400);
    EXPECT_EQ(PrintLevelText(again), text);  // the printed form is stable
  }
}

TEST(LevelText, DocumentedExampleBuildsAndPrintsBackTheSameLevel) {
  const LevelData level = ParseLevelText(ReadLevelFixture("coin-alley.txt"), "coin-alley.txt");
  const std::vector<std::uint8_t> bytes = WriteLevel(level);
  // Unlike the reprint, this print gets only the level and not the designer's text, so the file
  // bytes are compared and not the two texts.
  EXPECT_EQ(WriteLevel(ParseLevelText(PrintLevelText(level), "printed.txt")), bytes);
  // The documented example has to stay free of play warnings too, so a change to the checks that
  // flags it fails here.
  EXPECT_TRUE(FindPlayWarnings(level).empty());
}

TEST(LevelText, KindNamesAndNumbers) {
  // The x in the back grid is used before its key is defined: each case adds that line at the very
  // end, which works because keys may follow the grids. The tested kind sits in the back grid so
  // that the front keeps its spawn marker whatever the kind is.
  const std::string head = "size 1 1\nlayer 0 ground 0 auto-on 0\nkey S spawn\nfront\nS\nback\nx\n";
  // Several names may share a number, as air and deco-1 do with 99. The solid names count from 39,
  // so solid-60 is 38 + 60 = 98, which is also metal-single. Each terrain family takes 15 numbers
  // in turn: grass starts at 39, stone at 54, brick at 69 and metal at 84, so brick-single, the
  // last of its family, is 69 + 14 = 83. Numbers above the named kinds, such as 115 and 255, are
  // accepted as they are.
  const std::pair<const char*, std::int32_t> cases[] = {{"spawn", 0},
                                                        {"coin", 8},
                                                        {"life", 10},
                                                        {"checkpoint", 12},
                                                        {"spike-up", 13},
                                                        {"hazard-ceiling-4", 28},
                                                        {"switch-floor", 29},
                                                        {"switch-block", 33},
                                                        {"layer-block-5", 38},
                                                        {"brick", 73},
                                                        {"solid-60", 98},
                                                        {"air", 99},
                                                        {"deco-1", 99},
                                                        {"deco-16", 114},
                                                        {"grass-top-left", 39},
                                                        {"stone-top", 55},
                                                        {"brick-single", 83},
                                                        {"metal-single", 98},
                                                        {"torch", 108},
                                                        {"sign-spin", 104},
                                                        {"sign-down", 105},
                                                        {"sign", 105},
                                                        {"backdrop-rock", 114},
                                                        {"0", 0},
                                                        {"115", 115},
                                                        {"255", 255}};
  for (const auto& [name, kind] : cases) {
    const LevelData level = ParseLevelText(head + "key x " + name + "\n", "kinds.txt");
    EXPECT_EQ(level.backmap.At(0, 0)->idx, kind) << name;
  }
}

// One text that must be refused, with the exact position and wording of its error. Lines and
// columns count from 1, while the map rows and columns inside the messages count from 0.
struct TextFault {
  const char* text;
  const char* position;  // LINE:COLUMN, or LINE alone for a fault of the whole line
  const char* message;
};

TEST(LevelText, FaultsNameTheirLineAndColumn) {
  // Used only for the line-end check after the table; the table's texts each spell out their own
  // head.
  const std::string ok_head =
      "size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nkey - none\n";
  // Something missing is reported just past the end of the line: "size 3" has six characters, so
  // its fault is at 1:7. Something surplus is reported where it starts, so the fourth cell of a
  // three-cell row is at column 4. A file that ends too early names the line after its last one.
  // The size limit is 4194304 = 4096 x 1024 cells, so 1025 rows of 4096 are one row too many. A
  // key on a layer that does not exist is faulted at the cell that uses it, with the key's line in
  // the message.
  const TextFault faults[] = {
      {"layer 0 ground 0 auto-on 0\n", "1", "the level has no size line ('size WIDTH HEIGHT')"},
      {"size 3 1\nkey . air\nback\n...\nfront\n.S.\n", "1",
       "the level has 0 layers; it needs at least 1"},
      {"size 0 4\n", "1:6", "the map width is 0; it must be at least 1"},
      {"size 4096 1025\n", "1:11", "the map is 4096 x 1025 = 4198400 cells; at most 4194304 fit"},
      {"size 3 1\nsize 3 1\n", "2:1", "the size is given twice (first on line 1)"},
      {"size 3\n", "1:7", "the size statement is incomplete"},
      {"size 3 x\n", "1:8", "expected a number, found 'x'"},
      {"size 3 1\nlayer 1 ground 0 auto-on 0\n", "2:7", "layer 1 where layer 0 is expected"},
      {"size 3 1\nlayer 0 ground 256 auto-on 0\n", "2:16", "256 is outside 0..255"},
      {"size 3 1\nlayer 0 floor 0 auto-on 0\n", "2:9", "expected 'ground', found 'floor'"},
      {"grid 3\n", "1:1", "unknown statement 'grid'"},
      {"size 3 1\nkey xy coin\n", "2:5", "key 'xy' is not 1 character long"},
      {"size 3 1\nkey . air\n  key . coin\n", "3:7", "key '.' is defined twice (first on line 2)"},
      {"size 3 1\nkey c gold\n", "2:7", "unknown tile kind 'gold' (a name or a number 0..255)"},
      {"size 3 1\nkey c 256\n", "2:7", "unknown tile kind '256' (a name or a number 0..255)"},
      {"size 3 1\nkey c coin 2\n", "2:13", "the key statement is incomplete"},
      {"size 3 1\nkey c coin layer 1 x\n", "2:20", "unexpected 'x' after the key statement"},
      {"back\n", "1:1", "the size must come before the grids"},
      {"size 3 2\nback\n...\n", "4", "the file ends inside the back grid: it has 1 of its 2 rows"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nback\n...\n...\nfront\n.S.\n",
       "7:1",
       "the back grid has more rows than the 1 of the size statement (line 1): this would be "
       "its row 1"},
      {"size 3 2\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nback\n...\nfront\n.S.\n...\n",
       "7:1",
       "the back grid has only 1 of the 2 rows of the size statement (line 1), and 'front' is "
       "no row"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nback\n..x\nfront\n.S.\n", "5:3",
       "unknown key 'x'"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nback\n....\nfront\n.S.\n",
       "6:4", "row 0 of the back grid is longer than the map's 3 cells"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nback\n..\nfront\n.S.\n",
       "6:3", "row 0 of the back grid is shorter than the map's 3 cells"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nkey - "
       "none\nback\n.-.\nfront\n.S.\n",
       "7:2", "the back grid needs a tile in every cell, and key '-' means none"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn layer "
       "2\nback\n...\nfront\n.S.\n",
       "8:2",
       "the front tile of the cell at column 1, row 0 is on layer 2, but the level has only layers "
       "0..0 (key defined on line 4)"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nback\n...\nfront\n...\n", "6",
       "the front grid holds no spawn marker (kind 0, \"spawn\")"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nback\n...\n", "1",
       "the level has no front grid (a line 'front' and the map's rows)"},
      {"size 3 1\nlayer 0 ground 0 auto-on 0\nkey . air\nkey S spawn\nkey - "
       "none\nback\n...\nfront\n-S-\n"
       "flag 0 0 7\n",
       "10:1", "the front cell at column 0, row 0 holds no tile to flag"},
      {"size 3 1\ntrailing abc\n", "2:13", "the trailing bytes need two hexadecimal digits each"},
  };
  for (const TextFault& fault : faults) {
    try {
      ParseLevelText(fault.text, "bad.txt");
      // Reached only if the parser took the bad text. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << fault.text << ": accepted";
    } catch (const Error& error) {
      // The name handed to the parser must come back in the error, since it is how a designer
      // finds the file.
      EXPECT_EQ(error.file(), "bad.txt");
      EXPECT_EQ(error.position(), fault.position) << fault.text;
      EXPECT_EQ(error.message(), fault.message) << fault.text;
    }
  }
  // Windows line ends and comments are fine: the same level as with Unix line ends.
  const std::string lf = "; a comment\n" + ok_head + "back\n...\nfront\n-S-\n";
  std::string crlf;
  // Turns each line end into a carriage return and line feed, those of the comment, the keys and
  // the grid rows alike.
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(WriteLevel(ParseLevelText(crlf, "crlf.txt")), WriteLevel(ParseLevelText(lf, "lf.txt")));
}

TEST(LevelChecks, WarnsAboutWhatPlaysBadly) {
  // The right column reads #, #, z, so only its last cell is open. The bottom row reads #, #, g,
  // z: the g is solid but on layer 1, which the switch at 1,2 can turn off, so two cells count as
  // open there. The open cells in the top row bring no warning.
  const std::string text =
      "size 4 3\nlayer 0 ground 0 auto-on 0\nlayer 1 ground 0 auto-on 0\n"
      "key # solid-1\nkey g solid-1 layer 1\nkey . air\nkey C coin\nkey S spawn\nkey - none\n"
      "key z 200\nkey w switch-floor layer 1\n"
      "back\n#..#\n#.C#\n##gz\nfront\n-S--\n----\n-w--\n";
  const std::vector<LevelWarning> warnings = FindPlayWarnings(ParseLevelText(text, "w.txt"));
  std::vector<std::string> messages;
  for (const LevelWarning& w : warnings) {
    // Puts the place in front of the message, column first, so that one string comparison covers
    // both.
    messages.push_back(std::to_string(w.column) + "," + std::to_string(w.row) + " " + w.message);
  }
  const std::vector<std::string> expected = {
      // the right column: an air cell, and a kind-200 cell that does not block
      "3,2 the right column is open here (1 cell in all): a figure can walk out of the map",
      // the gate on a switchable layer may vanish, and kind 200 does not block
      "2,2 the bottom row is open here (2 cells in all): a figure can fall out of the map",
      "0,0 the level has no exit: no figure can ever finish it",
      "3,2 kinds above 114 draw as cell 0 (1 cell in all)",
      "2,1 a coin in the back grid is drawn but never found, collected or felt: only front tiles "
      "act "
      "(1 cell in all)"};
  // Compares the whole list, so the order of the warnings matters and an extra one fails the test.
  // A warning about several cells appears once, at the first of them, with the count in its text;
  // the missing exit has no cell and is placed at 0,0.
  EXPECT_EQ(messages, expected);
}

TEST(LevelChecks, ASwitchOnLayer0SaysWhatItTakesAway) {
  // The walls go with layer 0, so the borders count as open too.
  const std::string text =
      "size 4 3\nlayer 0 ground 0 auto-on 1\n"
      "key # solid-1\nkey . air\nkey S spawn\nkey E exit\nkey v switch-floor\nkey - none\n"
      "back\n####\n#..#\n####\nfront\n----\n-SE-\n-v--\n";
  std::vector<std::string> messages;
  for (const LevelWarning& w : FindPlayWarnings(ParseLevelText(text, "z.txt"))) {
    messages.push_back(std::to_string(w.column) + "," + std::to_string(w.row) + " " + w.message);
  }
  // Searches for the one message instead of comparing the list, because the open borders add
  // warnings of their own here.
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "1,2 a switch on layer 0 turns off layer 0, where the level's ground and all "
                      "its other layer-0 tiles lie, and the effect sprites with them: put the "
                      "switch and what it opens on a layer of their own (1 cell in all)"),
            messages.end());
}

TEST(LevelChecks, SpawnCellsInsideTheGroundAreWarnedOf) {
  // A checkpoint right under the ceiling and a spawn marker right above the floor stick; the
  // checkpoint with free rows around it is fine.
  const std::string text =
      "size 8 5\nlayer 0 ground 0 auto-on 0\n"
      "key # solid-1\nkey . air\nkey S spawn\nkey K checkpoint\nkey E exit\nkey - none\n"
      "back\n########\n#......#\n#......#\n#......#\n########\n"
      "front\n--------\n-K------\n----K---\n--S---E-\n--------\n";
  std::vector<std::string> messages;
  for (const LevelWarning& w : FindPlayWarnings(ParseLevelText(text, "s.txt"))) {
    messages.push_back(std::to_string(w.column) + "," + std::to_string(w.row) + " " + w.message);
  }
  // A figure needs two columns and three rows free. The checkpoint at 1,1 reaches up to row 0, the
  // ceiling, and the spawn at 2,3 reaches down to row 4, the floor. The checkpoint at 4,2 needs
  // rows 1 to 3 only, which are air. The map has an exit, closed walls and no switch, so nothing
  // else is warned of and the whole list can be compared.
  const std::vector<std::string> expected = {
      "1,1 a figure spawned at this checkpoint overlaps solid cells and sticks: keep its column "
      "and "
      "the next free from the row above it to the row below",
      "2,3 a figure spawned at this spawn overlaps solid cells and sticks: keep its column and the "
      "next free from the row above it to the row below"};
  EXPECT_EQ(messages, expected);
}

}  // namespace
}  // namespace wander
