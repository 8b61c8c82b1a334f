#include "level/tile_kinds.h"

#include <array>
#include <charconv>

namespace wander {
namespace {

// Fixed names of kinds 0..38; the scenery and decoration ranges are numbered below.
constexpr std::array<std::string_view, 39> kNames = {
    "spawn", "exit",
    // 2..7: effect animations the game starts itself.
    "puff-left", "puff-right", "land-left", "land-right", "bump-left", "bump-right",
    "coin", "coin-sparkle", "life", "life-sparkle", "checkpoint",
    // 13..28: hazards, named after the side of the figure they kill from.
    "hazard-floor-1", "hazard-floor-2", "hazard-floor-3", "hazard-floor-4",
    "hazard-left-wall-1", "hazard-left-wall-2", "hazard-left-wall-3", "hazard-left-wall-4",
    "hazard-right-wall-1", "hazard-right-wall-2", "hazard-right-wall-3", "hazard-right-wall-4",
    "hazard-ceiling-1", "hazard-ceiling-2", "hazard-ceiling-3", "hazard-ceiling-4",
    // 29..33: switches that turn their own layer off; 34..38: blocks that show their layer.
    "switch-floor", "switch-left-wall", "switch-right-wall", "switch-ceiling", "switch-block",
    "layer-block-1", "layer-block-2", "layer-block-3", "layer-block-4", "layer-block-5"};

struct Alias {
  std::string_view name;
  std::int32_t kind;
};
// Short names for the first kind of a family: a spike points at the figure it kills.
constexpr std::array<Alias, 6> kAliases = {{{"spike-up", 13},
                                            {"spike-right", 17},
                                            {"spike-left", 21},
                                            {"spike-down", 25},
                                            {"brick", 73},  // brick-fill
                                            {"air", kKindAir}}};

// The art draws the solid scenery as four terrain families of fifteen pieces each, in this
// order, so "stone-top" names the second piece of the stone family (docs/art.md).
constexpr std::array<std::string_view, 4> kFamilies = {"grass", "stone", "brick", "metal"};
constexpr std::array<std::string_view, 15> kPieces = {
    "top-left",        "top",          "top-right",         "left",
    "fill",            "right",        "bottom-left",       "bottom",
    "bottom-right",    "inner-top-left", "inner-top-right", "inner-bottom-left",
    "inner-bottom-right", "fill-variant", "single"};
// Decoration 99..114 by what the art shows.
constexpr std::array<std::string_view, 16> kDecorations = {
    "air",  "grass-tuft", "flowers", "mushroom", "pebbles",     "fence",      "sign",
    "vine", "chain",      "torch",   "window",   "star",        "cloud-left", "cloud-right",
    "backdrop-brick", "backdrop-rock"};

constexpr std::int32_t kFirstSolid = 39;   // solid-1
constexpr std::int32_t kFirstDeco = 99;    // deco-1
constexpr std::int32_t kSolidCount = 60;   // 39..98
constexpr std::int32_t kDecoCount = 16;    // 99..114

std::optional<std::int32_t> ParseNumber(std::string_view text, std::int32_t low, std::int32_t high) {
  std::int32_t value = 0;
  if (text.empty() || text.size() > 3 || text[0] == '+' || text[0] == '-') return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> Numbered(std::string_view name, std::string_view prefix,
                                     std::int32_t first, std::int32_t count) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const auto n = ParseNumber(name.substr(prefix.size()), 1, count);
  if (!n || name[prefix.size()] == '0') return std::nullopt;
  return first + *n - 1;
}

}  // namespace

std::string KindName(std::int32_t kind) {
  if (kind >= 0 && kind < static_cast<std::int32_t>(kNames.size())) {
    return std::string(kNames[static_cast<std::size_t>(kind)]);
  }
  if (kind >= kFirstSolid && kind < kFirstSolid + kSolidCount) {
    return "solid-" + std::to_string(kind - kFirstSolid + 1);
  }
  if (kind == kKindAir) return "air";
  if (kind > kFirstDeco && kind < kFirstDeco + kDecoCount) {
    return "deco-" + std::to_string(kind - kFirstDeco + 1);
  }
  return std::to_string(kind);
}

std::optional<std::int32_t> KindFromName(std::string_view name) {
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
    if (name.size() > 1 && name[0] == '0') return std::nullopt;  // one spelling per number
    return ParseNumber(name, 0, 255);
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<std::int32_t>(i);
  }
  for (const Alias& alias : kAliases) {
    if (alias.name == name) return alias.kind;
  }
  if (auto kind = Numbered(name, "solid-", kFirstSolid, kSolidCount)) return kind;
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    const std::string_view family = kFamilies[f];
    if (name.size() <= family.size() + 1 || !name.starts_with(family) ||
        name[family.size()] != '-') {
      continue;
    }
    for (std::size_t p = 0; p < kPieces.size(); ++p) {
      if (name.substr(family.size() + 1) == kPieces[p]) {
        return kFirstSolid + static_cast<std::int32_t>(f * kPieces.size() + p);
      }
    }
  }
  for (std::size_t d = 0; d < kDecorations.size(); ++d) {
    if (kDecorations[d] == name) return kFirstDeco + static_cast<std::int32_t>(d);
  }
  return Numbered(name, "deco-", kFirstDeco, kDecoCount);
}

bool ActsOnlyInFront(std::int32_t kind) {
  return kind == kKindSpawn || kind == kKindExit || kind == kKindCoin || kind == kKindLife ||
         (kind >= kKindCheckpoint && kind <= 33);
}

bool IsSolidKind(std::int32_t kind) { return kind >= 33 && kind <= 98; }

}  // namespace wander
