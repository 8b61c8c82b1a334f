// SPDX-License-Identifier: MIT
#pragma once
// The instruction lines that waiting, level done, game over and won show over the map.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/canvas.h"

namespace wander::render {

struct PromptLine {
  std::string_view text;
  float x;  // first character's top-left, picture pixels
  float y;
};

// The lines of a game state; none for playing, loading and a new game.
std::span<const PromptLine> PromptLines(std::int32_t gamestate);
// Draws them in the current colour, with no background of their own.
void DrawPrompt(std::int32_t gamestate, Canvas& canvas);

}  // namespace wander::render
