// SPDX-License-Identifier: MIT
#pragma once
// The game's measures in pixels, each derived once: the cell, the picture, the status strip
// over the map area, and the box inside which the view lets a figure move before it follows.
#include <cstdint>

namespace wander::geometry {

inline constexpr std::int32_t kCellSize = 8;  // a map cell, and a tile picture cell

inline constexpr std::int32_t kPictureWidth = 200;  // the logical picture
inline constexpr std::int32_t kPictureHeight = 150;
inline constexpr std::int32_t kStripHeight = 14;  // the status strip over the top rows

// The map area under the strip: what the view shows of the map.
inline constexpr std::int32_t kViewWidth = kPictureWidth;
inline constexpr std::int32_t kViewHeight = kPictureHeight - kStripHeight;  // 136

// The follow box in view pixels, as far from each edge of the view as from the opposite one:
// 64..136 across and 48..88 down.
inline constexpr std::int32_t kFollowMarginX = 64;
inline constexpr std::int32_t kFollowMarginY = 48;
inline constexpr std::int32_t kFollowLeft = kFollowMarginX;
inline constexpr std::int32_t kFollowRight = kViewWidth - kFollowMarginX;
inline constexpr std::int32_t kFollowTop = kFollowMarginY;
inline constexpr std::int32_t kFollowBottom = kViewHeight - kFollowMarginY;

}  // namespace wander::geometry
