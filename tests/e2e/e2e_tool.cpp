// SPDX-License-Identifier: MIT
// The end-to-end tests' helper: makes the fixture game folder and checks a screenshot of the
// real window against the frame that the same pass draws in-process.
//
//   wander-e2e-tool fixture DIR          gfx.png and maps/01-room.dat in DIR
//   wander-e2e-tool tiny-gfx FILE        a 16x16 gfx.png, too small for the game
//   wander-e2e-tool check SHOT DIR WHAT [LEVEL] [FACTOR X Y]
//                                        WHAT: "prompt" (the state-0 frame), "no-prompt", or
//                                        "gave-up" (the state-0 frame with one life fewer);
//                                        LEVEL: the game started at that level (default 1);
//                                        the picture at FACTOR with its corner at (X, Y) on
//                                        black (default: 4 at (0, 0), filling 800x600)
//   wander-e2e-tool check SHOT DIR title the title screen at 4x: its top, the game's name,
//                                        as the App draws it over a folder without solutions
//   wander-e2e-tool same SHOT SHOT       the two screenshots have the same pixels
//
// Exit status 0 when the check holds, 1 with the reason on standard error when it does not.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/front_door.h"
#include "game/pass.h"
#include "level/folder_store.h"
#include "platform/canvas.h"
#include "platform/png.h"
#include "render/frame.h"
#include "world.h"

namespace {

using wander::Canvas;
using wander::Picture;

struct Placement {
  int factor = 4, x = 0, y = 0;
};
// The room: a floor and two walls around an empty hall, the spawn marker low in the middle, so
// that a spawned figure lands, walks and turns without ever leaving the view.
constexpr int kMapW = 25;
constexpr int kMapH = 17;
constexpr int kSpawnColumn = 12;
constexpr int kSpawnRow = 13;
// Picture rows and columns that no animation of the state-0 frame touches: the prompt lines
// (rows 40..111) and the text of the status strip between its two animated icons.
constexpr int kPromptTop = 40, kPromptBottom = 112;
constexpr int kStripTextLeft = 11, kStripTextRight = 189, kStripBottom = 14;

// Never white, so that in the fixture only the font draws white pixels.
Picture FixtureArt(int size) {
  Picture p{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int cell = (y / 8) * (size / 8) + x / 8;
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      px[0] = static_cast<std::uint8_t>((cell * 7 + (x % 8) * 20) % 200);
      px[1] = static_cast<std::uint8_t>((cell * 13 + (y % 8) * 20) % 200);
      px[2] = static_cast<std::uint8_t>((cell * 29) % 200);
      px[3] = 255;
    }
  }
  return p;
}

void PutInt(std::vector<std::uint8_t>& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

std::vector<std::uint8_t> FixtureLevel() {
  std::vector<std::uint8_t> out;
  PutInt(out, kMapW);
  PutInt(out, kMapH);
  PutInt(out, 1);    // one layer
  out.push_back(0);  // ground
  out.push_back(0);  // no auto-on
  for (int row = 0; row < kMapH; ++row) {
    for (int column = 0; column < kMapW; ++column) {
      const bool wall = row == kMapH - 1 || column == 0 || column == kMapW - 1;
      out.push_back(wall ? 40 : 115);  // solid scenery, or a plain back tile
      PutInt(out, 0);
      const bool spawn = row == kSpawnRow && column == kSpawnColumn;
      out.push_back(spawn ? 1 : 0);
      if (spawn) {
        out.push_back(0);  // the spawn marker
        PutInt(out, 0);
      }
    }
  }
  return out;
}

void MakeFixture(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "maps");
  wander::WritePng((dir / "gfx.png").string(), FixtureArt(128));
  const std::vector<std::uint8_t> level = FixtureLevel();
  std::ofstream file(dir / "maps" / "01-room.dat", std::ios::binary);
  file.write(reinterpret_cast<const char*>(level.data()),
             static_cast<std::streamsize>(level.size()));
  if (!file) throw std::runtime_error("cannot write the fixture level");
}

class NoKeys : public wander::KeyInput {
 public:
  int KeyPressCount(wander::Key) override { return 0; }
  bool KeyHeld(wander::Key) override { return false; }
  bool CloseRequested() override { return false; }
};

// The first pass of a new game in `dir` from level `level`, drawn in-process: the frame the
// window shows until a key is pressed; with `lives_lost`, as it shows once that many figures
// were given up.
Canvas FirstFrame(const std::string& dir, int level, int lives_lost = 0) {
  const wander::CellImages images =
      wander::CutGameCells(wander::ReadGfx(dir + "/gfx.png"), "gfx.png");
  const wander::FolderStore store(dir);
  wander::World world;
  wander::LoadMaps(world, store);
  world.gamestate = wander::kNewGame;
  if (level > 1) wander::StartGameAtLevel(world, level);
  Canvas canvas;
  NoKeys keys;
  wander::RunPass(world, store, keys, canvas, images, {}, false);
  world.lives -= lives_lost;
  wander::render::Draw(world, canvas, images);
  return canvas;
}

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
  bool white() const { return r == 255 && g == 255 && b == 255; }
};

Rgb At(const Picture& p, int x, int y) {
  const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2]};
}
Rgb At(const Canvas& c, int x, int y) {
  const std::uint8_t* px = c.pixels() + (static_cast<std::size_t>(y) * Canvas::kWidth + x) * 4;
  return {px[0], px[1], px[2]};
}

