// SPDX-License-Identifier: MIT
#pragma once
// The black strip over the top rows: the extra-life icon and lives, the level, the coin icon
// and coins.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "world.h"

namespace wander::render {

// The last n characters of text, or all of it when it is shorter.
std::string RightChars(std::string_view text, std::size_t n);
// The strip's three texts: lives as they are ("105"), coins as two digits ("07", "23" for 123),
// and "Level: " with level and count right-aligned in two places (" 3/12").
std::string LivesText(std::int32_t lives);
std::string CoinsText(std::int32_t coins);
std::string LevelText(std::int32_t level, std::int32_t levelcount);

// Which of its four cells each icon shows at `tick`: the next one every 10 ticks.
std::int32_t StripIconStep(std::int32_t tick);

// Draws the strip with the origin at (0, 0) and leaves the colour white.
void DrawStatusStrip(const World& world, Canvas& canvas, const CellImage& tiles);

}  // namespace wander::render
