// SPDX-License-Identifier: MIT
#include "platform/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "error.h"
#include "platform/files.h"

namespace wander {
namespace {

// The largest picture we decode: far more than the game's 128x128, small enough that a corrupt
// header cannot make us allocate gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

// A read position over bytes owned by the caller; `at` never passes the end, so the subtraction in
// ReadFromMemory cannot wrap.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
  // Comparing with what remains avoids an overflowing sum. png_error does not return: it goes
  // through OnError and jumps out, so the copy below is not reached.
  if (reader->bytes.size() - reader->at < length) png_error(png, "the file ends early");
  std::memcpy(out, reader->bytes.data() + reader->at, length);
  reader->at += length;
}

// libpng reports faults through this handler; we keep the text and jump back.
struct Fault {
  std::string text;
};

// libpng requires that an error handler not return. The text is copied first because the message
// may live in a stack frame that the jump discards.
void OnError(png_structp png, png_const_charp message) {
  auto* fault = static_cast<Fault*>(png_get_error_ptr(png));
  fault->text = message;
  png_longjmp(png, 1);
}

// Warnings are dropped and the work goes on; without a handler libpng would print them to stderr.
void OnWarning(png_structp, png_const_charp) {}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

namespace {

// The largest picture a decoding takes, and what to say of one beyond it.
struct PictureBound {
  png_uint_32 width;
  png_uint_32 height;
  const char* beyond;  // what a picture beyond it is
};

Picture Decode(std::span<const std::uint8_t> bytes, const std::string& name,
               const PictureBound& bound);

}  // namespace

Picture DecodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
  return Decode(bytes, name, {kMaxSide, kMaxSide, "larger than the decoder takes"});
}

Picture DecodeGfx(std::span<const std::uint8_t> bytes, const std::string& name) {
  return Decode(bytes, name, {kGfxMaxWidth, kGfxMaxHeight, "larger than the game's cells can use"});
}

Picture ReadGfx(const std::string& path) {
  return DecodeGfx(ReadFile(path, file_limits::kPicture), path);
}

namespace {

Picture Decode(std::span<const std::uint8_t> bytes, const std::string& name,
               const PictureBound& bound) {
  // The length is tested first because the signature check reads eight bytes.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    throw Error(name, "not a PNG picture");
  }
  Fault fault;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, OnError, OnWarning);
  if (png == nullptr) throw Error(name, "cannot start the PNG decoder");
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    throw Error(name, "cannot start the PNG decoder");
  }
  // These objects are made before setjmp, so a jump back to it does not skip over their
  // construction or destruction.
  Reader reader{bytes, 0};
  Picture picture;
  std::vector<png_bytep> rows;
  // setjmp returns 0 on the first pass and nonzero when OnError jumps here. The exception is
  // thrown from this frame, so it does not have to pass through libpng's C code.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw Error(name, "corrupt PNG picture: " + fault.text);
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  // Set before png_read_info, which checks the header against these limits.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Deflate packs at most 1032 bytes into one: a header that claims more pixel data than the
  // file can hold is refused before the picture is allocated (a few bytes could ask for 1 GiB).
  const std::uint64_t stored = std::uint64_t{height} * png_get_rowbytes(png, info);
  // The row size here is still that of the stored format, as no conversion has been requested yet.
  // A 128x128 picture in 8-bit RGBA claims 65536 bytes, so a file of 63 bytes is refused and one
  // of 64 passes this test.
  if (stored > 1032u * std::uint64_t{bytes.size()}) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw Error(name, "corrupt PNG picture: its header claims " + std::to_string(width) + "x" +
                          std::to_string(height) + " pixels, more than the file holds");
  }
  if (width > bound.width || height > bound.height) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw Error(name, "picture of " + std::to_string(width) + "x" + std::to_string(height) +
                          " is " + bound.beyond + ": at most " + std::to_string(bound.width) + "x" +
                          std::to_string(bound.height));
  }
  // Whatever the stored format (palette, grey, 16-bit, interlaced), decode to 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Opaque alpha is added only to pictures that have none; transparency from a palette or a colour
  // key has already become alpha through png_set_expand.
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Makes png_get_rowbytes report the converted row size, which the next check needs.
  png_read_update_info(png, info);
  // The row pointers below are spaced width * 4 bytes apart, so a longer row would run into the
  // next one, or past the buffer at the last.
  if (png_get_rowbytes(png, info) != width * 4u) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw Error(name, "unsupported PNG pixel format");
  }
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.rgba.resize(std::size_t{width} * height * 4u);
  // The pointers lead into picture.rgba, which must not be resized until the reading is done.
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = picture.rgba.data() + std::size_t{y} * width * 4u;
  png_read_image(png, rows.data());
  // Reads on to the end of the PNG data, so a file cut off after its pixels is still reported as
  // corrupt.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return picture;
}

}  // namespace

Picture ReadPng(const std::string& path) {
  return DecodePng(ReadFile(path, file_limits::kPicture), path);
}

// Enlarges by repeating pixels: each becomes a block of scale by scale. The result is built in
// memory, and `name` serves only for error messages.
std::vector<std::uint8_t> EncodePng(const Picture& picture, int scale, const std::string& name) {
  if (scale < 1 || picture.width < 1 || picture.height < 1) {
    throw Error(name, "nothing to write");
  }
  std::vector<std::uint8_t> bytes;
  Fault fault;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // One test covers both failures, since info stays null when png could not be made.
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw Error(name, "cannot start the PNG encoder");
  }
  const auto out_width = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(scale);
  std::vector<std::uint8_t> row(out_width * 4u);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw Error(name, "cannot write the PNG picture: " + fault.text);
  }
  png_set_write_fn(png, &bytes, WriteToMemory, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(out_width),
               static_cast<png_uint_32>(picture.height * scale), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* src =
        picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4u;
    for (std::size_t x = 0; x < out_width; ++x) {
      // At scale 3, output columns 0 to 2 take source pixel 0 and columns 3 to 5 take pixel 1.
      std::memcpy(&row[x * 4u], src + (x / static_cast<std::size_t>(scale)) * 4u, 4);
    }
    // The same widened row is written `scale` times, which stretches the picture downwards.
    for (int k = 0; k < scale; ++k) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

void WritePng(const std::string& path, const Picture& picture, int scale) {
  // Encoding comes before opening, because "wb" empties an existing file and a picture that fails
  // to encode should not cost it.
  const std::vector<std::uint8_t> bytes = EncodePng(picture, scale, path);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw Error(path, std::string("cannot write: ") + std::strerror(errno));
  // The explicit flush brings out errors in buffered data here, as the result of the fclose run by
  // the pointer is not looked at.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    throw Error(path, "cannot write: disk full?");
  }
}

Picture CanvasPicture(const Canvas& canvas) {
  Picture picture;
  picture.width = Canvas::kWidth;
  picture.height = Canvas::kHeight;
  // The pixels are copied, four bytes each, so later drawing on the canvas leaves the picture as
  // it is.
  picture.rgba.assign(canvas.pixels(), canvas.pixels() + Canvas::kWidth * Canvas::kHeight * 4);
  return picture;
}

}  // namespace wander
