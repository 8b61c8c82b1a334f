// SPDX-License-Identifier: MIT
// The whole game on arbitrary bytes: everything before the last "\nKEYS\n" is a level file,
// everything after it an input script. The level goes into a game of its own, in memory, as two
// levels, so reaching the exit loads the next one, and the headless run plays a few hundred
// passes of the real loop pass, frame included. A refused level or script ends the run the way
// it ends the game: with an Error naming the file.
#include <memory>
#include <string>
#include <string_view>

#include "authoring/memory_store.h"
#include "error.h"
#include "game/headless_run.h"
#include "game/input_script.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "targets.h"
#include "world.h"

namespace wander::fuzz {
namespace {

constexpr int kPasses = 300;
constexpr std::string_view kSeparator = "\nKEYS\n";

// A picture the size of gfx.png's smallest form, every pixel different and a spread of alphas,
// so that blending and cell cutting are exercised without reading a file.
CellImages TestCells() {
  Picture picture;
  picture.width = 128;
  picture.height = 128;
  picture.rgba.resize(128 * 128 * 4);
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
    picture.rgba[i] = static_cast<std::uint8_t>((i * 37u) ^ (i >> 7));
  }
  return CutGameCells(picture, "test picture");
}

}  // namespace

void Game(std::span<const std::uint8_t> bytes) {
  // Made once a process: libFuzzer runs millions of inputs through one process.
  static const CellImages cells = TestCells();

  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::size_t split = text.rfind(kSeparator);
  const auto level = split == std::string_view::npos ? bytes : bytes.first(split);
  const std::string_view script_text =
      split == std::string_view::npos ? std::string_view() : text.substr(split + kSeparator.size());
  InputScript script;
  try {
    script = InputScript::Parse(script_text, "keys.txt");
  } catch (const Error& error) {
    Require(error.file() == "keys.txt", "a refused script names its file");
    return;
  }
  auto game = std::make_shared<MemoryStore>();
  for (const char* name : {"a.dat", "b.dat"}) game->PutLevel(name, {level.begin(), level.end()});

  HeadlessRun run(std::move(game), std::move(script), cells);
  const World& world = run.world();
  Require(world.levelcount == 2, "both levels of the game folder are listed");
  while (run.passes_done() < kPasses) {
    try {
      run.Step();
    } catch (const Error& error) {
      Require(error.file().ends_with("a.dat") || error.file().ends_with("b.dat"),
              "a refused level names its file");
      return;
    }
    Require(world.gamestate >= kWaiting && world.gamestate <= kNewGame, "a known game state");
    Require(world.level >= 1 && world.level <= world.levelcount, "the level number is in range");
  }
  const Canvas& canvas = run.canvas();
  const std::uint8_t* pixels = canvas.pixels();
  for (int i = 3; i < Canvas::kWidth * Canvas::kHeight * 4; i += 4) {
    Require(pixels[i] == 255, "the picture stays opaque");
  }
}

}  // namespace wander::fuzz
