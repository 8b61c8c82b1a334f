// SPDX-License-Identifier: MIT
#pragma once
// Every tile kind in one table: the cells it draws and how they animate, what it does in play,
// and the name level texts give it. Everything else asks this table by meaning, so a new kind
// touches this file alone.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wander {

// How a kind's cells follow the tick: one cell, a loop, or one run and then nothing.
enum class Play : std::uint8_t { kStatic, kLooping, kPlayOnce };

// What a kind is in play.
enum class Role : std::uint8_t {
  kNothing,     // draws cell 0 and does nothing
  kSpawn,       // where the first figure of a level enters
  kExit,        // ends the level
  kPuff,        // effect of a figure steered or jumping on the ground, and the slide trail
  kLanding,     // effect of a landing
  kBump,        // effect of a figure turning at a wall
  kCoin,        // collected for the coin count
  kCoinTaken,   // effect where a coin was collected
  kLife,        // collected for an extra life
  kLifeTaken,   // effect where a life was collected
  kCheckpoint,  // where the figure enters after a death once reached
  kHazard,      // kills a figure that touches it with `side`
  kSwitch,      // turns its layer off when a figure touches it with `side`
  kLayerBlock,  // solid, and shows whether its layer is on
  kSolid,       // scenery that blocks a figure while its layer is on
  kDecoration,  // scenery a figure passes through
};

// A side of a figure (the one a hazard or a switch acts on), or the way an effect faces.
enum class Side : std::uint8_t { kNone, kLeft, kRight, kCeiling, kFloor, kAny };

// What a switched-off layer, and a used-up tile (vis 0), do to the drawn cell.
enum class Shift : std::uint8_t { kSame, kHidden, kNextCell };

struct TileKind {
  std::int16_t base = 0;    // first cell of the tile picture
  std::uint8_t frames = 1;  // cells in the animation, 5 ticks each
  Play play = Play::kStatic;
  Role role = Role::kNothing;
  Side side = Side::kNone;
  bool solid = false;          // blocks a figure whenever it is drawn
  Shift off = Shift::kHidden;  // its layer switched off
  Shift used = Shift::kSame;   // its vis 0
  std::string_view name;       // the level-text name, or its stem when `number` is set
  std::uint8_t number = 0;     // 1.. for a numbered family ("solid-7"), 0 for none
};

