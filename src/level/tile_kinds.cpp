// SPDX-License-Identifier: MIT
#include "level/tile_kinds.h"

#include <charconv>

namespace wander {
namespace {

struct Alias {
  std::string_view name;
  std::string_view kind;  // the canonical name it stands for
};
// Other names a level may use: the first of a spike family by its number, and older names.
constexpr std::array<Alias, 7> kAliases = {{{"spike-up", "spike-up-1"},
                                            {"spike-right", "spike-right-1"},
                                            {"spike-left", "spike-left-1"},
                                            {"spike-down", "spike-down-1"},
                                            {"brick", "brick-fill"},
                                            {"deco-1", "air"},
                                            {"sign", "sign-down"}}};
// The spike families' names before they were named by where a spike points: still read.
constexpr std::array<Alias, 4> kOldFamilies = {{{"hazard-floor-", "spike-up-"},
                                                {"hazard-left-wall-", "spike-right-"},
                                                {"hazard-right-wall-", "spike-left-"},
                                                {"hazard-ceiling-", "spike-down-"}}};

// The art draws the solid scenery as four terrain families of fifteen pieces each, in this
// order, so "stone-top" names the second piece of the stone family (docs/art.md).
constexpr std::array<std::string_view, 4> kFamilies = {"grass", "stone", "brick", "metal"};
constexpr std::array<std::string_view, 15> kPieces = {"top-left",
                                                      "top",
                                                      "top-right",
                                                      "left",
                                                      "fill",
                                                      "right",
                                                      "bottom-left",
                                                      "bottom",
                                                      "bottom-right",
                                                      "inner-top-left",
                                                      "inner-top-right",
                                                      "inner-bottom-left",
                                                      "inner-bottom-right",
                                                      "fill-variant",
                                                      "single"};
// Decoration by what the art shows, from the air cell on.
constexpr std::array<std::string_view, 16> kDecorations = {
    "air",        "grass-tuft",  "flowers",        "mushroom",     "pebbles", "sign-spin",
    "sign-down",  "vine",        "chain",          "torch",        "window",  "star",
    "cloud-left", "cloud-right", "backdrop-brick", "backdrop-rock"};

// Offsets into the terrain arrays count from here: KindName subtracts it and KindFromName adds it.
constexpr std::int32_t kFirstSolid = FirstKindOf(Role::kSolid);
static_assert(kFamilies.size() == kTerrainFamilies && kPieces.size() == kTerrainPieces);
// With 4 * 15 names from kind 39, the last is 98 and kind 99 must already be something else. This
// also keeps KindName's array index in range.
static_assert(RoleOf(kFirstSolid + kFamilies.size() * kPieces.size() - 1) == Role::kSolid &&
                  RoleOf(kFirstSolid + kFamilies.size() * kPieces.size()) != Role::kSolid,
              "the terrain families cover the solid scenery exactly");
static_assert(RoleOf(kKindAir + kDecorations.size() - 1) == Role::kDecoration &&
                  RoleOf(kKindAir + kDecorations.size()) != Role::kDecoration,
              "the decoration names cover the decoration kinds exactly");

// Accepts plain digits within low..high. Leading zeros pass here, so callers turn them away first.
std::optional<std::int32_t> ParseNumber(std::string_view text, std::int32_t low,
                                        std::int32_t high) {
  std::int32_t value = 0;
  // Three digits reach 999 at most, so the value cannot overflow.
  if (text.empty() || text.size() > 3 || text[0] == '+' || text[0] == '-') return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "12a", which from_chars alone would read as 12.
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The canonical names: a kind's own name, or a numbered family's stem and number.
std::optional<std::int32_t> CanonicalKind(std::string_view name) {
  for (const kind_table::Run& run : kind_table::kRuns) {
    // Every text starts with an empty name, so without this skip an empty text would match the
    // unnamed run and give 115.
    if (run.name.empty() || !name.starts_with(run.name)) continue;
    if (run.first_number == 0) {
      // A prefix is not enough: "coin-sparkle" also starts with "coin", so the search goes on to
      // its own run.
      if (name.size() == run.name.size()) return run.first;
      continue;
    }
    const std::string_view digits = name.substr(run.name.size());
    if (digits.empty() || digits[0] == '0') continue;  // one spelling per number
    const auto n = ParseNumber(digits, run.first_number, run.first_number + run.last - run.first);
    // "hazard-floor-2" gives 13 + 2 - 1 = 14. A number beyond the run, such as "solid-61", matches
    // nothing here.
    if (n) return run.first + *n - run.first_number;
  }
  return std::nullopt;
}

}  // namespace

std::string KindName(std::int32_t kind) {
  const TileKind& k = KindOf(kind);
  // Terrain and decoration by what the art draws: "stone-top" says more than "solid-17".
  if (k.role == Role::kSolid) {
    const auto piece = static_cast<std::size_t>(kind - kFirstSolid);
    return std::string(kFamilies[piece / kPieces.size()]) + "-" +
           std::string(kPieces[piece % kPieces.size()]);
  }
  if (k.role == Role::kDecoration) {
    return std::string(kDecorations[static_cast<std::size_t>(kind - kKindAir)]);
  }
  if (k.name.empty()) return std::to_string(kind);
  // A spike points at the figure it kills; the family's first needs no number.
  if (k.role == Role::kHazard && k.number == 1) {
    return std::string(k.name.substr(0, k.name.size() - 1));
  }
  std::string name(k.name);
  if (k.number != 0) name += std::to_string(k.number);
  return name;
}

std::optional<std::int32_t> KindFromName(std::string_view name) {
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
    if (name.size() > 1 && name[0] == '0') return std::nullopt;  // one spelling per number
    return ParseNumber(name, 0, kind_table::kKinds - 1);
  }
  if (auto kind = CanonicalKind(name)) return kind;
  for (const Alias& alias : kAliases) {
    if (alias.name == name) return KindFromName(alias.kind);
  }
  for (const Alias& old : kOldFamilies) {
    if (name.starts_with(old.name)) {
      return CanonicalKind(std::string(old.kind) + std::string(name.substr(old.name.size())));
    }
  }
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
    if (kDecorations[d] == name) return kKindAir + static_cast<std::int32_t>(d);
  }
  return std::nullopt;
}

// Matches the whole name, and the index returned is the one TerrainKind takes as its family.
std::int32_t TerrainFamilyFromName(std::string_view name) {
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    if (kFamilies[f] == name) return static_cast<std::int32_t>(f);
  }
  return -1;
}

// Layer blocks fall to the default although switches do not, and so does any role not listed.
bool ActsOnlyInFront(std::int32_t kind) {
  switch (RoleOf(kind)) {
    case Role::kSpawn:
    case Role::kExit:
    case Role::kCoin:
    case Role::kLife:
    case Role::kCheckpoint:
    case Role::kHazard:
    case Role::kSwitch: return true;
    default: return false;
  }
}

}  // namespace wander
