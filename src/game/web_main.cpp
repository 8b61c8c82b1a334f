// SPDX-License-Identifier: MIT
// The game in a browser tab. The page packs the game folder (gfx.png, maps/, sounds/) into
// /game; the passes are the very ones the desktop game runs, 50 a second on the page's
// animation frames, with the same sounds (M mutes).
// A fault (a bad picture, no levels, a refused level) stops the game with its message shown on
// the page; holding Escape ends it, as on the desktop.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "error.h"
#include "game/pass.h"
#include "game/pass_events.h"
#include "game/sound_bank.h"
#include "level/folder_store.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/frame_schedule.h"
#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/png.h"
#include "platform/wav.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_page.h"
#include "render/pause_picture.h"
#include "world.h"

namespace {

constexpr double kPassMs = 20.0;
// Passes one late frame may run; a longer gap (a hidden tab) is dropped, not made up.
constexpr int kMaxCatchUp = 4;
constexpr std::size_t kFramesPerPass = wander::Mixer::kRate / 50;  // 20 ms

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
    // As on the desktop: a missing sound is silence for its event, a bad one a warning too.
    sounds_ = wander::LoadSoundBank("sounds", [&](const std::string& stored) {
      std::vector<std::uint8_t> bytes;
      try {
        bytes = store_.Read(stored);
      } catch (const wander::Error&) {
        return wander::Clip{};
      }
      try {
        return wander::ParseWav(bytes, store_.NameOf(stored));
      } catch (const wander::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return wander::Clip{};
      }
    });
  }

  // One animation frame: the passes due, then the picture. False once the game has stopped.
  bool Frame(double now_ms) {
    const int due = schedule_.PassesDue(now_ms);
    for (int i = 0; i < due; ++i) {
      if (keys_.KeyHeld(wander::Key::Escape)) {
        wander::web::ShowEnded();
        return false;
      }
      if (Paused()) continue;
      PassKeys pass_keys(keys_);
      sound_watch_.PassStarts(world_);
      try {
        wander::RunPass(world_, store_, pass_keys, canvas_, images_,
                        [&](const wander::World& w) { sound_watch_.BeforeUpdate(w); });
      } catch (const std::exception& e) {
        wander::web::ShowFault(e.what());
        return false;
      }
      Sound();
      ++passes_;
      wander::web::ReportPass(
          passes_,
          {pass_keys.up, pass_keys.down, pass_keys.left, pass_keys.right, pass_keys.giveup},
          sound_hash_);
    }
    if (due > 0) screen_.Present(paused_ ? paused_picture_ : canvas_);
    return true;
  }

 private:
  // P pauses and goes on, and leaving the page pauses, as on the desktop. Nothing pressed
  // during a pause reaches the game: it goes on exactly where it stopped. True while paused.
  bool Paused() {
    const bool was_paused = paused_;
    if (keys_.TakePausePresses() % 2 == 1) paused_ = !paused_;
    if (keys_.TakeFocusLost()) paused_ = true;
    if (paused_ || was_paused) keys_.DropPresses();
    if (!paused_) return false;
    if (!was_paused) {
      paused_picture_ = canvas_;
      wander::render::DrawPaused(paused_picture_, "P", "ESC");
    }
    // M still mutes while paused, and the sounds under way play out.
    if (keys_.KeyPressCount(wander::Key::Mute) % 2 == 1) mixer_.SetMuted(!mixer_.muted());
    mixer_.Mix(frames_);
    audio_.Queue(frames_);
    return true;
  }

  // The pass's sounds and its 20 ms of frames, as wander-sim --audio renders them.
  void Sound() {
    if (keys_.KeyPressCount(wander::Key::Mute) % 2 == 1) mixer_.SetMuted(!mixer_.muted());
    wander::PlayPassEvents(sound_watch_.PassEnded(world_), sounds_, mixer_);
    mixer_.Mix(frames_);
    for (const std::int16_t sample : frames_) {
      const auto bits = static_cast<std::uint16_t>(sample);
      sound_hash_ = (sound_hash_ ^ (bits & 0xffu)) * 16777619u;
      sound_hash_ = (sound_hash_ ^ (bits >> 8)) * 16777619u;
    }
    audio_.Queue(frames_);
  }

  wander::FolderStore store_;
  wander::CellImages images_;
  wander::World world_;
  wander::Canvas canvas_;
  wander::Canvas paused_picture_;
  bool paused_ = false;
  wander::WebKeys keys_;
  wander::web::Screen screen_;
  wander::FrameSchedule schedule_{kPassMs, kMaxCatchUp};
  wander::Mixer mixer_;
  wander::SoundBank sounds_;
  wander::PassWatch sound_watch_;
  wander::web::Audio audio_;
  std::vector<std::int16_t> frames_ = std::vector<std::int16_t>(kFramesPerPass);
  std::uint32_t sound_hash_ = 2166136261u;  // FNV-1a's start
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