namespace kind_table {

// One run of kinds that share everything but their cell (base + step per kind) and number.
struct Run {
  std::int32_t first, last;
  std::int16_t base, step;
  std::uint8_t frames;
  Play play;
  Role role;
  Side side;
  bool solid;
  Shift off, used;
  std::string_view name;
  std::uint8_t first_number;
};

inline constexpr std::int32_t kKinds = 256;  // a level file stores a kind in one byte

using enum Play;
using enum Role;
using enum Shift;
// clang-format off
inline constexpr Run kRuns[] = {
  // first last base step fr play       role         side         solid  off        used       name                 number
  {0,   0,   76,  0, 4, kLooping,  kSpawn,      Side::kNone,    false, kHidden,   kSame,     "spawn",             0},
  {1,   1,   92,  0, 4, kLooping,  kExit,       Side::kNone,    false, kHidden,   kSame,     "exit",              0},
  {2,   2,   96,  0, 6, kPlayOnce, kPuff,       Side::kLeft,    false, kHidden,   kSame,     "puff-left",         0},
  {3,   3,   112, 0, 6, kPlayOnce, kPuff,       Side::kRight,   false, kHidden,   kSame,     "puff-right",        0},
  {4,   4,   102, 0, 6, kPlayOnce, kLanding,    Side::kLeft,    false, kHidden,   kSame,     "land-left",         0},
  {5,   5,   118, 0, 6, kPlayOnce, kLanding,    Side::kRight,   false, kHidden,   kSame,     "land-right",        0},
  {6,   6,   108, 0, 4, kPlayOnce, kBump,       Side::kLeft,    false, kHidden,   kSame,     "bump-left",         0},
  {7,   7,   124, 0, 4, kPlayOnce, kBump,       Side::kRight,   false, kHidden,   kSame,     "bump-right",        0},
  {8,   8,   128, 0, 4, kLooping,  kCoin,       Side::kNone,    false, kHidden,   kHidden,   "coin",              0},
  {9,   9,   132, 0, 4, kPlayOnce, kCoinTaken,  Side::kNone,    false, kHidden,   kHidden,   "coin-sparkle",      0},
  {10,  10,  136, 0, 4, kLooping,  kLife,       Side::kNone,    false, kHidden,   kHidden,   "life",              0},
  {11,  11,  140, 0, 2, kPlayOnce, kLifeTaken,  Side::kNone,    false, kHidden,   kSame,     "life-sparkle",      0},
  {12,  12,  142, 0, 1, kStatic,   kCheckpoint, Side::kNone,    false, kHidden,   kNextCell, "checkpoint",        0},
  // Hazards, named after the side of the figure they kill from.
  {13,  16,  144, 1, 1, kStatic,   kHazard,     Side::kFloor,   false, kHidden,   kSame,     "spike-up-",         1},
  {17,  20,  148, 1, 1, kStatic,   kHazard,     Side::kLeft,    false, kHidden,   kSame,     "spike-right-",      1},
  {21,  24,  152, 1, 1, kStatic,   kHazard,     Side::kRight,   false, kHidden,   kSame,     "spike-left-",       1},
  {25,  28,  156, 1, 1, kStatic,   kHazard,     Side::kCeiling, false, kHidden,   kSame,     "spike-down-",       1},
  // Switches and layer blocks draw the next cell while their layer is off, and only they do.
  {29,  29,  160, 0, 1, kStatic,   kSwitch,     Side::kFloor,   false, kNextCell, kSame,     "switch-floor",      0},
  {30,  30,  162, 0, 1, kStatic,   kSwitch,     Side::kLeft,    false, kNextCell, kSame,     "switch-left-wall",  0},
  {31,  31,  164, 0, 1, kStatic,   kSwitch,     Side::kRight,   false, kNextCell, kSame,     "switch-right-wall", 0},
  {32,  32,  166, 0, 1, kStatic,   kSwitch,     Side::kCeiling, false, kNextCell, kSame,     "switch-ceiling",    0},
  {33,  33,  168, 0, 1, kStatic,   kSwitch,     Side::kAny,     true,  kNextCell, kSame,     "switch-block",      0},
  {34,  38,  170, 2, 1, kStatic,   kLayerBlock, Side::kNone,    true,  kNextCell, kSame,     "layer-block-",      1},
  {39,  98,  180, 1, 1, kStatic,   kSolid,      Side::kNone,    true,  kHidden,   kSame,     "solid-",            1},
  {99,  99,  240, 0, 1, kStatic,   kDecoration, Side::kNone,    false, kHidden,   kSame,     "air",               0},
  {100, 114, 241, 1, 1, kStatic,   kDecoration, Side::kNone,    false, kHidden,   kSame,     "deco-",             2},
  {115, 255, 0,   0, 1, kStatic,   kNothing,    Side::kNone,    false, kHidden,   kSame,     "",                  0},
};
// clang-format on

constexpr std::array<TileKind, kKinds> Build() {
  std::array<TileKind, kKinds> kinds{};
  for (const Run& run : kRuns) {
    for (std::int32_t kind = run.first; kind <= run.last; ++kind) {
      const std::int32_t n = kind - run.first;
      kinds[static_cast<std::size_t>(kind)] = {
          static_cast<std::int16_t>(run.base + run.step * n),
          run.frames,
          run.play,
          run.role,
          run.side,
          run.solid,
          run.off,
          run.used,
          run.name,
          static_cast<std::uint8_t>(run.first_number == 0 ? 0 : run.first_number + n)};
    }
  }
  return kinds;
}

inline constexpr std::array<TileKind, kKinds> kTable = Build();
// Kinds outside a byte come only from code; they are nothing.
inline constexpr TileKind kOutside{};

}  // namespace kind_table

constexpr const TileKind& KindOf(std::int32_t kind) {
  return kind >= 0 && kind < kind_table::kKinds ? kind_table::kTable[static_cast<std::size_t>(kind)]
                                                : kind_table::kOutside;
}
constexpr Role RoleOf(std::int32_t kind) { return KindOf(kind).role; }
constexpr bool IsHazard(std::int32_t kind) { return RoleOf(kind) == Role::kHazard; }
constexpr bool IsSwitch(std::int32_t kind) { return RoleOf(kind) == Role::kSwitch; }
// Kinds whose drawn cell blocks a figure (the switch block, layer blocks and solid scenery).
constexpr bool IsSolidKind(std::int32_t kind) { return KindOf(kind).solid; }
// The switches and layer blocks: still drawn, and still solid where solid, with their layer off.
constexpr bool ShownWhenOff(std::int32_t kind) { return KindOf(kind).off != Shift::kHidden; }

