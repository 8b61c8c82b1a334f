// SPDX-License-Identifier: MIT
// wander-screens: pictures of the screens around play, for the README and the docs. It runs
// the game's App on the null platform over a game folder, as a player would: the title with its
// attract mode, the first two levels played by their shipped solutions, then the pause menu,
// the level list and the options.
//
//   wander-screens DIR OUT_DIR [SCALE]
//
// writes OUT_DIR/title.png, levels.png, options.png and pause-menu.png at SCALE (default 3).
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/app.h"
#include "level/folder_store.h"
#include "platform/files.h"
#include "platform/null/null_platform.h"
#include "platform/png.h"

namespace {

using wander::PassInput;

// Passes of the attract mode before the title's picture: a figure on its way.
constexpr int kAttractPasses = 160;

class Tour {
 public:
  Tour(const std::string& dir, std::string out, int scale) : out_(std::move(out)), scale_(scale) {
    levels_ = std::make_shared<const wander::FolderStore>(dir);
    wander::AppSetup setup;
    setup.levels = levels_;
    setup.images = [this] {
      return wander::CutGameCells(wander::DecodeGfx(levels_->ReadGfx(), levels_->GfxName()),
                                  levels_->GfxName());
    };
    setup.folder_name = dir;
    setup.title = true;
    setup.music = false;
    setup.warn = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    app_ = std::make_unique<wander::App>(platform_, std::move(setup));
  }

  void Pass(const PassInput& input = {}) {
    platform_.SetInput(input);
    if (!app_->Pass()) throw std::runtime_error("the game ended on the tour");
  }
  void Menu(int down, int enter = 0, int back = 0) {
    PassInput input;
    input.menu.down = down;
    input.menu.enter = enter;
    input.menu.back = back;
    Pass(input);
    Pass();  // the screen it leads to, drawn
  }
  void Shot(const std::string& name) {
    wander::WritePng(out_ + "/" + name, wander::CanvasPicture(*platform_.shown()), scale_);
  }
  // The level in play, to its exit, by the keys of its shipped solution.
  void PlaySolution(const std::string& solution) {
    const std::vector<std::uint8_t> bytes = levels_->Read(solution);
    const wander::InputScript script = wander::InputScript::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        levels_->NameOf(solution));
    // The figure may walk on to the exit long after the script's last press.
    constexpr std::int64_t kBound = 50 * 60 * 10;
    for (std::int64_t pass = 0; pass < kBound; ++pass) {
      const wander::KeyCounts keys =
          pass < script.PassesToPlay() ? script.KeysOf(pass) : wander::KeyCounts{};
      PassInput input;
      input.up = keys.up;
      input.down = keys.down;
      input.left = keys.left;
      input.right = keys.right;
      input.giveup = keys.giveup;
      Pass(input);
      if (app_->world().gamestate == wander::kLevelDone) return;
    }
    throw std::runtime_error(solution + " does not finish its level");
  }

  void Run() {
    for (int pass = 0; pass < kAttractPasses; ++pass) Pass();
    Shot("title.png");
    PassInput play;
    play.menu.enter = 1;
    Pass(play);  // Play: the first level loads with the next pass, its solution's first
    const std::vector<std::string>& maps = app_->world().maps;
    for (std::size_t level = 0; level < 2 && level < maps.size(); ++level) {
      std::string name = maps[level].substr(maps[level].find('\\') + 1);
      name = "solutions\\" + name.substr(0, name.size() - 4) + ".solution";
      if (level > 0) {
        PassInput next;
        next.right = 1;
        Pass(next);  // on to the next level
      }
      PlaySolution(name);
    }
    PassInput on;
    on.right = 1;
    Pass(on);  // the third level's waiting screen
    for (int pass = 0; pass < 10; ++pass) Pass();
    PassInput pause;
    pause.pause = 1;
    Pass(pause);
    Shot("pause-menu.png");
    Menu(2, 1);  // Levels, in focus on the third
    Menu(-1);    // the second, with its record
    Shot("levels.png");
    Menu(0, 0, 1);  // back to the pause menu
    Menu(-1, 1);    // Options
    Shot("options.png");
  }

 private:
  std::string out_;
  int scale_;
  std::shared_ptr<const wander::FolderStore> levels_;
  wander::NullPlatform platform_;
  std::unique_ptr<wander::App> app_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: wander-screens DIR OUT_DIR [SCALE]\n");
    return 2;
  }
  try {
    Tour(argv[1], argv[2], argc == 4 ? std::stoi(argv[3]) : 3).Run();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wander-screens: %s\n", e.what());
    return 1;
  }
}
