// SPDX-License-Identifier: MIT
// A PNG header can claim a picture far larger than the file: the decoder must refuse it before
// it allocates the pixels, and must still take a large picture that really is in the file.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "error.h"
#include "platform/png.h"

namespace wander {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutU32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutU32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// An 8-bit RGBA PNG of width x height whose image data holds only the first `rows` rows, all
// black and clear; every checksum is right.
Bytes BlackPng(std::uint32_t width, std::uint32_t height, std::uint32_t rows) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  PutU32(header, width);
  PutU32(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  Chunk(out, "IHDR", header);
  const Bytes raw(static_cast<std::size_t>(rows) * (width * 4 + 1), 0);
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(size);
  EXPECT_EQ(compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  packed.resize(size);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

TEST(PngHeaderClaims, AHugeClaimInATinyFileIsRefusedBeforeAllocating) {
  const Bytes file = BlackPng(16384, 16384, 4);  // a few hundred bytes claiming 1 GiB
  ASSERT_LT(file.size(), 2000u);
  try {
    DecodePng(file, "gfx.png");
    FAIL() << "accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.file(), "gfx.png");
    EXPECT_EQ(
        e.message(),
        "corrupt PNG picture: its header claims 16384x16384 pixels, more than the file holds");
  }
}

TEST(PngHeaderClaims, ALargePictureThatIsReallyThereDecodes) {
  // All zeros packs as tightly as deflate can: the bound must still let it through.
  const Bytes file = BlackPng(1024, 1024, 1024);
  const Picture picture = DecodePng(file, "gfx.png");
  EXPECT_EQ(picture.width, 1024);
  EXPECT_EQ(picture.height, 1024);
  EXPECT_EQ(picture.rgba.size(), 1024u * 1024u * 4u);
}

// gfx.png is bounded by what the game's cells can use: a picture beyond it is refused from its
// header, however much of it the file really holds, and the largest one still decodes.
TEST(PngHeaderClaims, GfxBeyondWhatTheCellsUseIsRefusedFromItsHeader) {
  struct Case {
    std::uint32_t width, height;
    const char* fault;  // "" when it decodes
  };
  const Case cases[] = {
      {16384, 16384,
       "picture of 16384x16384 is larger than the game's cells can use: at most "
       "2048x1024"},
      {2049, 8, "picture of 2049x8 is larger than the game's cells can use: at most 2048x1024"},
      {16, 1025, "picture of 16x1025 is larger than the game's cells can use: at most 2048x1024"},
      {2048, 1024, ""},
  };
  for (const Case& c : cases) {
    // A refused one holds a few rows, and then a megabyte after its end, so that the file is
    // large enough for its claim; the one that decodes holds every row.
    Bytes file = BlackPng(c.width, c.height, *c.fault != 0 ? 4 : c.height);
    if (*c.fault != 0) file.resize(file.size() + (1 << 20), 0);
    try {
      const Picture picture = DecodeGfx(file, "gfx.png");
      EXPECT_EQ(c.fault, std::string()) << c.width << "x" << c.height;
      EXPECT_EQ(picture.width, static_cast<int>(c.width));
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), c.fault) << c.width << "x" << c.height;
    }
  }
}

}  // namespace
}  // namespace wander
