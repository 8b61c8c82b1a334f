// SPDX-License-Identifier: MIT
// Writing the level text: a legend made from the tiles the level uses, with readable keys for
// the common kinds, then the two grids.
#include <map>
#include <string_view>

#include "authoring/level_text.h"
#include "level/tile_kinds.h"

namespace wander {
namespace {

// '!' is 33 and '~' is 126, so there are 126 - 33 + 1 = 94 one-character keys. The space is not
// among them, since it separates the words of a statement.
constexpr int kPrintable = 94;  // '!' .. '~'
// Stands in for the kind of a cell whose tile pointer is null, so that empty cells get a legend
// entry like the others.
constexpr std::int32_t kNone = -1;

// Keys a reader recognises at a glance, tried first for their kinds.
char PreferredKey(std::int32_t kind) {
  switch (kind) {
    case kNone: return '-';
    case kKindSpawn: return 'S';
    case kKindExit: return 'E';
    case kKindCoin: return 'c';
    case kKindLife: return 'L';
    case kKindCheckpoint: return 'K';
    case kKindAir: return '.';
    // Only the first kind of the role has this key; its other kinds fall to the default and take a
    // fallback key.
    case FirstKindOf(Role::kHazard): return '^';
    case FirstKindOf(Role::kSwitch): return 's';
    case FirstKindOf(Role::kSolid): return '#';
    default: return 0;
  }
}

// The order in which other kinds get their keys: letters, digits, then punctuation.
std::string FallbackKeys() {
  // These 62 characters and the 32 the loop adds make 94, each once: as many as kPrintable.
  std::string keys = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (char c = '!'; c <= '~'; ++c) {
    if (keys.find(c) == std::string::npos) keys += c;
  }
  return keys;
}

using TileKey = std::pair<std::int32_t, std::int32_t>;  // kind (kNone: empty), layer

// The constructor gathers the distinct kind and layer pairs, picks the narrowest key width that
// can tell them apart, then makes the keys. order_ and keys_ run in parallel, and index_ leads
// from a pair to its place in both.
class Legend {
 public:
  explicit Legend(const LevelData& level) {
    auto note = [&](const TTile* tile) {
      const TileKey key = tile ? TileKey{tile->idx, tile->layer} : TileKey{kNone, 0};
      // emplace refuses a pair already seen, so order_ keeps first meetings only, and the stored
      // index is the place push_back then fills.
      if (index_.emplace(key, order_.size()).second) order_.push_back(key);
    };
    for (std::int32_t row = 0; row < level.maph; ++row) {
      for (std::int32_t column = 0; column < level.mapw; ++column) {
        note(level.backmap.At(column, row));
        note(level.frontmap.At(column, row));
      }
    }
    // The capacity is 94 to the power of width_: 94 pairs still fit one character, while 95 raise
    // it to 8836 and the width to 2.
    std::size_t capacity = kPrintable;
    while (capacity < order_.size()) {
      capacity *= kPrintable;
      ++width_;
    }
    if (width_ == 1) {
      AssignReadableKeys();
    } else {
      for (std::size_t i = 0; i < order_.size(); ++i) keys_.push_back(Numbered(i));
    }
  }

  int width() const { return width_; }
  const std::vector<TileKey>& order() const { return order_; }
  const std::string& KeyOf(std::size_t i) const { return keys_[i]; }
  const std::string& KeyOf(const TTile* tile) const {
    const TileKey key = tile ? TileKey{tile->idx, tile->layer} : TileKey{kNone, 0};
    // at() throws for a pair that was never noted, so the tile must come from the level the legend
    // was built on.
    return keys_[index_.at(key)];
  }

 private:
  void AssignReadableKeys() {
    keys_.assign(order_.size(), "");
    std::string used;
    // Preferred keys go out in a pass of their own, or a fallback letter such as 'c' could be
    // taken before the coin asks for it. When one kind appears on two layers, the first met gets
    // the preferred key.
    for (std::size_t i = 0; i < order_.size(); ++i) {
      const char preferred = PreferredKey(order_[i].first);
      if (preferred != 0 && used.find(preferred) == std::string::npos) {
        keys_[i] = std::string(1, preferred);
        used += preferred;
      }
    }
    const std::string fallback = FallbackKeys();
    std::size_t next = 0;
    // The search cannot run off the end: width 1 means at most 94 pairs, and the fallback list
    // holds all 94 keys.
    for (std::string& key : keys_) {
      if (!key.empty()) continue;
      while (used.find(fallback[next]) != std::string::npos) ++next;
      key = std::string(1, fallback[next]);
      used += fallback[next];
    }
  }

  // Writes i in base 94 with '!' as zero, last digit first. For i = 96 and width 2, 96 % 94 = 2
  // puts '#' last, and the remaining 1 puts '"' in front.
  std::string Numbered(std::size_t i) const {
    std::string key(static_cast<std::size_t>(width_), '!');
    for (int p = width_ - 1; p >= 0; --p) {
      key[static_cast<std::size_t>(p)] = static_cast<char>('!' + i % kPrintable);
      i /= kPrintable;
    }
    return key;
  }

  std::map<TileKey, std::size_t> index_;
  std::vector<TileKey> order_;
  std::vector<std::string> keys_;
  int width_ = 1;
};

void AppendGrid(std::string& text, const LevelData& level, const Legend& legend, bool back) {
  text += back ? "back\n" : "front\n";
  const TileGrid& grid = back ? level.backmap : level.frontmap;
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      text += legend.KeyOf(grid.At(column, row));
    }
    text += '\n';
  }
}

}  // namespace

std::string PrintLevelText(const LevelData& level) {
  const Legend legend(level);
  std::string text;
  // Room for two grids with their line ends, plus 4096 for the other statements; a longer text
  // merely grows the string.
  text.reserve(static_cast<std::size_t>(level.mapw + 1) * level.maph * 2 * legend.width() + 4096);
  text += "size " + std::to_string(level.mapw) + " " + std::to_string(level.maph) + "\n";
  for (const auto& layer : level.layers) {
    text += "layer " + std::to_string(layer->id) + " ground " + std::to_string(layer->ground) +
            " auto-on " + std::to_string(layer->autoon) + "\n";
  }
  // Left out at width 1, which the reprinter also assumes when no such statement is given.
  if (legend.width() > 1) text += "cell-width " + std::to_string(legend.width()) + "\n";
  for (std::size_t i = 0; i < legend.order().size(); ++i) {
    const auto [kind, layer] = legend.order()[i];
    text += "key " + legend.KeyOf(i) + " " + (kind == kNone ? "none" : KindName(kind));
    if (kind != kNone && layer != 0) text += " layer " + std::to_string(layer);
    text += "\n";
  }
  AppendGrid(text, level, legend, true);
  AppendGrid(text, level, legend, false);
  for (const OddFrontFlag& flag : level.frontflags) {
    text += "flag " + std::to_string(flag.column) + " " + std::to_string(flag.row) + " " +
            std::to_string(flag.value) + "\n";
  }
  if (!level.trailing.empty()) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    text += "trailing ";
    for (const std::uint8_t byte : level.trailing) {
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
    text += "\n";
  }
  return text;
}

}  // namespace wander
