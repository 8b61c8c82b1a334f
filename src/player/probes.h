// SPDX-License-Identifier: MIT
#pragma once
// The probe points with which a figure tests the tile grids, one set per kind of body.
#include <cstdint>
#include <span>

namespace wander {

struct Probe {
  std::int8_t ox, oy;  // back-grid point, from the figure's position
  std::int8_t ex, ey;  // front-grid point, from the truncated back point
};

// The probes of a figure in `action`, left column top to bottom, then the right column.
std::span<const Probe> ProbeSetFor(std::int32_t action);

}  // namespace wander
