// SPDX-License-Identifier: MIT
// Printing a level text again from its own source: the designer's statements in their order,
// each with the comment and blank lines before it, its keys and grid rows as written; only the
// spelling is made plain (kinds by name, one space between words) and each auto key gives way
// to keys for the pieces it chose.
#include <map>
#include <optional>
#include <set>

#include "authoring/level_text.h"
#include "level/tile_kinds.h"
#include "platform/text_lines.h"

namespace wander {
namespace {

constexpr std::string_view kAutoSuffix = "-auto";
constexpr int kPrintable = 94;  // '!' .. '~'

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool IsComment(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  return words.empty() || words[0].starts_with(';');
}

using TileKey = std::pair<std::int32_t, std::int32_t>;  // kind, layer

struct SourceKey {
  bool none = false;
  bool automatic = false;
  TileKey tile{0, 0};
  std::string name;  // the designer's own name for the kind ("spike-up"), kept as written
};

// A kind written as a number, or by a name that says only its number ("solid-28", "deco-8"),
// or "brick" (an auto key's family alone is easily taken for it): printed by the kind's name.
bool NumberForm(std::string_view name) {
  return name.find_first_not_of("0123456789") == std::string_view::npos ||
         name.starts_with("solid-") || name.starts_with("deco-") || name == "brick";
}

class Reprinter {
 public:
  Reprinter(const LevelData& level, std::string_view source)
      : level_(level), lines_(SplitLines(source)) {}

  std::optional<std::string> Print() {
    Survey();
    if (!AssignPieceKeys()) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string_view line = lines_[i].text;
      if (IsComment(line)) {
        if (!Words(line).empty()) out += line;  // a blank line stays, without its blanks
        out += '\n';
        continue;
      }
      i = Statement(i, out);
    }
    return out;
  }

