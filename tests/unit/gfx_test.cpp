// SPDX-License-Identifier: MIT
// gfx.png from the art sources: complete, placed where the game cuts, deterministic, and every
// fault in a source reported with its file and line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/atlas.h"
#include "art/cell_source.h"
#include "art/layout.h"
#include "art/terrain.h"
#include "error.h"
#include "platform/cell_image.h"
#include "platform/files.h"

namespace wander::art {
namespace {

namespace fs = std::filesystem;

// Builds the atlas from the real art sources and checks it against the cells the game cuts from
// it. The fault cases work the other way round: they spoil one source in a copy of this folder and
// expect BuildAtlas to throw an Error that names the place. The terrain test needs no files, as it
// parses a small palette and family from strings and compares the drawn pieces letter by letter.
// The folder itself is only read; whatever the tests write goes under the build directory.
const std::string kArtDir = WANDER_SOURCE_DIR "/assets/art";

std::string Slurp(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// Looks only at the fourth byte of each pixel, its alpha: a black pixel counts as visible, a
// coloured one with alpha 0 does not.
bool AnyVisible(const std::uint8_t* rgba, int pixels) {
  for (int i = 0; i < pixels; ++i)
    if (rgba[i * 4 + 3] != 0) return true;
  return false;
}

TEST(GfxArt, BuildsTheSamePictureEveryRun) {
  const Atlas first = BuildAtlas(kArtDir);
  EXPECT_EQ(first.picture.width, 128);
  EXPECT_EQ(first.picture.height, 128);
  ASSERT_EQ(first.picture.rgba.size(), 128u * 128u * 4u);

  const std::string dir = WANDER_BINARY_DIR "/gfx_test";
  fs::create_directories(dir);
  WritePngWhole(dir + "/a.png", first.picture);
  // The atlas is built a second time here, so comparing the files covers both the drawing and the
  // PNG writing.
  WritePngWhole(dir + "/b.png", BuildAtlas(kArtDir).picture);
  EXPECT_EQ(Slurp(dir + "/a.png"), Slurp(dir + "/b.png"));
  // No partly written file may be left beside the finished one.
  EXPECT_FALSE(fs::exists(dir + "/a.png.partial"));
}

TEST(GfxArt, EveryCellTheGameDrawsShowsSomethingAndTheAirTileNothing) {
  const CellImages cells = CutGameCells(BuildAtlas(kArtDir).picture, "gfx.png");
  // A figure is 16 by 16 pixels, hence 256, and a tile 8 by 8, hence 64.
  for (int m = 0; m < 22; ++m)
    EXPECT_TRUE(AnyVisible(cells.figures.Cell(m), 256)) << "figure " << m;
  std::vector<int> drawn = {0};  // kinds 115..255 draw tile 0
  for (int n = 76; n <= 79; ++n) drawn.push_back(n);
  for (int n = 92; n <= 255; ++n) drawn.push_back(n);
  for (int n : drawn) {
    // Comparing the two truths checks both ways: tile 240 fails if it shows anything, the others
    // if they show nothing.
    EXPECT_EQ(AnyVisible(cells.tiles.Cell(n), 64), n != 240) << "tile " << n;
  }
}

// The sources' cells come out of the game's own cutting unchanged: the spawn marker and exit
// sit beside the last row of figures without touching them.
TEST(GfxArt, TheGameCutsEachSourceCellBackOut) {
  const std::string palette_file = kArtDir + "/palette.txt";
  const Palette palette = Palette::Parse(ReadTextFile(palette_file));
  const CellImages cells = CutGameCells(BuildAtlas(kArtDir).picture, "gfx.png");
  int checked = 0;
  for (const char* name : {"items.cells", "figures.cells"}) {
    for (const CellSource& cell : ParseCells(ReadTextFile(kArtDir + "/" + name), palette)) {
      // A derived cell, such as tile 79 = 77, is made from another cell, so only cells drawn out
      // in their source are compared.
      if (cell.derived_from >= 0) continue;
      const bool tile = cell.size == CellSize::kTile;
      const std::uint8_t* cut =
          tile ? cells.tiles.Cell(cell.number) : cells.figures.Cell(cell.number);
      ASSERT_NE(cut, nullptr);
      // The cut cell holds its pixels row after row without gaps, in the order of the source grid,
      // so one index serves both, times four for the bytes of a colour.
      for (int i = 0; i < cell.grid.width * cell.grid.height; ++i) {
        const Rgba want = palette.Of(cell.grid.pixels[static_cast<std::size_t>(i)]);
        ASSERT_EQ(0, std::memcmp(cut + i * 4, want.data(), 4))
            << NameOf(cell.size) << " " << cell.number << " pixel " << i;
      }
      ++checked;
    }
  }
  // Guards against passing on nothing: if the parser returned no cells, the loops above would
  // compare none.
  EXPECT_GT(checked, 10);
  // Figures stand eight to a row, so the last six, 16 to 21, cover x 0 to 95 and y 32 to 47. Tiles
  // stand sixteen to a row, so 76 to 79 and 92 to 95 cover x 96 to 127 at the same height and just
  // touch the figures' edge.
  for (int m = 0; m < kFigureCells; ++m)
    for (int n : {76, 77, 78, 79, 92, 93, 94, 95})
      EXPECT_FALSE(CellRect(CellSize::kFigure, m).Overlaps(CellRect(CellSize::kTile, n)))
          << m << " " << n;
}

// Each case copies the real art, changes one source and expects the tool to refuse it with
// the file, the place and the fault.
struct Fault {
  const char* file;
  // Must occur in the file as it stands; only its first occurrence is replaced.
  std::string find;
  std::string replace;
  std::string where;    // "file:line" or "file:line:column" at the start of the message
  std::string message;  // a part of the message
};

// GoogleTest finds this by its name and prints the case with it; otherwise a failure would show
// the struct as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.file << ": " << fault.message; }

class GfxFault : public testing::TestWithParam<Fault> {};

TEST_P(GfxFault, IsReportedWithItsPlace) {
  const Fault& fault = GetParam();
  // A parameterised test's name ends in a slash and its index, which would make a nested folder;
  // with an underscore each case gets one folder of its own.
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const std::string safe = WANDER_BINARY_DIR "/gfx_test/" + name;
  fs::remove_all(safe);
  fs::create_directories(safe);
  for (const auto& entry : fs::directory_iterator(kArtDir)) fs::copy(entry.path(), safe);
  const std::string path = safe + "/" + fault.file;
  std::string text = Slurp(path);
  const std::size_t at = text.find(fault.find);
  // If the art is reworded so that the text is gone, the case stops here rather than going on with
  // an unspoilt copy.
  ASSERT_NE(at, std::string::npos) << fault.find;
  text.replace(at, fault.find.size(), fault.replace);
  // Binary mode keeps the line ends as they were. The unnamed stream closes at the end of the
  // statement, so the text is on disk before BuildAtlas reads it.
  std::ofstream(path, std::ios::binary) << text;
  try {
    BuildAtlas(safe);
    FAIL() << "accepted";
  } catch (const Error& e) {
    const std::string what = e.what();
    // A fault that belongs to no single source, such as a tile nobody defines, has an empty place
    // and is reported against the folder. The match is anchored at the start of the message, so
    // the place must come first.
    const std::string place = fault.where.empty() ? safe + ": " : safe + "/" + fault.where + ":";
    EXPECT_EQ(what.rfind(place, 0), 0u) << what;
    EXPECT_NE(what.find(fault.message), std::string::npos) << what;
  }
}

// Where only a file name is given, the line is left open and edits elsewhere in that source do not
// break the case. The first case pins both: the Z is the sixth character of its row, hence 9:6.
INSTANTIATE_TEST_SUITE_P(
    Sources, GfxFault,
    testing::Values(
        Fault{"hazards.cells", "tile 144\n........\n.Rr..Rr.", "tile 144\n........\n.Rr..Zr.",
              "hazards.cells:9:6", "'Z' is not a colour of the palette"},
        Fault{"effects.cells", "tile 96\n........\n", "tile 96\n.......\n", "effects.cells:7",
              "has 7 characters; it needs 8"},
        Fault{"items.cells", "tile 79 = 77", "tile 79 = 79", "items.cells", "made from itself"},
        Fault{"items.cells", "tile 79 = 77", "tile 79 = 77 spin", "items.cells",
              "unknown step \"spin\""},
        Fault{"figures.cells", "figure 8 = 0 mirror", "figure 8 = 30 mirror", "figures.cells",
              "figure 30, which no source defines"},
        Fault{"switches.cells", "tile 169 = 168 R>r", "tile 169 = 168 R>Z", "switches.cells",
              "names 'Z', which is not in the palette"},
        Fault{"effects.cells", "tile 101\n", "tile 100\n", "effects.cells",
              "tile 100 is already defined at"},
        Fault{"effects.cells", "tile 112 = 96 mirror", "tile 60 = 96 mirror", "effects.cells",
              "tile 60 overlaps figure"},
        Fault{"effects.cells", "tile 112 = 96 mirror", "tile 256 = 96 mirror", "effects.cells",
              "outside the picture's tile cells 0..255"},
        Fault{"effects.cells", "tile 112 = 96 mirror", "", "",
              "tile 112 is drawn by the game but defined by no source"},
        Fault{"decoration.cells", "tile 241\n", "tile 240 = 241\ntile 241\n", "decoration.cells",
              "tile 240 is the air tile and must stay fully clear"},
        Fault{"terrain.terrain", "top 4\n", "top 5\n", "terrain.terrain", "a depth of 0 to 4"},
        Fault{"palette.txt", "e  #b09460  dark sand\n",
              "e  #b09460  dark sand\n1 #000001\n2 #000002\n3 #000003\n4 #000004\n5 #000005\n",
              "palette.txt", "more than 32 colours"},
        Fault{"palette.txt", "K  #1c1426", "K  #1c14zz", "palette.txt:5",
              "is not a colour #rrggbb"},
        Fault{"decoration.cells", "# Grass tuft", "#\tGrass tuft", "decoration.cells",
              "tab character"}));

// Pieces drawn from plain bands show where each edge's band goes: the top band wins where two
// open edges are equally near, round outer corners lose their corner pixel, and a concave
// corner's bands meet on its diagonal.
TEST(GfxTerrain, BandsLineTheOpenEdgesOfEachPiece) {
  const Palette palette =
      Palette::Parse(SplitText("p.txt", "m #808080\nT #ff0000\nL #00ff00\nR #0000ff\nB #ffff00\n"));
  // Each band is two pixels deep and has its own letter, so the drawn piece shows which band every
  // pixel came from. The side bands are written as eight rows of two.
  std::string source = "family test 180 round\nfill\n";
  for (int i = 0; i < 8; ++i) source += "mmmmmmmm\n";
  source += "top 2\nTTTTTTTT\nTTTTTTTT\nleft 2\n";
  for (int i = 0; i < 8; ++i) source += "LL\n";
  source += "right 2\n";
  for (int i = 0; i < 8; ++i) source += "RR\n";
  source += "bottom 2\nBBBBBBBB\nBBBBBBBB\n";
  const std::vector<TerrainFamily> families = ParseTerrain(SplitText("t.terrain", source), palette);
  ASSERT_EQ(families.size(), 1u);
  // Breaks the 64 letters into eight lines, so that a failure prints as a picture.
  auto rows = [](const Grid& g) {
    std::string out;
    for (int y = 0; y < 8; ++y) out += g.pixels.substr(static_cast<std::size_t>(y * 8), 8) + "\n";
    return out;
  };
  // The pixel at x 1, y 1 is equally near both open edges and goes to the top band; the one at x
  // 0, y 1 is nearer the left edge and gets L.
  EXPECT_EQ(rows(DrawPiece(families[0], kTopLeft)),
            ".TTTTTTT\nLTTTTTTT\nLLmmmmmm\nLLmmmmmm\nLLmmmmmm\nLLmmmmmm\nLLmmmmmm\nLLmmmmmm\n");
  // In a concave corner the bands run on from the neighbouring pieces: x 1, y 0 continues the left
  // band and x 0, y 1 the top band, while both pixels on the diagonal go to the top.
  EXPECT_EQ(rows(DrawPiece(families[0], kInnerTopLeft)),
            "TLmmmmmm\nTTmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\n");
  // The same corner turned round: on the diagonal the bottom band wins over the right one.
  EXPECT_EQ(rows(DrawPiece(families[0], kInnerBottomRight)),
            "mmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmBB\nmmmmmmRB\n");
  // With all four edges open, the sides win over the bottom where they are equally near: x 1, y 6
  // is L and x 6, y 6 is R, unlike in the concave corner above.
  EXPECT_EQ(rows(DrawPiece(families[0], kSingle)),
            ".TTTTTT.\nLTTTTTTR\nLLmmmmRR\nLLmmmmRR\nLLmmmmRR\nLLmmmmRR\nLLBBBBRR\n.BBBBBB.\n");
}

}  // namespace
}  // namespace wander::art
