// SPDX-License-Identifier: MIT
#pragma once
// The picture of a paused game: the frame it stopped at, dimmed, with "PAUSED" and the keys
// to go on or to quit. Only the window shows it; the game's own frames never change for it.
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace wander::render {

// Turns `canvas`, holding the last frame, into the paused picture. `go_on` and `quit` are the
// names of the key or button that go on and quit, as the prompts print them ("P", "Escape").
void DrawPaused(Canvas& canvas, std::string_view go_on, std::string_view quit);

// Two fifths of the light, so that white text stands out over any scene.
void Dim(Canvas& canvas);

// A key's name as the prompts print it: capitals, Escape shortened to "ESC".
std::string PromptKeyName(std::string_view key);

}  // namespace wander::render