std::string Where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Empty when the screenshot holds, else why not.
std::string Check(const Picture& shot, const Canvas& expected, bool prompt, const Placement& at) {
  const int k = at.factor;
  if (at.x == 0 && at.y == 0 &&
      (shot.width != Canvas::kWidth * k || shot.height != Canvas::kHeight * k)) {
    return "the screenshot is " + std::to_string(shot.width) + "x" + std::to_string(shot.height);
  }
  if (shot.width < at.x + Canvas::kWidth * k || shot.height < at.y + Canvas::kHeight * k) {
    return "the screenshot is " + std::to_string(shot.width) + "x" + std::to_string(shot.height) +
           ", too small for the picture at " + std::to_string(k) + "x at " + Where(at.x, at.y);
  }
  // Everything around the picture is black.
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool inside =
          x >= at.x && x < at.x + Canvas::kWidth * k && y >= at.y && y < at.y + Canvas::kHeight * k;
      if (!inside && !(At(shot, x, y) == Rgb{0, 0, 0})) {
        return "the window is not black outside the picture at " + Where(x, y);
      }
    }
  }
  Picture small{Canvas::kWidth, Canvas::kHeight, {}};
  small.rgba.resize(static_cast<std::size_t>(small.width) * small.height * 4);
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      const Rgb block = At(shot, at.x + x * k, at.y + y * k);
      for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) {
          if (!(At(shot, at.x + x * k + dx, at.y + y * k + dy) == block)) {
            return "the " + std::to_string(k) + "x" + std::to_string(k) +
                   " block of picture pixel " + Where(x, y) + " is not of one colour";
          }
        }
      }
      std::uint8_t* px = &small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4];
      px[0] = block.r, px[1] = block.g, px[2] = block.b, px[3] = 255;
    }
  }
  for (int y = 0; y < kStripBottom; ++y) {
    for (int x = kStripTextLeft; x < kStripTextRight; ++x) {
      if (!(At(small, x, y) == At(expected, x, y)))
        return "the status strip differs at " + Where(x, y);
    }
  }
  int prompt_pixels = 0, still_white = 0;
  for (int y = kPromptTop; y < kPromptBottom; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (prompt && !(At(small, x, y) == At(expected, x, y)))
        return "the prompt area differs at " + Where(x, y);
      if (At(expected, x, y).white()) {
        ++prompt_pixels;
        if (At(small, x, y).white()) ++still_white;
      }
    }
  }
  if (prompt_pixels == 0) return "the in-process frame shows no prompt to look for";
  // Gone means gone from most of its pixels; a passing figure may cover a few of them.
  if (!prompt && still_white * 2 >= prompt_pixels) return "the prompt is still shown";
  return "";
}

// The title as the App draws it for the fixture folder: nothing behind it (no solutions).
Canvas TitleFrame(const std::string& dir) {
  const wander::CellImages images =
      wander::CutGameCells(wander::ReadPng(dir + "/gfx.png"), "gfx.png");
  wander::FrontFacts facts;
  facts.level_names = {"Room"};
  const wander::FrontDoor door(facts, wander::Settings{});
  Canvas behind, title;
  door.Draw(title, behind, images, 0);
  return title;
}

// The rows of the title above its menu (the name, still whatever the pass) at 4x.
std::string CheckTitle(const Picture& shot, const Canvas& expected) {
  constexpr int k = 4, kNameBottom = 48;
  if (shot.width != Canvas::kWidth * k || shot.height != Canvas::kHeight * k) {
    return "the screenshot is " + std::to_string(shot.width) + "x" + std::to_string(shot.height);
  }
  for (int y = 0; y < kNameBottom; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (!(At(shot, x * k, y * k) == At(expected, x, y))) {
        return "the title differs at " + Where(x, y);
      }
    }
  }
  return "";
}

int Usage() {
  std::fprintf(stderr,
               "usage: wander-e2e-tool fixture DIR | tiny-gfx FILE |\n"
               "       check SHOT DIR prompt|no-prompt|gave-up [LEVEL] [FACTOR X Y] |\n"
               "       check SHOT DIR title | same SHOT SHOT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "fixture") {
      MakeFixture(args[1]);
      return 0;
    }
    if (args.size() == 2 && args[0] == "tiny-gfx") {
      wander::WritePng(args[1], FixtureArt(16));
      return 0;
    }
    if (args.size() == 3 && args[0] == "same") {
      const Picture a = wander::ReadPng(args[1]), b = wander::ReadPng(args[2]);
      if (a.width == b.width && a.height == b.height && a.rgba == b.rgba) return 0;
      std::fprintf(stderr, "the screenshots differ\n");
      return 1;
    }
    if (args.size() == 4 && args[0] == "check" && args[3] == "title") {
      const std::string why = CheckTitle(wander::ReadPng(args[1]), TitleFrame(args[2]));
      if (why.empty()) return 0;
      std::fprintf(stderr, "%s\n", why.c_str());
      return 1;
    }
    if (args.size() >= 4 && args.size() <= 8 && args.size() != 6 && args[0] == "check" &&
        (args[3] == "prompt" || args[3] == "no-prompt" || args[3] == "gave-up")) {
      Placement at;
      if (args.size() >= 7) {
        const std::size_t f = args.size() - 3;
        at = {std::stoi(args[f]), std::stoi(args[f + 1]), std::stoi(args[f + 2])};
      }
      const bool gave_up = args[3] == "gave-up";
      const int level = args.size() == 5 || args.size() == 8 ? std::stoi(args[4]) : 1;
      const std::string why =
          Check(wander::ReadPng(args[1]), FirstFrame(args[2], level, gave_up ? 1 : 0),
                args[3] != "no-prompt", at);
      if (why.empty()) return 0;
      std::fprintf(stderr, "%s\n", why.c_str());
      return 1;
    }
    return Usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
