// SPDX-License-Identifier: MIT
#include "game/shared_run.h"

#include <vector>

#include "error.h"
#include "platform/files.h"

namespace wander {
namespace {

// Decides whether a link's recording can be played here, and closes a run's recording so that it
// can be shared. ReadLinkedRun fills either the script or the note, with parse errors turned into
// a note too.
constexpr const char* kLinkName = "the link's run";
constexpr const char* kNewGame = " A new game starts instead.";

}  // namespace

LinkedRun ReadLinkedRun(const std::string& text, const std::string& level_key) {
  LinkedRun linked;
  try {
    InputScript script = InputScript::Parse(text, kLinkName);
    // Tested before the comparison, so that a recording without a key is turned down even if
    // `level_key` is empty.
    if (script.level_key().empty()) {
      linked.note = std::string(
                        "This link's run is not a recording of this game: it does not say "
                        "which levels it was made on.") +
                    kNewGame;
    } else if (script.level_key() != level_key) {
      linked.note =
          std::string("This link's run was recorded on other levels than this page's.") + kNewGame;
    } else {
      linked.script = std::move(script);
    }
  } catch (const Error& e) {
    linked.note = std::string("This link's run cannot be read: ") + e.what() + "." + kNewGame;
  }
  return linked;
}

std::string RunToShare(const std::string& recording, std::int64_t passes) {
  const std::vector<std::uint8_t> bytes = ReadFile(recording);
  std::string text(bytes.begin(), bytes.end());
  // Without this, "end" would be glued to an unfinished last line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + "end " + std::to_string(passes) + "\n";
}

}  // namespace wander
