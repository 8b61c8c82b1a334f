// SPDX-License-Identifier: MIT
#pragma once
// A run shared as a link: the page plays a recording that a link carries, if it is one of this
// game's runs on these levels, and offers the player's own run so far after a finished level.
#include <cstdint>
#include <optional>
#include <string>

#include "game/input_script.h"

namespace wander {

struct LinkedRun {
  std::optional<InputScript> script;  // the run to play
  std::string note;                   // else why it is not played, for the player
};

// The run of a link's recording `text`, if it is a recording (its `levels` line says which
// levels it was made on) of the levels whose list has the key `level_key`.
LinkedRun ReadLinkedRun(const std::string& text, const std::string& level_key);

// The recording of a run so far, kept by the game in `recording` (game/recording.h), ended so
// that its replay plays `passes` passes.
std::string RunToShare(const std::string& recording, std::int64_t passes);

}  // namespace wander
