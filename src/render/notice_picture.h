// SPDX-License-Identifier: MIT
#pragma once
// A notice over the game's picture, dimmed: a dark band at the bottom with a heading and a message
// broken into lines that fit (a refused level file under --watch). Only the window shows it;
// the game's own frames never change for it.
#include <string_view>

#include "platform/canvas.h"

namespace wander::render {

void DrawNotice(Canvas& canvas, std::string_view heading, std::string_view message);

}  // namespace wander::render
