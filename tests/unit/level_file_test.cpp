// SPDX-License-Identifier: MIT
// The binary level file: the worked example byte for byte, every refusal with its message and
// offset, a refused file leaving the world as it was, and a second level replacing the first.
#include <gtest/gtest.h>

#include "error.h"
#include "flow/engine.h"
#include "level/level_file.h"
#include "world.h"

namespace wander {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A level file written by hand: little-endian ints and bytes.
struct FileBuilder {
  Bytes bytes;
  FileBuilder& Int(std::int32_t v) {
    // Lowest byte first. The cast to unsigned comes before the shift so that a negative value
    // gives its two's complement bytes: -1 becomes FF FF FF FF, and 65537 becomes 01 00 01 00.
    for (int s = 0; s < 32; s += 8)
      bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> s));
    // Returning the builder lets a whole file be written as one chain, in the order of its bytes.
    return *this;
  }
  FileBuilder& Byte(std::uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  // A cell with a back tile and, when `front_flag` is not 0, a front tile.
  FileBuilder& Cell(std::uint8_t back, std::int32_t back_layer, std::uint8_t front_flag = 0,
                    std::uint8_t front = 0, std::int32_t front_layer = 0) {
    // A cell takes 6 bytes without a front tile and 11 with one; the offsets expected in
    // Refusals() rest on these sizes.
    Byte(back).Int(back_layer).Byte(front_flag);
    // With a flag of 0 the front arguments are dropped, not written as zeros.
    if (front_flag != 0) Byte(front).Int(front_layer);
    return *this;
  }
};

// 25 bytes: width, height and layer count at 0, 4 and 8, the layer's two bytes at 12, then the one
// cell. That cell has back kind 0x28 = 40 at 14, its layer at 15, the front flag at 19, front kind
// 0 at 20 and its layer at 21.
const Bytes kWorkedExample = {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                              0x00, 0x00, 0x00, 0x01, 0x00, 0x28, 0x00, 0x00, 0x00,
                              0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};

TEST(LevelFile, WorkedExampleByteForByte) {
  const LevelData level = ParseLevel(kWorkedExample, "example.dat");
  EXPECT_EQ(level.mapw, 1);
  EXPECT_EQ(level.maph, 1);
  ASSERT_EQ(level.layers.size(), 1u);
  const TLayer& layer = *level.layers[0];
  // Only ground and autoon come from the file, as the layer's two bytes 01 00. The id is the
  // layer's place in the file, and on and backon are starting values set by the parser.
  EXPECT_EQ(layer.id, 0);
  EXPECT_EQ(layer.on, 1);
  EXPECT_EQ(layer.ground, 1);
  EXPECT_EQ(layer.autoon, 0);
  EXPECT_EQ(layer.backon, 0);
  const TTile* back = level.backmap.At(0, 0);
  const TTile* front = level.frontmap.At(0, 0);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(back->idx, 40);
  EXPECT_EQ(front->idx, 0);
  // Time and vis are not in the file either; tiles of both grids must start with the same values.
  for (const TTile* tile : {back, front}) {
    EXPECT_EQ(tile->layer, 0);
    EXPECT_EQ(tile->time, 0);
    EXPECT_EQ(tile->vis, 1);
  }
  EXPECT_EQ(WriteLevel(level), kWorkedExample);
}

TEST(LevelFile, CellOrderFlagsAndTrailingBytes) {
  // 2 x 2 cells in reading order; a flag of 255 still means a front tile; a flag of 0 leaves
  // out both front fields; bytes after the last cell are ignored (and kept for writing back).
  FileBuilder file;
  // Two layers of two bytes each: layer 0 is 0, 0 and layer 1 has ground 7 and autoon 1.
  file.Int(2).Int(2).Int(2).Byte(0).Byte(0).Byte(7).Byte(1);
  file.Cell(40, 0, 1, 0, 1).Cell(41, 1).Cell(42, 0, 255, 8, 0).Cell(200, 1);
  file.Byte(0xAB).Byte(0xCD);
  const LevelData level = ParseLevel(file.bytes, "order.dat");
  // At takes the column first, then the row, so the file's second cell is At(1, 0) and its third
  // At(0, 1).
  EXPECT_EQ(level.backmap.At(0, 0)->idx, 40);
  EXPECT_EQ(level.backmap.At(1, 0)->idx, 41);
  EXPECT_EQ(level.backmap.At(0, 1)->idx, 42);
  EXPECT_EQ(level.backmap.At(1, 1)->idx, 200);
  EXPECT_EQ(level.backmap.At(1, 0)->layer, 1);
  EXPECT_EQ(level.frontmap.At(0, 0)->layer, 1);
  EXPECT_EQ(level.frontmap.At(1, 0), nullptr);
  EXPECT_EQ(level.frontmap.At(0, 1)->idx, 8);
  EXPECT_EQ(level.layers[1]->ground, 7);
  EXPECT_EQ(level.layers[1]->autoon, 1);
  // Equality here also requires that the flag 255 is written back as 255, not as 1.
  EXPECT_EQ(WriteLevel(level), file.bytes);
}