 private:
  // The keys, the cell width and the height, as the source gives them.
  void Survey() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::vector<std::string_view> words = Words(lines_[i].text);
      if (words.empty() || words[0].starts_with(';')) continue;
      if (words[0] == "cell-width") cell_width_ = std::stoi(std::string(words[1]));
      if (words[0] == "back" || words[0] == "front") {
        i += static_cast<std::size_t>(level_.maph);
        continue;
      }
      if (words[0] != "key") continue;
      SourceKey key;
      if (words[2] == "none") {
        key.none = true;
      } else {
        const std::int32_t layer = words.size() == 5 ? std::stoi(std::string(words[4])) : 0;
        key.automatic =
            words[2].ends_with(kAutoSuffix) &&
            TerrainFamilyFromName(words[2].substr(0, words[2].size() - kAutoSuffix.size())) >= 0;
        key.tile = {key.automatic ? -1 : KindFromName(words[2]).value_or(0), layer};
        if (!key.automatic && !NumberForm(words[2])) key.name = std::string(words[2]);
        if (!key.automatic) written_.emplace(key.tile, std::string(words[1]));
      }
      keys_.emplace(std::string(words[1]), key);
      order_.emplace_back(words[1]);
    }
  }

  // Keys for the pieces the auto keys chose: a key the source gives the same piece and layer
  // where there is one, else a new key, listed in place of the first auto key that needs it.
  bool AssignPieceKeys() {
    ForEachGridCell([&](const std::string& key, const TTile* tile) {
      const SourceKey& source = keys_.at(key);
      if (!source.automatic) return;
      const TileKey piece{tile->idx, source.tile.second};
      if (written_.contains(piece) || piece_keys_.contains(piece)) return;
      piece_keys_.emplace(piece, "");
      needed_by_[key].insert(piece);
    });
    std::set<std::string> used(order_.begin(), order_.end());
    std::size_t next = 0;
    for (auto& [piece, key] : piece_keys_) {
      std::optional<std::string> fresh;
      while (!fresh) {
        fresh = Candidate(next++);
        if (fresh && fresh->empty()) return false;  // every key of this width is taken
        if (fresh && used.contains(*fresh)) fresh.reset();
      }
      key = *fresh;
      used.insert(key);
    }
    return true;
  }

  // The n-th key of the cell width: letters, digits, then punctuation for one character;
  // "" once there are no more.
  std::optional<std::string> Candidate(std::size_t n) const {
    static constexpr std::string_view kFirst =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (cell_width_ == 1) {
      if (n < kFirst.size()) return std::string(1, kFirst[n]);
      n -= kFirst.size();
      for (char c = '!'; c <= '~'; ++c) {
        if (kFirst.find(c) != std::string_view::npos) continue;
        if (n-- == 0) return std::string(1, c);
      }
      return std::string();
    }
    std::string key(static_cast<std::size_t>(cell_width_), '!');
    for (int p = cell_width_ - 1; p >= 0; --p) {
      key[static_cast<std::size_t>(p)] = static_cast<char>('!' + n % kPrintable);
      n /= kPrintable;
    }
    if (n != 0) return std::string();
    return key;
  }

  template <typename Visit>
  void ForEachGridCell(Visit visit) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::vector<std::string_view> words = Words(lines_[i].text);
      if (words.empty() || (words[0] != "back" && words[0] != "front")) continue;
      const TileGrid& grid = words[0] == "back" ? level_.backmap : level_.frontmap;
      for (std::int32_t row = 0; row < level_.maph; ++row) {
        const std::string_view text = lines_[i + 1 + static_cast<std::size_t>(row)].text;
        for (std::int32_t column = 0; column < level_.mapw; ++column) {
          const std::string key(text.substr(static_cast<std::size_t>(column * cell_width_),
                                            static_cast<std::size_t>(cell_width_)));
          visit(key, grid.At(column, row));
        }
      }
      i += static_cast<std::size_t>(level_.maph);
    }
  }

  static std::string KeyLine(const std::string& key, const TileKey& tile,
                             const std::string& name = "") {
    std::string line = "key " + key + " " + (name.empty() ? KindName(tile.first) : name);
    if (tile.second != 0) line += " layer " + std::to_string(tile.second);
    return line + "\n";
  }

  std::size_t Statement(std::size_t i, std::string& out) const {
    const std::vector<std::string_view> words = Words(lines_[i].text);
    const std::string_view verb = words[0];
    if (verb == "size") {
      out += "size " + std::to_string(level_.mapw) + " " + std::to_string(level_.maph) + "\n";
    } else if (verb == "layer") {
      const TLayer& layer = *level_.layers[std::stoul(std::string(words[1]))];
      out += "layer " + std::to_string(layer.id) + " ground " + std::to_string(layer.ground) +
             " auto-on " + std::to_string(layer.autoon) + "\n";
    } else if (verb == "cell-width") {
      out += "cell-width " + std::to_string(cell_width_) + "\n";
    } else if (verb == "key") {
      const std::string key(words[1]);
      const SourceKey& source = keys_.at(key);
      if (source.none) {
        out += "key " + key + " none\n";
      } else if (!source.automatic) {
        out += KeyLine(key, source.tile, source.name);
      } else if (const auto needed = needed_by_.find(key); needed != needed_by_.end()) {
        for (const TileKey& piece : needed->second) out += KeyLine(piece_keys_.at(piece), piece);
      }
    } else if (verb == "back" || verb == "front") {
      out += std::string(verb) + "\n";
      Rows(i, verb == "back" ? level_.backmap : level_.frontmap, out);
      return i + static_cast<std::size_t>(level_.maph);
    } else {
      // flag and trailing: their words as they are, one space apart.
      for (std::size_t w = 0; w < words.size(); ++w) {
        if (w > 0) out += ' ';
        out += words[w];
      }
      out += '\n';
    }
    return i;
  }

  void Rows(std::size_t header, const TileGrid& grid, std::string& out) const {
    for (std::int32_t row = 0; row < level_.maph; ++row) {
      const std::string_view text = lines_[header + 1 + static_cast<std::size_t>(row)].text;
      for (std::int32_t column = 0; column < level_.mapw; ++column) {
        const std::string key(text.substr(static_cast<std::size_t>(column * cell_width_),
                                          static_cast<std::size_t>(cell_width_)));
        const SourceKey& source = keys_.at(key);
        if (!source.automatic) {
          out += key;
          continue;
        }
        const TileKey piece{grid.At(column, row)->idx, source.tile.second};
        const auto written = written_.find(piece);
        out += written != written_.end() ? written->second : piece_keys_.at(piece);
      }
      out += '\n';
    }
  }

  const LevelData& level_;
  std::vector<TextLine> lines_;
  int cell_width_ = 1;
  std::map<std::string, SourceKey> keys_;
  std::vector<std::string> order_;                      // the source's keys in their order
  std::map<TileKey, std::string> written_;              // the first key the source gives a tile
  std::map<TileKey, std::string> piece_keys_;           // new keys for pieces the auto keys chose
  std::map<std::string, std::set<TileKey>> needed_by_;  // which of them each auto key lists
};

}  // namespace

std::string ReprintLevelText(const LevelData& level, std::string_view source) {
  if (auto text = Reprinter(level, source).Print()) return *text;
  // No key is left for the chosen pieces: a fresh legend, the head comment kept.
  return CommentLines(LevelTextHeadComment(source)) + PrintLevelText(level);
}

std::string LevelTextHeadComment(std::string_view text) {
  std::vector<std::string> lines;
  for (const TextLine& line : SplitLines(text)) {
    if (!IsComment(line.text)) break;
    std::string_view body = line.text;
    const std::size_t start = body.find_first_not_of(" \t");
    body = start == std::string_view::npos ? std::string_view() : body.substr(start + 1);
    if (body.starts_with(' ')) body.remove_prefix(1);
    lines.emplace_back(body);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  std::string comment;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (i > first) comment += '\n';
    comment += lines[i];
  }
  return comment;
}

std::string CommentLines(std::string_view comment) {
  if (comment.empty()) return "";
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = comment.find('\n', start);
    std::string_view line =
        comment.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    out += line.empty() ? ";" : "; ";
    out += line;
    out += '\n';
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace wander
