// SPDX-License-Identifier: MIT
#include "platform/png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <csetjmp>
#include <filesystem>
#include <string>
#include <vector>

#include "error.h"

namespace wander {
namespace {

// A PNG written by libpng in memory, in whatever stored format a test asks for.
struct Format {
  int color_type;
  // Bits per sample, not per pixel: three RGBA pixels at depth 16 take 3 * 4 * 2 = 24 bytes a row.
  // Depths below 8 pack several pixels into a byte, the leftmost in the highest bits.
  int bit_depth;
  bool interlaced = false;
};

// libpng calls this for each piece of output. The io pointer is the vector given to
// png_set_write_fn, and the bytes are copied because `data` belongs to libpng only for the length
// of the call.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// `rows` holds the stored samples as they go into the file, row by row (16-bit samples big
// endian); `palette` and `trns` are for palette pictures.
std::vector<std::uint8_t> EncodePng(int width, int height, Format format,
                                    const std::vector<std::vector<std::uint8_t>>& rows,
                                    const std::vector<png_color>& palette = {},
                                    const std::vector<png_byte>& trns = {}) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so the write struct is freed in this branch. The
  // caller then gets an empty file beside the recorded failure.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "the test could not write its PNG";
    return {};
  }
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               format.bit_depth, format.color_type,
               format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette goes in before its transparency, and both before png_write_info, which writes them
  // out ahead of the pixels.
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!trns.empty()) png_set_tRNS(png, info, trns.data(), static_cast<int>(trns.size()), nullptr);
  png_write_info(png, info);
  // Gives 7 for an Adam7 picture and 1 for a plain one. Every pass is handed all the full rows,
  // and libpng picks out the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    // libpng takes the row length from the header and cannot see the vector's size, so a row must
    // hold at least that many bytes.
    for (const auto& row : rows) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The caller keeps x and y inside the picture. In a 3x2 picture, (2, 1) starts at byte (1 * 3 + 2)
// * 4 = 20.
std::vector<std::uint8_t> Pixel(const Picture& p, int x, int y) {
  const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2], px[3]};
}

using Px = std::vector<std::uint8_t>;