// One broken file with the error it must give. The position is the byte offset as decimal text;
// what only labels the case in test output.
struct Refusal {
  const char* what;
  Bytes bytes;
  std::string position;
  std::string message;
};

std::vector<Refusal> Refusals() {
  // Writes at most four layers whatever count is announced, and none for a negative count. The
  // count itself must therefore be refused before the layers are read, or 65537 would be reported
  // as a file that ends early.
  auto header = [](std::int32_t w, std::int32_t h, std::int32_t n) {
    FileBuilder f;
    f.Int(w).Int(h).Int(n);
    for (std::int32_t k = 0; k < n && k < 4; ++k) f.Byte(0).Byte(0);
    return f;
  };
  Bytes cut_header = kWorkedExample;
  // 10 falls inside the layer count (8 to 11), 13 between the layer's two bytes, and 22 inside the
  // front tile's layer (21 to 24).
  cut_header.resize(10);
  Bytes cut_layer = kWorkedExample;
  cut_layer.resize(13);
  Bytes cut_cell = kWorkedExample;
  cut_cell.resize(22);
  // A file that ends early is reported at its length, a bad value at the offset where that value
  // starts. For the negative front layer this is 12 header bytes + 4 for two layers + 6 for the
  // first cell + 7 into the second = 29. A missing spawn marker is known only after the last cell,
  // so it is reported at the end of the cells: 14 + 11 = 25.
  return {
      {"empty file", {}, "0", "the file ends early, inside the header"},
      {"short header", cut_header, "10", "the file ends early, inside the header"},
      {"short layer", cut_layer, "13", "the file ends early, inside layer 0"},
      {"short cell", cut_cell, "22", "the file ends early, inside the cell at column 0, row 0"},
      {"second cell missing", header(2, 1, 1).Cell(40, 0, 1, 0, 0).bytes, "25",
       "the file ends early, inside the cell at column 1, row 0"},
      {"front tile of the last cell cut",
       [] {
         Bytes b = FileBuilder()
                       .Int(2)
                       .Int(1)
                       .Int(1)
                       .Byte(0)
                       .Byte(0)
                       .Cell(40, 0)
                       .Cell(40, 0, 1, 0, 0)
                       .bytes;
         // The full file is 12 + 2 + 6 + 11 = 31 bytes; cutting 2 leaves 29 and splits the last
         // front layer.
         b.resize(b.size() - 2);
         return b;
       }(),
       "29", "the file ends early, inside the cell at column 1, row 0"},
      {"many layers announced", FileBuilder().Int(1).Int(1).Int(2000000000).bytes, "8",
       "the level has 2000000000 layers; at most 65536 fit"},
      {"more layers than a tile can name", header(1, 1, 65537).bytes, "8",
       "the level has 65537 layers; at most 65536 fit"},
      {"no layers", header(1, 1, 0).Cell(40, 0).bytes, "8",
       "the level has 0 layers; it needs at least 1"},
      {"negative layers", header(1, 1, -3).bytes, "8",
       "the level has -3 layers; it needs at least 1"},
      {"zero width", header(0, 1, 1).bytes, "0", "the map width is 0; it must be at least 1"},
      {"negative height", header(1, -1, 1).bytes, "4",
       "the map height is -1; it must be at least 1"},
      {"too wide", header(4097, 1, 1).bytes, "0",
       "the map is 4097 x 1 cells; a side may be at most 4096 cells"},
      {"too many cells", header(4096, 1025, 1).bytes, "4",
       "the map is 4096 x 1025 = 4198400 cells; at most 4194304 fit"},
      {"back layer out of range", header(1, 1, 1).Cell(40, 1, 1, 0, 0).bytes, "15",
       "the back tile of the cell at column 0, row 0 is on layer 1, but the level has only layers "
       "0..0"},
      {"front layer negative", header(2, 1, 2).Cell(40, 0).Cell(40, 1, 1, 0, -1).bytes, "29",
       "the front tile of the cell at column 1, row 0 is on layer -1, but the level has only "
       "layers 0..1"},
      {"no spawn marker", header(1, 1, 1).Cell(40, 0, 1, 8, 0).bytes, "25",
       "the front grid holds no spawn marker (kind 0, \"spawn\")"},
      {"spawn only in the back grid", header(1, 1, 1).Cell(0, 0).bytes, "20",
       "the front grid holds no spawn marker (kind 0, \"spawn\")"},
  };
}

