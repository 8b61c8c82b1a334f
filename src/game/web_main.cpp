// The game in a browser tab. The page packs the game folder (gfx.png, maps/) into /game; the
// passes are the very ones the desktop game runs, 50 a second on the page's animation frames.
// A fault (a bad picture, no levels, a refused level) stops the game with its message shown on
// the page; holding Escape ends it, as on the desktop.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "game/pass.h"
#include "level/folder_store.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/frame_schedule.h"
#include "platform/input.h"
#include "platform/png.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_page.h"
#include "world.h"

namespace {

constexpr double kPassMs = 20.0;
// Passes one late frame may run; a longer gap (a hidden tab) is dropped, not made up.
constexpr int kMaxCatchUp = 4;

// The keyboard as one pass reads it, remembering what that pass took.
class PassKeys : public wander::KeyInput {
 public:
  explicit PassKeys(wander::KeyInput& keys) : keys_(keys) {}
  int KeyPressCount(wander::Key key) override {
    const int count = keys_.KeyPressCount(key);
    if (key == wander::Key::Up) up = count;
    if (key == wander::Key::Down) down = count;
    if (key == wander::Key::Left) left = count;
    if (key == wander::Key::Right) right = count;
    if (key == wander::Key::GiveUp) giveup = count;
    return count;
  }
  bool KeyHeld(wander::Key key) override { return keys_.KeyHeld(key); }
  bool CloseRequested() override { return keys_.CloseRequested(); }
  int up = 0, down = 0, left = 0, right = 0, giveup = 0;

 private:
  wander::KeyInput& keys_;
};

class WebGame {
 public:
  // The packed folder is an ordinary folder to the program (emscripten's file system in memory).
  explicit WebGame(std::string game_dir)
      : store_(std::move(game_dir)),
        images_(wander::CutGameCells(wander::DecodePng(store_.ReadGfx(), store_.GfxName()),
                                     store_.GfxName())) {
    wander::LoadMaps(world_, store_);
    world_.gamestate = wander::kNewGame;
  }

  // One animation frame: the passes due, then the picture. False once the game has stopped.
  bool Frame(double now_ms) {
    const int due = schedule_.PassesDue(now_ms);
    for (int i = 0; i < due; ++i) {
      if (keys_.KeyHeld(wander::Key::Escape)) {
        wander::web::ShowEnded();
        return false;
      }
      PassKeys pass_keys(keys_);
      try {
        wander::RunPass(world_, store_, pass_keys, canvas_, images_);
      } catch (const std::exception& e) {
        wander::web::ShowFault(e.what());
        return false;
      }
      ++passes_;
      wander::web::ReportPass(passes_, {pass_keys.up, pass_keys.down, pass_keys.left,
                                        pass_keys.right, pass_keys.giveup});
    }
    if (due > 0) screen_.Present(canvas_);
    return true;
  }

 private:
  wander::FolderStore store_;
  wander::CellImages images_;
  wander::World world_;
  wander::Canvas canvas_;
  wander::WebKeys keys_;
  wander::web::Screen screen_;
  wander::FrameSchedule schedule_{kPassMs, kMaxCatchUp};
  std::int64_t passes_ = 0;
};

}  // namespace

int main() {
  std::shared_ptr<WebGame> game;
  try {
    game = std::make_shared<WebGame>("/game");
  } catch (const std::exception& e) {
    wander::web::ShowFault(e.what());
    return 0;
  }
  wander::web::RunFrames([game](double now_ms) { return game->Frame(now_ms); });
  return 0;
}
