// SPDX-License-Identifier: MIT
#include "game/front_door.h"

#include <algorithm>

#include "game/key_binding.h"
#include "game/options.h"
#include "render/pause_picture.h"

namespace wander {
namespace {

// The title's and the pause menu's short centred columns, and the long lists' lines.
constexpr MenuLayout kTitleLayout{50, 100, 52, 14, 4, true};
constexpr MenuLayout kPauseLayout{50, 100, 50, 14, 4, true};
constexpr MenuLayout kListLayout{8, 184, 20, 12, 8, false};

const char* OnOff(bool on) { return on ? "on" : "off"; }

// The texts below are appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal
// added to a temporary string.
std::string TwoDigits(std::int32_t n) {
  std::string text = n < 10 ? "0" : "";
  text += std::to_string(n);
  return text;
}

}  // namespace

// With 10 levels, furthest 3 gives level 4 and furthest 0 gives level 1. Furthest 10 fails the
// second test and gives level 1 again, as does a negative value, so the range check also guards
// the caller against a level past the list.
std::int32_t FrontFacts::NextToPlay() const {
  return furthest >= 0 && furthest < count() ? furthest + 1 : 1;
}

FrontDoor::FrontDoor(FrontFacts facts, Settings settings)
    : facts_(std::move(facts)), settings_(std::move(settings)) {
  // The order of these rows is what StepTitle switches on by number, and the pause rows below are
  // tied to StepPause the same way. Quit comes last so that leaving it out on a page shifts no
  // other row.
  std::vector<MenuItem> title = {{"Play"}, {"Levels"}, {"Options"}};
  if (!facts_.page) title.push_back({"Quit"});
  title_ = Menu(std::move(title), kTitleLayout);
  pause_ = Menu({{"Resume"}, {"Options"}, {"Levels"}, {"Quit to title"}}, kPauseLayout);
  ShowTitle();
}

void FrontDoor::ShowTitle() {
  screen_ = Screen::kTitle;
  title_.SetFocus(0);
}

void FrontDoor::ShowPause() {
  screen_ = Screen::kPauseMenu;
  pause_.SetFocus(0);
}

void FrontDoor::SetSettings(const Settings& settings) {
  settings_ = settings;
  // Other screens need no rebuild, since OpenOptions builds the rows from settings_ each time it
  // is entered. A rebinding under way is left waiting.
  if (screen_ == Screen::kOptions) BuildOptions();
}

// The paused picture shares the pause menu although it shows none of it.
const Menu& FrontDoor::menu() const {
  switch (screen_) {
    case Screen::kLevels: return levels_;
    case Screen::kOptions: return options_;
    case Screen::kPauseMenu:
    case Screen::kPausePicture: return pause_;
    case Screen::kTitle: break;
  }
  return title_;
}

void FrontDoor::OpenLevels(Screen from) {
  levels_from_ = from;
  std::vector<MenuItem> items;
  // Locked levels are listed too, so row n - 1 is always level n and Back sits at row count().
  // StepLevels and the drawing both count on this.
  for (std::int32_t n = 1; n <= facts_.count(); ++n) {
    items.push_back({TwoDigits(n) + " " + facts_.level_names[static_cast<std::size_t>(n - 1)], "",
                     facts_.Open(n)});
  }
  items.push_back({"Back"});
  levels_ = Menu(std::move(items), kListLayout);
  // Focus is by row, hence the minus one: with furthest 3 the list opens on row 3, which is level
  // 4. With no levels at all row 0 is Back.
  levels_.SetFocus(facts_.NextToPlay() - 1);
  screen_ = Screen::kLevels;
}

void FrontDoor::OpenOptions(Screen from) {
  options_from_ = from;
  // This list decides which options exist and in what order; BuildOptions makes one menu item for
  // each entry. A chosen row number is looked up here, so the two must stay the same length and
  // order.
  option_rows_ = {{Row::kVolume}, {Row::kMusic}};
  // The page's fullscreen is its own button's; it has no window to size.
  if (!facts_.page) option_rows_.insert(option_rows_.end(), {{Row::kFullscreen}, {Row::kScale}});
  option_rows_.push_back({Row::kFocusPause});
  // The page reads its keys by their places, as the desktop's defaults: none to rebind there.
  if (!facts_.page) {
    for (Control control : kRebindable) option_rows_.push_back({Row::kKey, control});
  }
  option_rows_.push_back({Row::kBack});
  // An empty menu drops the focus and scroll of the last visit, which BuildOptions would otherwise
  // carry over.
  options_ = Menu({}, kListLayout);
  BuildOptions();
  options_.SetFocus(0);
  rebinding_.reset();
  message_.clear();
  screen_ = Screen::kOptions;
}

// Menu items hold finished texts, so a changed setting shows by making the whole menu anew. The
// focus is read first because the assignment further down replaces the menu that holds it.
void FrontDoor::BuildOptions() {
  const int focus = options_.focus();
  std::vector<MenuItem> items;
  for (const OptionRow& row : option_rows_) {
    switch (row.row) {
      case Row::kVolume: items.push_back({"Sound volume", std::to_string(settings_.volume)}); break;
      case Row::kMusic:
        items.push_back({"Music volume", std::to_string(settings_.music_volume)});
        break;
      case Row::kFullscreen: items.push_back({"Fullscreen", OnOff(settings_.fullscreen)}); break;
      case Row::kScale: items.push_back({"Window scale", std::to_string(settings_.scale)}); break;
      case Row::kFocusPause:
        items.push_back({"Focus loss pauses", OnOff(settings_.pause_on_focus_loss)});
        break;
      case Row::kKey: {
        std::string keys;
        // A control may have several keys; they are joined by single spaces, and one without keys
        // shows an empty value.
        for (const std::string& key : settings_.KeysOf(row.control)) {
          if (!keys.empty()) keys += ' ';
          keys += render::PromptKeyName(key);
        }
        items.push_back({std::string(ControlLabel(row.control)), keys});
        break;
      }
      case Row::kBack: items.push_back({"Back"}); break;
    }
  }
  const int first = options_.first_shown();
  options_ = Menu(std::move(items), kListLayout);
  // Keep the scroll where the player left it.
  options_.SetFocus(first);
  options_.SetFocus(focus);
}

// Each screen handles its own input, and an empty command means the App has nothing to do. The
// title, the level list and the options take no notice of the pause key.
FrontCommand FrontDoor::Step(const MenuPress& press, int pauses) {
  switch (screen_) {
    case Screen::kTitle: return StepTitle(title_.Step(press));
    case Screen::kLevels: return StepLevels(levels_.Step(press));
    case Screen::kOptions: return StepOptions(press);
    case Screen::kPauseMenu:
      // The pause key hides the menu and leaves the paused picture.
      if (pauses % 2 == 1) {
        screen_ = Screen::kPausePicture;
        return {};
      }
      return StepPause(pause_.Step(press));
    case Screen::kPausePicture:
      if (pauses % 2 == 1) return {FrontCommand::kResume};
      return {};
  }
  return {};
}

// Row numbers follow the constructor's title list. The default case is row 3, Quit, which a page
// does not have.
FrontCommand FrontDoor::StepTitle(MenuResult result) {
  if (result.action == MenuAction::kBack) {
    // Back from the title goes nowhere; it brings Quit in reach.
    title_.SetFocus(static_cast<int>(title_.items().size()) - 1);
    return {};
  }
  if (result.action != MenuAction::kChoose) return {};
  switch (result.item) {
    case 0: return {FrontCommand::kPlay, facts_.NextToPlay()};
    case 1: OpenLevels(Screen::kTitle); return {};
    case 2: OpenOptions(Screen::kTitle); return {};
    default: return {FrontCommand::kQuit};
  }
}

FrontCommand FrontDoor::StepLevels(MenuResult result) {
  // The levels take rows 0 to count() - 1, so count() itself is the Back row.
  const int back = facts_.count();
  if (result.action == MenuAction::kBack ||
      (result.action == MenuAction::kChoose && result.item == back)) {
    return Back(levels_from_);
  }
  // The lock is tested here as well as in the list: row 4 asks for level 5, which yields a command
  // when furthest is at least 4.
  if (result.action == MenuAction::kChoose && facts_.Open(result.item + 1)) {
    return {FrontCommand::kPlay, result.item + 1};
  }
  return {};
}

FrontCommand FrontDoor::StepOptions(const MenuPress& press) {
  // While a key is awaited the menu is not stepped, so arrows and Enter can be bound without
  // moving the focus or changing a row.
  if (rebinding_) {
    // Waiting for the new key: Escape (or a pad's back) cancels, any other key is tried.
    if (press.key == "Escape" || (press.key.empty() && press.back > 0)) {
      rebinding_.reset();
      message_.clear();
      return {};
    }
    if (press.key.empty()) return {};
    // An owner returned means a refusal: rebinding_ stays set, so the message shows and the next
    // key is tried for the same control.
    if (const auto owner = Rebind(settings_, *rebinding_, press.key)) {
      message_ =
          render::PromptKeyName(press.key) + " is taken by " + std::string(ControlLabel(*owner));
      return {};
    }
    rebinding_.reset();
    message_.clear();
    BuildOptions();
    return {FrontCommand::kSettings};
  }
  const MenuResult result = options_.Step(press);
  if (result.action == MenuAction::kNone) return {};
  if (result.action == MenuAction::kBack) return Back(options_from_);
  const OptionRow& row = option_rows_[static_cast<std::size_t>(result.item)];
  // Kept for left and right; Enter is turned into 0 in the last line, where ChangeOption takes it
  // as a wrapping step.
  const int step = result.action == MenuAction::kLess ? -1 : 1;
  if (result.action == MenuAction::kChoose && row.row == Row::kBack) return Back(options_from_);
  // Left and right do nothing on a key row; Enter starts the wait, and the key itself is read in a
  // later pass.
  if (row.row == Row::kKey) {
    if (result.action != MenuAction::kChoose) return {};
    rebinding_ = row.control;
    message_ = "press the key for " + std::string(ControlLabel(row.control));
    return {};
  }
  return ChangeOption(row, result.action == MenuAction::kChoose ? 0 : step);
}

// `step` -1 or +1 (left, right), 0 for Enter: a step up that wraps around.
FrontCommand FrontDoor::ChangeOption(const OptionRow& row, int step) {
  // With steps of 10 up to 100, a value of 95 goes to 100 on right, to 85 on left, and to 0 on
  // Enter because 105 passes the top. Left and right stop at the ends.
  const auto stepped = [&](int value, int by, int low, int high) {
    if (step == 0) return value + by > high ? low : value + by;
    return std::clamp(value + step * by, low, high);
  };
  // Compared after the switch, so a press that changes nothing, such as right at volume 100 or
  // left on Back, sends no kSettings.
  const Settings before = settings_;
  switch (row.row) {
    case Row::kVolume: settings_.volume = stepped(settings_.volume, 10, 0, 100); break;
    case Row::kMusic: settings_.music_volume = stepped(settings_.music_volume, 10, 0, 100); break;
    // A switch flips whatever the step, so left, right and Enter all do the same.
    case Row::kFullscreen: settings_.fullscreen = !settings_.fullscreen; break;
    case Row::kScale: settings_.scale = stepped(settings_.scale, 1, 1, kMaxScale); break;
    case Row::kFocusPause: settings_.pause_on_focus_loss = !settings_.pause_on_focus_loss; break;
    case Row::kKey:
    case Row::kBack: break;
  }
  if (settings_ == before) return {};
  BuildOptions();
  return {FrontCommand::kSettings};
}

// Row numbers follow the constructor's pause list; the default case is row 3, Quit to title.
FrontCommand FrontDoor::StepPause(MenuResult result) {
  if (result.action == MenuAction::kBack) return {FrontCommand::kResume};
  if (result.action != MenuAction::kChoose) return {};
  switch (result.item) {
    case 0: return {FrontCommand::kResume};
    case 1: OpenOptions(Screen::kPauseMenu); return {};
    case 2: OpenLevels(Screen::kPauseMenu); return {};
    default: return {FrontCommand::kToTitle};
  }
}

// The menu returned to keeps its focus, unlike ShowTitle and ShowPause, which set it to the first
// row. The wait for a key and its message are dropped together, so neither turns up at the next
// visit.
FrontCommand FrontDoor::Back(Screen to) {
  screen_ = to;
  rebinding_.reset();
  message_.clear();
  return {};
}

}  // namespace wander
