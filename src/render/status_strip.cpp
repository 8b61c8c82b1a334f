// SPDX-License-Identifier: MIT
#include "render/status_strip.h"

#include "level/geometry.h"
#include "level/tile_kinds.h"
#include "render/cycle_step.h"

namespace wander::render {
namespace {

// The icons show the extra-life and coin tiles' own cells, one every 10 ticks.
constexpr std::int32_t kLifeIconCell = KindOf(kKindLife).base;
constexpr std::int32_t kCoinIconCell = KindOf(kKindCoin).base;
constexpr std::int32_t kIconTicks = 10;
constexpr std::int32_t kIconCells = 4;
static_assert(KindOf(kKindLife).frames == kIconCells && KindOf(kKindCoin).frames == kIconCells);

}  // namespace

std::string RightChars(std::string_view text, std::size_t n) {
  return std::string(text.size() > n ? text.substr(text.size() - n) : text);
}

namespace {

// `lead` then `text`, appended rather than through operator+, which GCC 12 at -O2 and above
// wrongly warns about (-Wrestrict) when a short literal is put before a string.
std::string Led(char lead, std::string_view text) {
  std::string out(1, lead);
  out += text;
  return out;
}

}  // namespace

std::string LivesText(std::int32_t lives) { return std::to_string(lives); }

std::string CoinsText(std::int32_t coins) { return RightChars(Led('0', std::to_string(coins)), 2); }

std::string LevelText(std::int32_t level, std::int32_t levelcount) {
  std::string text = "Level: ";
  text += RightChars(Led(' ', std::to_string(level)), 2);
  text += '/';
  text += RightChars(Led(' ', std::to_string(levelcount)), 2);
  return text;
}

std::int32_t StripIconStep(std::int32_t tick) { return CycleStep(tick, kIconTicks, kIconCells); }

void DrawStatusStrip(const World& world, Canvas& canvas, const CellImage& tiles) {
  // The strip covers whatever the map, figures and sprites put into its rows.
  canvas.SetDrawColor(0, 0, 0);
  canvas.FillRect(0.0f, 0.0f, static_cast<float>(geometry::kPictureWidth),
                  static_cast<float>(geometry::kStripHeight));
  canvas.SetDrawColor(255, 255, 255);

  const std::int32_t step = StripIconStep(world.tick);
  canvas.DrawCell(tiles, 3.0f, 3.0f, kLifeIconCell + step);
  canvas.DrawString(LivesText(world.lives), 14.0f, 1.0f);
  canvas.DrawCell(tiles, 189.0f, 3.0f, kCoinIconCell + step);
  canvas.DrawString(CoinsText(world.coins), 170.0f, 1.0f);
  canvas.DrawString(LevelText(world.level, world.levelcount), 51.0f, 1.0f);
}

}  // namespace wander::render