TEST(Png, DecodesEveryStoredFormatToStraightRgba) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    Px first, last;  // pixels (0, 0) and (width-1, height-1) of a 3x2 picture
  };
  const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}};
  // Grey 1-bit 0b00100000 sets the third pixel, and 1 widens to 255. In the 2-bit palette row
  // 0b00000100 the third pixel is index 1. A `trns` of one entry clears only colour 0. Grey 9 with
  // alpha 0 stays 9, which premultiplied colour would not. 16-bit samples keep their high byte:
  // 0x12, 0x34 gives 0x12.
  const std::vector<Case> cases = {
      {"grey 8-bit", EncodePng(3, 2, {PNG_COLOR_TYPE_GRAY, 8}, {{0, 1, 2}, {3, 4, 99}}),
       Px{0, 0, 0, 255}, Px{99, 99, 99, 255}},
      {"grey 1-bit", EncodePng(3, 2, {PNG_COLOR_TYPE_GRAY, 1}, {{0b10000000}, {0b00100000}}),
       Px{255, 255, 255, 255}, Px{255, 255, 255, 255}},
      {"grey with alpha",
       EncodePng(3, 2, {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, {{9, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 50, 128}}),
       Px{9, 9, 9, 0}, Px{50, 50, 50, 128}},
      {"palette with transparency",
       EncodePng(3, 2, {PNG_COLOR_TYPE_PALETTE, 8}, {{0, 1, 1}, {1, 1, 1}}, palette, {0}),
       Px{10, 20, 30, 0}, Px{200, 100, 50, 255}},
      {"palette 2-bit",
       EncodePng(3, 2, {PNG_COLOR_TYPE_PALETTE, 2}, {{0b01000000}, {0b00000100}}, palette),
       Px{200, 100, 50, 255}, Px{200, 100, 50, 255}},
      {"RGB 8-bit",
       EncodePng(3, 2, {PNG_COLOR_TYPE_RGB, 8},
                 {{1, 2, 3, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 7, 8, 9}}),
       Px{1, 2, 3, 255}, Px{7, 8, 9, 255}},
      {"RGBA 16-bit",
       EncodePng(3, 2, {PNG_COLOR_TYPE_RGBA, 16},
                 {{0x12, 0x34, 0xff, 0xff, 0, 0, 0x80, 0x01, 0, 0, 0, 0,
                   0,    0,    0,    0,    0, 0, 0,    0,    0, 0, 0, 0},
                  {0, 0, 0, 0, 0,    0,    0,    0,    0,    0,    0,    0,
                   0, 0, 0, 0, 0xab, 0xcd, 0x01, 0x02, 0x03, 0x04, 0xfe, 0xff}}),
       Px{0x12, 0xff, 0x00, 0x80}, Px{0xab, 0x01, 0x03, 0xfe}},
      {"RGB interlaced",
       EncodePng(3, 2, {PNG_COLOR_TYPE_RGB, 8, true},
                 {{1, 2, 3, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 7, 8, 9}}),
       Px{1, 2, 3, 255}, Px{7, 8, 9, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture = DecodePng(c.file, "t.png");
    // The sizes are asserted first, since Pixel indexes the bytes without a check.
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    ASSERT_EQ(picture.rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ(Pixel(picture, 0, 0), c.first);
    EXPECT_EQ(Pixel(picture, 2, 1), c.last);
  }
}

TEST(Png, InterlacedPictureDecodesLikeTheSamePlainOne) {
  // 9x9 touches all seven interlace passes.
  std::vector<std::vector<std::uint8_t>> rows(9, std::vector<std::uint8_t>(9 * 3));
  // The values run from 0 to 8 * 27 + 26 = 242, so no byte wraps or repeats and a misplaced pixel
  // shows.
  for (int y = 0; y < 9; ++y)
    for (int i = 0; i < 27; ++i) rows[y][i] = static_cast<std::uint8_t>(y * 27 + i);
  const Picture plain = DecodePng(EncodePng(9, 9, {PNG_COLOR_TYPE_RGB, 8}, rows), "p.png");
  const Picture laced = DecodePng(EncodePng(9, 9, {PNG_COLOR_TYPE_RGB, 8, true}, rows), "i.png");
  EXPECT_EQ(plain.rgba, laced.rgba);
}

// Failures here don't stop the test, so the remaining bad files are still tried.
void ExpectRefused(const std::vector<std::uint8_t>& bytes, const std::string& why) {
  try {
    DecodePng(bytes, "art/gfx.png");
    ADD_FAILURE() << why << ": accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.file(), "art/gfx.png") << why;
    EXPECT_FALSE(e.message().empty()) << why;
  }
}

TEST(Png, BadFilesAreRefusedWithTheFileName) {
  const std::vector<std::uint8_t> good =
      EncodePng(3, 2, {PNG_COLOR_TYPE_GRAY, 8}, {{0, 1, 2}, {3, 4, 5}});
  ExpectRefused({}, "empty");
  ExpectRefused({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG");
  ExpectRefused(std::vector<std::uint8_t>(good.begin(), good.begin() + 8), "signature only");
  ExpectRefused(std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),
                "cut short");
  std::vector<std::uint8_t> bad_crc = good;
  // 8 signature bytes, 4 of length, 4 of type and 4 of width put byte 20 at the start of the
  // height.
  bad_crc[20] ^= 0xff;  // inside the header chunk, so its checksum no longer holds
  ExpectRefused(bad_crc, "header checksum");
  // A header that claims a picture of 2^31-1 square: refused before anything is allocated.
  std::vector<std::uint8_t> big = EncodePng(1, 1, {PNG_COLOR_TYPE_GRAY, 8}, {{0}});
  // Width starts at byte 16 and height at 20, both big endian.
  for (int i : {16, 20}) {
    big[i] = 0x7f;
    big[i + 1] = 0xff;
    big[i + 2] = 0xff;
    big[i + 3] = 0xff;
  }
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, and is stored
  // right after them at 29. Without a matching one the file could be refused for its checksum
  // instead of its size.
  const png_uint_32 crc = static_cast<png_uint_32>(crc32(0, big.data() + 12, 17));
  big[29] = static_cast<std::uint8_t>(crc >> 24);
  big[30] = static_cast<std::uint8_t>(crc >> 16);
  big[31] = static_cast<std::uint8_t>(crc >> 8);
  big[32] = static_cast<std::uint8_t>(crc);
  ExpectRefused(big, "huge header");
}

TEST(Png, MissingFileAndFolderNameThePath) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  // A folder exists but can't be read as a file, so it fails differently from a missing path.
  for (const std::string& path : {folder + "/wander-no-such-picture.png", folder}) {
    SCOPED_TRACE(path);
    try {
      ReadPng(path);
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), path);
    }
  }
}

TEST(Png, WrittenPictureReadsBackScaled) {
  Picture p{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}};
  // The process id keeps test runs going on at the same time from sharing a file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("wander-png-test-" + std::to_string(::getpid()) + ".png"))
                               .string();
  WritePng(path, p, 3);
  const Picture back = ReadPng(path);
  // Removed before the checks, because a failed ASSERT leaves the test at once.
  std::filesystem::remove(path);
  ASSERT_EQ(back.width, 6);
  ASSERT_EQ(back.height, 3);
  // At scale 3, columns 0 to 2 come from the first pixel and 3 to 5 from the second, so columns 2
  // and 3 lie on either side of the border.
  EXPECT_EQ(Pixel(back, 2, 2), (Px{1, 2, 3, 4}));
  EXPECT_EQ(Pixel(back, 3, 0), (Px{250, 251, 252, 253}));
}

}  // namespace
}  // namespace wander
