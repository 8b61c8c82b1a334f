// SPDX-License-Identifier: MIT
#include "render/prompts.h"

#include <array>

#include "world.h"

namespace wander::render {
namespace {

// Maps a game state to a fixed table of positioned lines and draws whatever the table holds. The
// tables are constexpr data with static storage, so the span that PromptLines returns, and the
// text it points to, stay valid after the call.
constexpr std::array<PromptLine, 4> kWaitingLines = {{
    {"press UP to scroll", 29.0f, 44.0f},
    {"to spawn point", 45.0f, 60.0f},
    {"press LEFT or RIGHT", 24.0f, 80.0f},
    {"to spawn", 68.0f, 96.0f},
}};
constexpr std::array<PromptLine, 2> kLevelDoneLines = {{
    {"press LEFT or RIGHT", 24.0f, 62.0f},
    {"to go to next level", 24.0f, 78.0f},
}};
constexpr std::array<PromptLine, 2> kGameOverLines = {{
    {"GAME OVER", 63.0f, 60.0f},
    {"press UP to restart", 24.0f, 80.0f},
}};
constexpr std::array<PromptLine, 2> kWonLines = {{
    {"YOU WON!", 68.0f, 60.0f},
    {"press ESC to quit", 34.0f, 80.0f},
}};

}  // namespace

std::span<const PromptLine> PromptLines(std::int32_t gamestate) {
  switch (gamestate) {
    case kWaiting: return kWaitingLines;
    case kLevelDone: return kLevelDoneLines;
    case kGameOver: return kGameOverLines;
    case kWon: return kWonLines;
    // An empty span makes the loop in DrawPrompt run zero times, so the other states need no test
    // there.
    default: return {};
  }
}

void DrawPrompt(std::int32_t gamestate, Canvas& canvas) {
  for (const PromptLine& line : PromptLines(gamestate))
    canvas.DrawString(line.text, line.x, line.y);
}

}  // namespace wander::render
