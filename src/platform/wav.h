// SPDX-License-Identifier: MIT
#pragma once
// The game's sound files: 16-bit mono PCM WAV at the mixer's rate, read and written byte for
// byte the same on every machine (little-endian fields, no padding, no extra chunks written).
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace wander {

inline constexpr int kWavRate = 48000;

// The samples of a 16-bit mono PCM WAV file at 48 kHz. Other chunks are skipped. Throws
// wander::Error naming the file and what is wrong (not a WAV, another format, cut short).
std::vector<std::int16_t> ReadWav(const std::string& path);
std::vector<std::int16_t> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name);

// Writes a WAV file in pieces. The samples go to "PATH.part", which becomes PATH only at
// Finish(): a run that fails half-way leaves no half-written file under the real name.
class WavWriter {
 public:
  // Throws wander::Error when the file cannot be made.
  explicit WavWriter(std::string path);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  void Append(std::span<const std::int16_t> samples);
  // Completes the header and puts the file in place; throws wander::Error if writing failed.
  void Finish();

 private:
  std::string path_;
  std::string part_;
  std::FILE* file_ = nullptr;
  std::uint64_t samples_ = 0;
  bool failed_ = false;
};

// A whole file at once, through WavWriter.
void WriteWav(const std::string& path, std::span<const std::int16_t> samples);

}  // namespace wander
