// SPDX-License-Identifier: MIT
#pragma once
// The largest file the game and its tools read of each kind. Each is far above anything the
// game makes or a designer would, and low enough that a wrong file (a disk image, a video)
// is refused at once instead of filling the memory. docs/robustness.md lists them.
#include <cstdint>

namespace wander::file_limits {

inline constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

inline constexpr std::uint64_t kSettings = 1 * kMiB;    // settings.ini
inline constexpr std::uint64_t kProgress = 1 * kMiB;    // progress.ini
inline constexpr std::uint64_t kRecording = 64 * kMiB;  // a recording or key script
// The largest map of the level format (4194304 cells of 11 bytes) is 46 MiB.
inline constexpr std::uint64_t kLevel = 64 * kMiB;      // a level file (.dat)
inline constexpr std::uint64_t kLevelText = 64 * kMiB;  // a level text (.txt)
inline constexpr std::uint64_t kTiledMap = 256 * kMiB;  // a Tiled map (.tmj)
inline constexpr std::uint64_t kTileset = 4 * kMiB;     // a tileset a map names (.tsx, .tsj)
inline constexpr std::uint64_t kPicture = 32 * kMiB;    // gfx.png and other pictures
inline constexpr std::uint64_t kSound = 16 * kMiB;      // a sound effect (.wav)
inline constexpr std::uint64_t kAny = 256 * kMiB;       // whatever else a tool reads

}  // namespace wander::file_limits
