// SPDX-License-Identifier: MIT
#pragma once
// gfx.png as the art sources describe it: every cell drawn, checked and placed.
#include <string>
#include <vector>

#include "platform/cell_image.h"
#include "terrain.h"

namespace wander::art {

struct Atlas {
  Picture picture;                      // 128x128 RGBA
  std::vector<TerrainFamily> families;  // for the contact sheet and the documentation
};

// Reads the art folder: palette.txt, every *.cells and every *.terrain file (in name order).
// Throws wander::Error naming the file, the position and the fault: a cell defined twice, cells
// that overlap, a cell that the game draws left empty or missing, the air tile not empty, ...
Atlas BuildAtlas(const std::string& art_dir);

// Writes a picture so that a reader never sees half a file: to a new file next to `path`,
// then renamed over it. Throws wander::Error.
void WritePngWhole(const std::string& path, const Picture& picture, int scale = 1);

}  // namespace wander::art