TEST(LevelFile, RefusesEachFaultWithItsOffset) {
  for (const Refusal& r : Refusals()) {
    try {
      ParseLevel(r.bytes, "bad.dat");
      ADD_FAILURE() << r.what << ": accepted";
    } catch (const Error& error) {
      EXPECT_EQ(error.file(), "bad.dat") << r.what;
      EXPECT_EQ(error.position(), r.position) << r.what;
      EXPECT_EQ(error.message(), r.message) << r.what;
    }
  }
}

// All refusals run against the same world, one after another, so a change made by one would also
// show in the checks that follow.
TEST(LevelLoad, RefusedFileLeavesTheWorldAsItWas) {
  World world;
  Engine::Load(world, kWorkedExample, "good.dat");
  // Copies the pointers, not the layers: the later comparison demands the very same layer objects,
  // not equal ones.
  const auto layers = world.layers;
  const TTile* back = world.backmap.At(0, 0);
  // A freshly loaded layer has on = 1, so this 0 would be lost if a refused load had rebuilt or
  // reset the layers.
  world.layers[0]->on = 0;  // state of the level being played
  for (const Refusal& r : Refusals()) {
    try {
      Engine::Load(world, r.bytes, "bad.dat");
      ADD_FAILURE() << r.what << ": accepted";
    } catch (const Error& error) {
      EXPECT_EQ(error.file(), "bad.dat") << r.what;
    }
    EXPECT_EQ(world.mapw, 1) << r.what;
    EXPECT_EQ(world.layers, layers) << r.what;
    EXPECT_EQ(world.baselayer, layers[0]) << r.what;
    EXPECT_EQ(world.backmap.At(0, 0), back) << r.what;
    EXPECT_EQ(world.layers[0]->on, 0) << r.what;
  }
}

TEST(LevelLoad, SecondLevelReplacesEveryLayerAndTile) {
  World world;
  FileBuilder first;
  // Three layers, so that the second level has to shrink the list as well as replace its entries;
  // the back tile of the first cell sits on layer 2, which the second level lacks.
  first.Int(2).Int(1).Int(3).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Byte(1);
  first.Cell(40, 2, 1, 0, 1).Cell(41, 0);
  Engine::Load(world, first.bytes, "first.dat");
  ASSERT_EQ(world.layers.size(), 3u);
  world.layers[2]->on = 0;
  // Holding the old layer keeps its memory in use, so a new layer cannot get the same address and
  // the pointer comparison below means something. It also makes the expected final use count 1.
  const auto old_layer = world.layers[2];
  Engine::Load(world, kWorkedExample, "second.dat");
  EXPECT_EQ(world.mapw, 1);
  ASSERT_EQ(world.layers.size(), 1u);
  EXPECT_EQ(world.layers[0]->id, 0);
  EXPECT_EQ(world.layers[0]->on, 1);
  EXPECT_NE(world.layers[0], old_layer);
  EXPECT_EQ(world.baselayer, world.layers[0]);
  EXPECT_EQ(world.backmap.At(0, 0)->layer, 0);
  // Column 1 existed in the first level; outside the new map of one column the grid answers null.
  EXPECT_EQ(world.backmap.At(1, 0), nullptr);
  EXPECT_EQ(old_layer.use_count(), 1);  // nothing of the first level holds it any more
}

}  // namespace
}  // namespace wander
