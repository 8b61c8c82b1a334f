// SPDX-License-Identifier: MIT
#pragma once
// The desktop: SDL's window, keyboard and gamepads, sound device and clock, and the player's
// files in their XDG places.
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"

namespace wander {

class SdlVideo;
class SdlWindow;
class SdlKeys;
class ScriptedPad;
class FileWatch;

class SdlPlatform : public Platform {
 public:
  // `driver_asked`: whether the user named a video driver (SDL_VIDEODRIVER), so that an
  // off-screen one is no missing display. `test_pad` (WANDER_TEST_PAD, tests only): the
  // buttons of a virtual pad that presses them one after another. Nothing opens before Start.
  SdlPlatform(std::unique_ptr<KeyValueStore> store, bool driver_asked, std::string test_pad);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // SDL's video, the window, the keys as bound, the sound device. Throws std::runtime_error
  // when there is no display or no window.
  void Start(const PlatformStart& start) override;
  bool IsKeyName(const std::string& name) const override;
  PassInput TakeInput() override;
  void Present(const Canvas& canvas) override;
  void PresentUnchanged(const Canvas& canvas) override;
  AudioDevice& audio() override { return audio_; }
  KeyValueStore& store() override { return *store_; }
  std::uint64_t NowNs() override { return clock_.NowNs(); }
  void WaitUntilNs(std::uint64_t when) override;
  std::optional<WindowState> window() const override;
  void ToggleFullscreen() override;
  void WatchFile(const std::string& path) override;
  void SetWindowScale(int scale) override;
  void SetKeys(const std::array<std::vector<std::string>, kControlCount>& keys) override;
  void SetTitle(const std::string& title) override;

 private:
  std::unique_ptr<KeyValueStore> store_;
  bool driver_asked_;
  std::string test_pad_script_;
  std::unique_ptr<SdlVideo> video_;  // first made, last gone
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlKeys> keys_;
  std::unique_ptr<ScriptedPad> test_pad_;
  std::unique_ptr<FileWatch> watch_;
  SdlAudio audio_;
  SdlClock clock_;
};

}  // namespace wander
