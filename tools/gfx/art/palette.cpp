// SPDX-License-Identifier: MIT
#include "palette.h"

#include "error.h"
#include "grid.h"

namespace wander::art {
namespace {

// Reads the palette file into a list of colours and a table from character to place in that list.
// Parse fills both together, and Has and Of answer from the table without searching. The first
// fault throws, so a half-read palette is not returned.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Characters with a meaning of their own in the sources, never a colour.
bool IsReserved(char c) { return c == kClear || c == '#' || c == '-' || c == ' '; }

}  // namespace

Palette Palette::Parse(const TextFile& file) {
  Palette palette;
  for (const Line& line : file.lines) {
    if (IsBlankOrComment(line.text)) continue;
    const std::vector<std::string> words = Words(line.text);
    // Columns count from 1, at the key itself after any leading spaces.
    const int column = static_cast<int>(line.text.find_first_not_of(' ')) + 1;
    if (words[0].size() != 1 || IsReserved(words[0][0])) {
      throw Error(file.path, line.number, column,
                  "a colour's key is one character other than '.', '#', '-' and space, not \"" +
                      words[0] + "\"");
    }
    const char key = words[0][0];
    if (palette.Has(key)) {
      throw Error(file.path, line.number, column,
                  std::string("colour '") + key + "' is defined twice");
    }
    if (words.size() < 2 || words[1].size() != 7 || words[1][0] != '#') {
      throw Error(file.path, line.number, 0,
                  std::string("colour '") + key + "' needs a value #rrggbb");
    }
    Rgba rgba{0, 0, 0, 255};
    for (int k = 0; k < 3; ++k) {
      // The digits of channel k stand at 1 + 2k and 2 + 2k, after the '#'. In "#1a2b3c" red is 1 *
      // 16 + 10 = 26.
      const int hi = HexDigit(words[1][1 + 2 * k]);
      const int lo = HexDigit(words[1][2 + 2 * k]);
      if (hi < 0 || lo < 0) {
        throw Error(file.path, line.number, 0, "\"" + words[1] + "\" is not a colour #rrggbb");
      }
      rgba[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    std::string name;
    for (std::size_t w = 2; w < words.size(); ++w) name += (name.empty() ? "" : " ") + words[w];
    // Tested before adding, so the 32nd colour is accepted and the 33rd throws.
    if (palette.colours_.size() == kMaxColours) {
      throw Error(
          file.path, line.number, 0,
          "more than " + std::to_string(kMaxColours) + " colours: the art keeps one small palette");
    }
    palette.colours_.push_back({key, rgba, name});
    // Taken after the push, so the first colour stores 1 and 0 still means none.
    palette.index_[static_cast<std::size_t>(key)] = static_cast<int>(palette.colours_.size());
  }
  if (palette.colours_.empty()) throw Error(file.path, "the palette has no colours");
  return palette;
}

bool Palette::Has(char key) const {
  // Plain char may be signed. Going through unsigned char puts bytes outside ASCII at 128 or
  // above, where the answer is false.
  const auto k = static_cast<unsigned char>(key);
  return k < 128 && index_[k] != 0;
}

Rgba Palette::Of(char key) const {
  // The clear character is reserved and has no table entry, so it must be answered before the
  // lookup.
  if (key == kClear) return {0, 0, 0, 0};
  return colours_[static_cast<std::size_t>(index_[static_cast<unsigned char>(key)] - 1)].rgba;
}

}  // namespace wander::art
