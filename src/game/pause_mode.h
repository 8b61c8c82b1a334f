// SPDX-License-Identifier: MIT
#pragma once
// The pause: no pass of play runs, and the last frame shows dimmed with the keys that go on and
// quit. What the player presses meanwhile never reaches the game.
#include <memory>
#include <string>

#include "game/mode.h"

namespace wander {

class PauseMode : public Mode {
 public:
  // The keys the picture names, as the prompts print them.
  PauseMode(std::string go_on_key, std::string quit_key)
      : go_on_key_(std::move(go_on_key)), quit_key_(std::move(quit_key)) {}

  // The pause begins over the frame shown last.
  void Begin(const Canvas& last);
  const Canvas& Pass(const PassInput&) override { return *picture_; }

 private:
  std::string go_on_key_;
  std::string quit_key_;
  std::unique_ptr<Canvas> picture_ = std::make_unique<Canvas>();
};

}  // namespace wander
