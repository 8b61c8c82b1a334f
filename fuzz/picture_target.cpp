// SPDX-License-Identifier: MIT
// gfx.png on arbitrary bytes: the decoder either refuses the file with an Error that names it,
// or gives a picture whose pixels are all there, within what the cells can use; cutting the game's
// cells from it either works or is refused as too small.
#include <string>

#include "error.h"
#include "platform/cell_image.h"
#include "platform/png.h"
#include "targets.h"

namespace wander::fuzz {

void Gfx(std::span<const std::uint8_t> bytes) {
  constexpr const char* kName = "gfx.png";
  Picture picture;
  try {
    picture = DecodeGfx(bytes, kName);
  } catch (const Error& error) {
    Require(error.file() == kName && !error.message().empty(), "a refused picture names its file");
    return;
  }
  Require(picture.width >= 1 && picture.height >= 1, "a decoded picture has pixels");
  Require(picture.width <= kGfxMaxWidth && picture.height <= kGfxMaxHeight,
          "a decoded gfx.png is no larger than the cells can use");
  Require(picture.rgba.size() == std::size_t{4} * picture.width * picture.height,
          "a decoded picture has four bytes a pixel");
  try {
    const CellImages cells = CutGameCells(picture, kName);
    Require(cells.tiles.count() == 256 && cells.figures.count() == 22, "all the game's cells");
    Require(cells.tiles.Cell(255) != nullptr && cells.figures.Cell(21) != nullptr,
            "the last cells are there");
  } catch (const Error& error) {
    Require(error.file() == kName, "a picture too small names its file");
  }
}

}  // namespace wander::fuzz
