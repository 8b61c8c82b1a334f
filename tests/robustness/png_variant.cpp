// SPDX-License-Identifier: MIT
// png-variant IN OUT FORMAT: writes the picture IN again in another stored PNG format, so that
// the start-up tests can hand the game its own gfx.png as palette, grey, 16-bit or interlaced.
//   palette, rgba16, rgba-interlaced: the same pixels (palette needs at most 256 colours)
//   grey-alpha: the grey of each pixel, alpha kept; grey-rgba: that same grey stored as RGBA
//   crop64: the top-left 64x64 pixels
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "error.h"
#include "platform/png.h"

namespace {

using wander::Picture;

// Turns one PNG into another with a different stored layout. The picture read in main goes through
// Convert, which fills a Stored with header fields and rows packed to match them, and Write hands
// both to libpng. The colour type, bit depth and row bytes must agree, because libpng works out
// from the header how many bytes to take from each row. Reading and converting fail by exception,
// writing by returning false, and main turns both into exit status 1.
struct Stored {
  int color_type = PNG_COLOR_TYPE_RGBA;
  int bit_depth = 8;
  bool interlaced = false;
  int width = 0;
  int height = 0;
  std::vector<std::vector<png_byte>> rows;
  std::vector<png_color> palette;
  std::vector<png_byte> trns;
};

// The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure red gives
// (76245 + 500) / 1000 = 76.
std::uint8_t Grey(const std::uint8_t* px) {
  return static_cast<std::uint8_t>((px[0] * 299 + px[1] * 587 + px[2] * 114 + 500) / 1000);
}

Stored Convert(const Picture& in, const std::string& format) {
  Stored out;
  out.width = in.width;
  out.height = in.height;
  if (format == "crop64") {
    // Without this check the loops below would index past the end of a smaller picture.
    if (in.width < 64 || in.height < 64) throw std::runtime_error("smaller than 64x64");
    out.width = out.height = 64;
  }
  std::map<std::uint32_t, png_byte> colours;
  for (int y = 0; y < out.height; ++y) {
    std::vector<png_byte> row;
    for (int x = 0; x < out.width; ++x) {
      // The stride is the input's width even when cropping: in a picture 100 wide, row 1 starts at
      // byte 400, not 256.
      const std::uint8_t* px = &in.rgba[(static_cast<std::size_t>(y) * in.width + x) * 4];
      if (format == "palette") {
        // Alpha is part of the key, so one colour with two alphas takes two palette entries.
        const std::uint32_t key = px[0] << 24 | px[1] << 16 | px[2] << 8 | px[3];
        // The index is the map's size before insertion, so it matches the entry's place in palette
        // and trns. A 257th colour would wrap to 0, but the check below throws first.
        auto [it, added] = colours.emplace(key, static_cast<png_byte>(colours.size()));
        if (added) {
          if (colours.size() > 256) throw std::runtime_error("more than 256 colours");
          out.palette.push_back({px[0], px[1], px[2]});
          out.trns.push_back(px[3]);
        }
        row.push_back(it->second);
      } else if (format == "grey-alpha") {
        row.insert(row.end(), {Grey(px), px[3]});
      } else if (format == "grey-rgba") {
        row.insert(row.end(), {Grey(px), Grey(px), Grey(px), px[3]});
      } else if (format == "rgba16") {
        // Equal high and low bytes also make the byte order of the 16-bit sample irrelevant.
        for (int c = 0; c < 4; ++c) row.insert(row.end(), {px[c], px[c]});  // v * 257
      } else {
        row.insert(row.end(), px, px + 4);
      }
    }
    out.rows.push_back(std::move(row));
  }
  if (format == "palette") out.color_type = PNG_COLOR_TYPE_PALETTE;
  if (format == "grey-alpha") out.color_type = PNG_COLOR_TYPE_GRAY_ALPHA;
  if (format == "rgba16") out.bit_depth = 16;
  out.interlaced = format == "rgba-interlaced";
  return out;
}

bool Write(const std::string& path, const Stored& s) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so this must come before the calls that write. A
  // file left half written stays on disk.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height),
               s.bit_depth, s.color_type, s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!s.palette.empty()) {
    png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
    png_set_tRNS(png, info, s.trns.data(), static_cast<int>(s.trns.size()), nullptr);
  }
  png_write_info(png, info);
  // This gives 7 passes for Adam7 and 1 otherwise. Each pass is given all the full rows, and
  // libpng picks out the pixels it needs.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (const auto& row : s.rows) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only on closing, so a full disk can first show here.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: png-variant IN OUT FORMAT\n");
    return 2;
  }
  try {
    if (!Write(argv[2], Convert(wander::ReadPng(argv[1]), argv[3]))) {
      std::fprintf(stderr, "%s: cannot write\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "png-variant: %s\n", e.what());
    return 1;
  }
  return 0;
}
