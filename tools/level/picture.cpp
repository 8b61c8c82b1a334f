// SPDX-License-Identifier: MIT
// The game draws into a 200x150 canvas; the map is drawn into it one canvas-sized piece at a
// time, each piece copied into its place in the whole picture.
#include "picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "authoring/level_source.h"
#include "error.h"
#include "level/level_file.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/png.h"
#include "render/map_draw.h"
#include "world.h"

namespace wander::level_tool {
namespace {

// A picture this large is of no use on a page and would take gigabytes for the largest maps.
constexpr std::int64_t kMaxPicturePixels = 4096 * 4096;

void CopyPiece(const Canvas& canvas, wander::Picture& picture, int left, int top) {
  const int w = std::min(Canvas::kWidth, picture.width - left);
  const int h = std::min(Canvas::kHeight, picture.height - top);
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* from = canvas.pixels() + static_cast<std::size_t>(row) * Canvas::kWidth * 4;
    std::uint8_t* to =
        picture.rgba.data() + (static_cast<std::size_t>(top + row) * picture.width + left) * 4;
    std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
  }
}

}  // namespace

int Picture(const Args& args) {
  const std::string& level_path = args.at(0);
  const std::string& gfx_path = args.at(1);
  const std::string& out_path = args.at(2);
  LevelSource source = ReadSource(level_path);
  const CellImages images = CutGameCells(ReadGfx(gfx_path), gfx_path);

  World world;
  InstallLevel(world, std::move(source.level));
  wander::Picture picture;
  picture.width = world.mapw * 8;
  picture.height = world.maph * 8;
  if (static_cast<std::int64_t>(picture.width) * picture.height > kMaxPicturePixels) {
    throw Error(level_path, "the map is too large for one picture");
  }
  picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);

  Canvas canvas;
  for (int top = 0; top < picture.height; top += Canvas::kHeight) {
    for (int left = 0; left < picture.width; left += Canvas::kWidth) {
      canvas.ClearScreen();
      canvas.SetDrawOrigin(static_cast<float>(-left), static_cast<float>(-top));
      const std::int32_t column_end = std::min(world.mapw, (left + Canvas::kWidth + 7) / 8);
      const std::int32_t row_end = std::min(world.maph, (top + Canvas::kHeight + 7) / 8);
      for (std::int32_t row = top / 8; row < row_end; ++row) {
        for (std::int32_t column = left / 8; column < column_end; ++column) {
          render::DrawMapCell(world, canvas, images.tiles, column, row);
        }
      }
      CopyPiece(canvas, picture, left, top);
    }
  }
  WritePng(out_path, picture);
  std::printf("%s: %dx%d cells drawn into %s\n", level_path.c_str(), world.mapw, world.maph,
              out_path.c_str());
  return 0;
}

}  // namespace wander::level_tool
