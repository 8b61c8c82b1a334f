// The whole game on arbitrary bytes: everything before the last "\nKEYS\n" is a level file,
// everything after it an input script. The level goes into a game folder of its own as two
// levels, so reaching the exit loads the next one, and the headless run plays a few hundred
// passes of the real loop pass, frame included. A refused level or script ends the run the way
// it ends the game: with an Error naming the file.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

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

// A private game folder for this process, removed when it ends.
class GameFolder {
 public:
  GameFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wander-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot make a temporary game folder");
    path_ = pattern;
    std::filesystem::create_directory(path_ + "/maps");
  }
  ~GameFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& path() const { return path_; }

  void WriteLevels(std::span<const std::uint8_t> level) const {
    for (const char* name : {"/maps/a.dat", "/maps/b.dat"}) {
      std::FILE* file = std::fopen((path_ + name).c_str(), "wb");
      if (!file) Fail("cannot write a level into the temporary game folder");
      if (!level.empty()) std::fwrite(level.data(), 1, level.size(), file);
      std::fclose(file);
    }
  }

 private:
  std::string path_;
};

}  // namespace

void Game(std::span<const std::uint8_t> bytes) {
  // Made once a process: libFuzzer runs millions of inputs through one process.
  static const CellImages cells = TestCells();
  static const GameFolder folder;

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
  folder.WriteLevels(level);

  HeadlessRun run(folder.path(), std::move(script), cells);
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