// The first kind of a role (and side): where a family starts.
constexpr std::int32_t FirstKindOf(Role role, Side side = Side::kNone) {
  for (std::int32_t kind = 0; kind < kind_table::kKinds; ++kind) {
    const TileKind& k = KindOf(kind);
    if (k.role == role && (side == Side::kNone || k.side == side)) return kind;
  }
  return -1;
}
namespace kind_table {
// The kinds of each role facing left and facing right, looked up once.
inline constexpr std::size_t kRoles = static_cast<std::size_t>(Role::kDecoration) + 1;
inline constexpr auto kFacing = [] {
  std::array<std::array<std::int32_t, 2>, kRoles> facing{};
  for (std::size_t role = 0; role < kRoles; ++role) {
    facing[role] = {FirstKindOf(static_cast<Role>(role), Side::kLeft),
                    FirstKindOf(static_cast<Role>(role), Side::kRight)};
  }
  return facing;
}();
}  // namespace kind_table

// The effect kind of a role for a figure facing `dir` (1 right, otherwise left).
constexpr std::int32_t EffectKind(Role role, std::int32_t dir) {
  return kind_table::kFacing[static_cast<std::size_t>(role)][dir == 1 ? 1 : 0];
}

// Kinds a level designer names often.
inline constexpr std::int32_t kKindSpawn = FirstKindOf(Role::kSpawn);
inline constexpr std::int32_t kKindExit = FirstKindOf(Role::kExit);
inline constexpr std::int32_t kKindCoin = FirstKindOf(Role::kCoin);
inline constexpr std::int32_t kKindCoinTaken = FirstKindOf(Role::kCoinTaken);
inline constexpr std::int32_t kKindLife = FirstKindOf(Role::kLife);
inline constexpr std::int32_t kKindLifeTaken = FirstKindOf(Role::kLifeTaken);
inline constexpr std::int32_t kKindCheckpoint = FirstKindOf(Role::kCheckpoint);
inline constexpr std::int32_t kKindAir = FirstKindOf(Role::kDecoration);  // the empty cell
// Kinds above this draw as cell 0.
inline constexpr std::int32_t kLastDrawnKind = FirstKindOf(Role::kNothing) - 1;

// Whether some kind ever draws this cell of the tile picture, in any state.
constexpr bool SomeKindDraws(std::int32_t cell) {
  for (const TileKind& k : kind_table::kTable) {
    if (cell >= k.base && cell < k.base + k.frames) return true;
    const bool shifts = k.off == Shift::kNextCell || k.used == Shift::kNextCell;
    if (shifts && cell == k.base + 1) return true;
  }
  return false;
}

// The canonical name of a kind 0..255: "coin", "spike-up" (the first of its family), "spike-up-2",
// a terrain piece such as "grass-bottom" (also "solid-8"), a decoration such as "vine" (also
// "deco-8"), or its number for 115..255.
std::string KindName(std::int32_t kind);
// The kind of a name or of a decimal number 0..255 (older names such as "hazard-floor-1" and
// "spike-up-1" included).
std::optional<std::int32_t> KindFromName(std::string_view name);

// The terrain families of the solid scenery (grass, stone, brick, metal: docs/art.md), each of
// fifteen pieces in the art's order.
inline constexpr std::int32_t kTerrainFamilies = 4;
inline constexpr std::int32_t kTerrainPieces = 15;
// The kind of a family's piece.
constexpr std::int32_t TerrainKind(std::int32_t family, std::int32_t piece) {
  return FirstKindOf(Role::kSolid) + family * kTerrainPieces + piece;
}
// The family of a terrain kind, or -1 for every other kind.
constexpr std::int32_t TerrainFamilyOf(std::int32_t kind) {
  return RoleOf(kind) == Role::kSolid ? (kind - FirstKindOf(Role::kSolid)) / kTerrainPieces : -1;
}
// The family of a name ("grass", "stone", "brick", "metal"), or -1.
std::int32_t TerrainFamilyFromName(std::string_view name);

// Kinds that the game finds, collects or feels only in the front grid: spawn marker, exit,
// coin, extra life, checkpoint, hazards and switches. In the back grid they are only drawn.
bool ActsOnlyInFront(std::int32_t kind);

}  // namespace wander
