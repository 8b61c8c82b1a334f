#pragma once
// The names of the tile kinds, as level designers write them, and what each kind does where.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wander {

// Kinds a level designer names often.
inline constexpr std::int32_t kKindSpawn = 0;
inline constexpr std::int32_t kKindExit = 1;
inline constexpr std::int32_t kKindCoin = 8;
inline constexpr std::int32_t kKindLife = 10;
inline constexpr std::int32_t kKindCheckpoint = 12;
inline constexpr std::int32_t kKindAir = 99;       // the empty decoration cell
inline constexpr std::int32_t kLastDrawnKind = 114;  // kinds above draw as cell 0

// The canonical name of a kind 0..255: "coin", "solid-7", ... or its number for 115..255.
std::string KindName(std::int32_t kind);
// The kind of a name or of a decimal number 0..255 (aliases such as "spike-up" included).
std::optional<std::int32_t> KindFromName(std::string_view name);

// Kinds that the game finds, collects or feels only in the front grid: spawn marker, exit,
// coin, extra life, checkpoint, hazards and switches. In the back grid they are only drawn.
bool ActsOnlyInFront(std::int32_t kind);
// Kinds whose drawn cell blocks a figure while their layer is on (cells 168..239).
bool IsSolidKind(std::int32_t kind);

}  // namespace wander
