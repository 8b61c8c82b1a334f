// SPDX-License-Identifier: MIT
#include "game/attract.h"

#include "error.h"
#include "game/pass.h"
#include "game/play_mode.h"

namespace wander {
namespace {

// How long the end of a run (its level done) stays before the next level begins, and how long
// a run may take at most: a figure walks on to the exit long after a solution's last press.
constexpr std::int64_t kHoldPasses = 100;
constexpr std::int64_t kLongestRun = 50 * 120;

bool RunOver(const PlayMode& play) {
  const std::int32_t state = play.world().gamestate;
  return state == kLevelDone || state == kWon || state == kGameOver || play.passes() >= kLongestRun;
}

}  // namespace

Attract::Attract(std::shared_ptr<const LevelStore> levels, CellImages images, Warning warn)
    : levels_(std::move(levels)), images_(std::move(images)), warn_(std::move(warn)) {
  World list;
  LoadMaps(list, *levels_);
  for (std::size_t i = 0; i < list.maps.size(); ++i) {
    // "maps\03-tower.dat" -> "solutions\03-tower.solution"
    std::string name = list.maps[i].substr(list.maps[i].find('\\') + 1);
    name = "solutions\\" + name.substr(0, name.size() - 4) + ".solution";
    if (!levels_->Holds(name)) continue;
    try {
      const std::vector<std::uint8_t> bytes = levels_->Read(name);
      solutions_.push_back(
          {static_cast<std::int32_t>(i + 1),
           InputScript::Parse(
               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
               levels_->NameOf(name))});
    } catch (const Error& e) {
      warn_(std::string(e.what()) + "; the title does not show that level");
    }
  }
}

Attract::~Attract() = default;

std::int32_t Attract::level() const { return play_ ? play_->world().level : 0; }

void Attract::Restart() {
  play_.reset();
  current_ = 0;
}

void Attract::Start(std::size_t index) {
  current_ = index % solutions_.size();
  AppSetup setup;
  setup.levels = levels_;
  setup.images = [this] { return images_; };
  setup.level = solutions_[current_].level;
  setup.replay = solutions_[current_].script;
  setup.keep_progress = false;
  setup.end_with_replay = false;
  setup.warn = warn_;
  play_ = std::make_unique<PlayMode>(setup, nothing_kept_);
  after_end_ = 0;
}

const Canvas& Attract::Pass() {
  while (!solutions_.empty()) {
    if (!play_) Start(current_);
    if (RunOver(*play_)) {
      if (++after_end_ <= kHoldPasses) return play_->canvas();
      Start(current_ + 1);
      continue;
    }
    try {
      return play_->Pass(PassInput{});
    } catch (const Error& e) {
      // A level that cannot be loaded now is shown no more.
      warn_(std::string(e.what()) + "; the title does not show that level");
      solutions_.erase(solutions_.begin() + static_cast<std::ptrdiff_t>(current_));
      play_.reset();
      if (current_ >= solutions_.size()) current_ = 0;
    }
  }
  return blank_;
}

}  // namespace wander
