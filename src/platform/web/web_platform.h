// SPDX-License-Identifier: MIT
#pragma once
// The page: its keyboard and gamepads, its <canvas>, its audio, its clock, and localStorage for
// the player's files. The page's timers drive the passes (web_page.h's RunPaced).
#include "platform/platform.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_pads.h"
#include "platform/web/web_page.h"
#include "platform/web/web_pointer.h"
#include "platform/web/web_storage.h"

namespace wander::web {

class WebPlatform : public Platform {
 public:
  PassInput TakeInput() override;
  void Present(const Canvas& canvas) override { screen_.Present(canvas); }
  // The page's canvas keeps what it was given: nothing to compare, nothing to put.
  void PresentUnchanged(const Canvas&) override {}
  Audio& audio() override { return audio_; }
  KeyValueStore& store() override { return storage_; }
  std::uint64_t NowNs() override;
  // The page never blocks: its frames come when they are due.
  void WaitUntilNs(std::uint64_t) override {}
  // The mouse or a finger on the picture, for the menus.
  WebPointer& pointer() { return pointer_; }

 private:
  WebKeys keys_;
  WebPads pads_;
  Screen screen_;
  Audio audio_;
  LocalStorage storage_;
  WebPointer pointer_;
};

}  // namespace wander::web
