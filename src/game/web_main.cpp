// SPDX-License-Identifier: MIT
// The game in a browser tab. The page packs the game folder (gfx.png, maps/, the sounds' text
// sources) into /game; an App on the page's platform runs the very passes of the desktop game, 50 a
// second on the page's timers, with its level select, progress, settings and mute kept in
// the browser's localStorage, and gamepads. A fault (a bad picture, no levels, a refused level)
// stops the game with its message shown on the page; holding Escape ends it, as on the desktop.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "game/app.h"
#include "game/pass_schedule.h"
#include "game/shared_run.h"
#include "game/sound_sources.h"
#include "level/folder_store.h"
#include "platform/png.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_share.h"

namespace {

// What the page is told after each pass of play.
struct Watch {
  std::int64_t reported = 0;
  wander::web::PassPresses presses;
  bool offered = false;  // this finished level's run
};

// The player's run is recorded in the page's memory, for "Share this run".
constexpr const char* kRunFile = "/tmp/run.txt";
// A shared run goes on for two seconds after its level is done, to show it done.
constexpr std::int64_t kSharedAfterDone = 100;

// Plays `replay` (a link's run), else the player's keys, recorded.
std::unique_ptr<wander::App> MakeApp(wander::web::WebPlatform& platform,
                                     std::optional<wander::InputScript> replay) {
  // The packed folder is an ordinary folder to the program (emscripten's file system in memory).
  const auto levels = std::make_shared<const wander::FolderStore>("/game");
  wander::AppSetup setup;
  setup.levels = levels;
  setup.images = [levels] {
    return wander::CutGameCells(wander::DecodeGfx(levels->ReadGfx(), levels->GfxName()),
                                levels->GfxName());
  };
  setup.folder_name = "/game";
  setup.level_list_name = "/game's";
  setup.warn = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  if (replay) {
    setup.replay = std::move(replay);
    setup.replay_name = "the link's run";
  } else {
    setup.record = kRunFile;
  }
  // The page opens on the title, unless its address asks for play at once (?play) or a link's
  // run is to be shown.
  setup.title = !setup.replay && !wander::web::AddressAsksForPlay();
  setup.page = true;
  return std::make_unique<wander::App>(platform, std::move(setup));
}

}  // namespace

int main() {
  // Made once and kept for the page's lifetime: the frames come after main() has returned.
  auto* platform = new wander::web::WebPlatform();
  wander::App* app = nullptr;
  // The page ships the effects' text sources: their WAVs are made here, in memory.
  wander::SynthesizeSounds("/game/sounds",
                           [](const std::string& w) { std::fprintf(stderr, "%s\n", w.c_str()); });
  try {
    app = MakeApp(*platform, std::nullopt).release();
  } catch (const std::exception& e) {
    wander::web::ShowFault(e.what());
    return 0;
  }
  // A link's run plays in place of the player when it is a run of these levels.
  bool replaying = false;
  if (const std::optional<std::string> shared = wander::web::SharedRun()) {
    wander::LinkedRun linked = wander::ReadLinkedRun(*shared, app->play().level_key());
    if (linked.script) {
      delete app;
      try {
        app = MakeApp(*platform, std::move(linked.script)).release();
        replaying = true;
      } catch (const std::exception& e) {
        wander::web::ShowNote(std::string("This link's run cannot be played: ") + e.what() +
                              ". A new game starts instead.");
        app = MakeApp(*platform, std::nullopt).release();
      }
    } else {
      wander::web::ShowNote(linked.note);
    }
  }
  wander::web::ReportLevels(app->play().level_key());
  auto* watch = new Watch();
  app->play().set_observers(
      {}, [watch, replaying](std::int64_t pass, const wander::KeyCounts& keys,
                             const wander::World& world, const wander::Canvas&) {
        watch->presses = {keys.up, keys.down, keys.left, keys.right, keys.giveup};
        // A finished level (or the whole game won) offers the run so far as a link.
        const bool done = world.gamestate == wander::kLevelDone || world.gamestate == wander::kWon;
        if (done && !watch->offered && !replaying) {
          wander::web::OfferRun(wander::RunToShare(kRunFile, pass + 1 + kSharedAfterDone));
        }
        watch->offered = done;
      });
  auto* pacer = new wander::FramePacer(*app);
  wander::web::RunPaced([=](double now_ms) -> std::optional<double> {
    try {
      const bool going = pacer->Frame(now_ms, [=] {
        if (app->passes() == watch->reported) return;  // a paused pass
        watch->reported = app->passes();
        wander::web::ReportPass({app->passes(), watch->presses, platform->audio().sound_hash(),
                                 app->world().level, app->muted()});
      });
      if (going) return pacer->next_due_ms();
      wander::web::ShowEnded();
      return std::nullopt;
    } catch (const std::exception& e) {
      wander::web::ShowFault(e.what());
      return std::nullopt;
    }
  });
  return 0;
}
