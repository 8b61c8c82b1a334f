// SPDX-License-Identifier: MIT
#pragma once
// The contact sheet: every cell the game draws, enlarged on black with its number, and a small
// sample of each terrain family put together, to review the art at a glance.
#include "atlas.h"

namespace wander::art {

Picture DrawContactSheet(const Atlas& atlas);

}  // namespace wander::art
