// SPDX-License-Identifier: MIT
#include "platform/wav.h"

#include <array>
#include <cstring>

#include "error.h"
#include "platform/files.h"

namespace wander {
namespace {

// Converts between 16-bit samples and WAV bytes, putting each field together byte by byte so that
// the machine's own byte order plays no part. Reading walks the chunks, checks the format, and
// returns the samples of the first data chunk. Writing starts with a header for zero samples,
// appends the sound, then goes back to write the real sizes once the total is known. Write errors
// gather in one flag that is acted on at the end.
constexpr std::size_t kHeaderSize = 44;
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderSize;

// No bounds check: the caller makes sure that at + 4 bytes exist.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

void Put32(std::uint8_t* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(std::uint8_t* out, std::uint16_t v) {
  out[0] = static_cast<std::uint8_t>(v);
  out[1] = static_cast<std::uint8_t>(v >> 8);
}

std::array<std::uint8_t, kHeaderSize> Header(std::uint64_t samples) {
  // The cap keeps `data + 36` below within 32 bits. Two samples give data = 4 and a RIFF size of
  // 40.
  const auto data = static_cast<std::uint32_t>(std::min(samples * 2, kMaxDataBytes));
  std::array<std::uint8_t, kHeaderSize> h{};
  std::memcpy(h.data(), "RIFF", 4);
  // 36 is the 44-byte header less the 8 bytes up to and including this field.
  Put32(h.data() + 4, data + 36);
  std::memcpy(h.data() + 8, "WAVEfmt ", 8);
  Put32(h.data() + 16, 16);
  Put16(h.data() + 20, 1);  // PCM
  Put16(h.data() + 22, 1);  // mono
  Put32(h.data() + 24, kWavRate);
  Put32(h.data() + 28, kWavRate * 2);
  Put16(h.data() + 32, 2);
  Put16(h.data() + 34, 16);
  std::memcpy(h.data() + 36, "data", 4);
  Put32(h.data() + 40, data);
  return h;
}

}  // namespace

std::vector<std::int16_t> ParseWav(std::span<const std::uint8_t> b, const std::string& name) {
  // The length test comes first, as Tag reads without checking.
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
    throw Error(name, 0, "not a WAV file (no RIFF/WAVE header)");
  }
  bool have_format = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps `body` within the file, so the subtraction cannot wrap; adding
    // `size` to `body` instead might, where size_t has 32 bits.
    if (size > b.size() - body) {
      throw Error(name, static_cast<std::int64_t>(at), "a chunk runs past the end of the file");
    }
    if (Tag(b, at, "fmt ")) {
      // The fields read below reach up to body + 16.
      if (size < 16)
        throw Error(name, static_cast<std::int64_t>(at), "the format chunk is too short");
      const std::uint16_t format = U16(b, body);
      const std::uint16_t channels = U16(b, body + 2);
      const std::uint32_t rate = U32(b, body + 4);
      const std::uint16_t bits = U16(b, body + 14);
      if (format != 1 || channels != 1 || rate != kWavRate || bits != 16) {
        throw Error(name, static_cast<std::int64_t>(at),
                    "wants 16-bit mono PCM at 48000 Hz, not format " + std::to_string(format) +
                        ", " + std::to_string(channels) + " channels, " + std::to_string(rate) +
                        " Hz, " + std::to_string(bits) + " bits");
      }
      have_format = true;
    } else if (Tag(b, at, "data")) {
      if (!have_format)
        throw Error(name, static_cast<std::int64_t>(at), "samples before the format chunk");
      // An odd last byte is dropped: size 5 gives 2 samples.
      std::vector<std::int16_t> samples(size / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(U16(b, body + 2 * i));
      }
      return samples;
    }
    // A 5-byte chunk at 12 has its body at 20, so the next starts at 26, not 25.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  throw Error(name, "no samples (no data chunk)");
}

std::vector<std::int16_t> ReadWav(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path, file_limits::kSound);
  return ParseWav(bytes, path);
}

// `part_` is built from `path_`, not from the moved-from argument; this relies on `path_` being
// declared first.
WavWriter::WavWriter(std::string path) : path_(std::move(path)), part_(path_ + ".part") {
  file_ = std::fopen(part_.c_str(), "wb");
  if (file_ == nullptr) throw Error(path_, "cannot write the sound here");
  const auto header = Header(0);
  // Reserves the header's 44 bytes. A short write is only noted here, and Finish throws for it.
  failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
}

WavWriter::~WavWriter() {
  // A file still open means that Finish did not get as far as closing it, so the partial file is
  // removed.
  if (file_ != nullptr) {
    std::fclose(file_);
    std::remove(part_.c_str());
  }
}

void WavWriter::Append(std::span<const std::int16_t> samples) {
  std::array<std::uint8_t, 4096> buffer;
  std::size_t used = 0;
  for (const std::int16_t s : samples) {
    Put16(buffer.data() + used, static_cast<std::uint16_t>(s));
    used += 2;
    // 4096 is a multiple of 2, so the buffer fills exactly, after 2048 samples.
    if (used == buffer.size()) {
      failed_ = failed_ || std::fwrite(buffer.data(), 1, used, file_) != used;
      used = 0;
    }
  }
  failed_ = failed_ || std::fwrite(buffer.data(), 1, used, file_) != used;
  samples_ += samples.size();
}

void WavWriter::Finish() {
  if (samples_ * 2 > kMaxDataBytes) failed_ = true;  // a WAV holds at most 4 GB
  const auto header = Header(samples_);
  failed_ = failed_ || std::fseek(file_, 0, SEEK_SET) != 0 ||
            std::fwrite(header.data(), 1, header.size(), file_) != header.size();
  // fclose stands first so that it runs even after a failure; it also reports errors from flushing
  // the last buffered bytes.
  failed_ = std::fclose(file_) != 0 || failed_;
  // Cleared before the throw below, so the destructor does not close the file again.
  file_ = nullptr;
  // After a failure the rename is not tried, so whatever stood at `path_` stays as it was.
  if (failed_ || std::rename(part_.c_str(), path_.c_str()) != 0) {
    std::remove(part_.c_str());
    throw Error(path_, "writing the sound failed");
  }
}

void WriteWav(const std::string& path, std::span<const std::int16_t> samples) {
  WavWriter writer(path);
  writer.Append(samples);
  writer.Finish();
}

}  // namespace wander
