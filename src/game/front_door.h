// SPDX-License-Identifier: MIT
#pragma once
// The screens around play: the title, the level list, the options and the pause menu. They
// run while no pass of play runs, read a pass's menu presses and say what the App is to do
// (play a level, go on, go to the title, quit, take changed settings). What they show is drawn
// over a picture the App hands them: the attract mode's frame behind the title, the frozen
// frame of play behind the pause menu.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/menu.h"
#include "game/records.h"
#include "game/settings.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/controls.h"

namespace wander {

enum class Screen { kTitle, kLevels, kOptions, kPauseMenu, kPausePicture };

// What the screens show of the game folder and the player, kept up to date by the App.
struct FrontFacts {
  std::vector<std::string> level_names;         // in the order of play
  std::int32_t furthest = 0;                    // the furthest level done
  std::map<std::int32_t, LevelRecord> records;  // by level number
  // The game runs in a page: no Quit, no fullscreen or window scale (the page's own), no keys
  // to bind (the page reads its keys by their places).
  bool page = false;
  bool pad_last = false;  // the device last used was a pad: the texts name its buttons

  std::int32_t count() const { return static_cast<std::int32_t>(level_names.size()); }
  // A level may be chosen when the one before it was done.
  bool Open(std::int32_t level) const { return level >= 1 && level <= furthest + 1; }
  // Play's level: the next one not yet done, or level 1 when all are.
  std::int32_t NextToPlay() const;
};

struct FrontCommand {
  enum Kind { kNone, kPlay, kResume, kToTitle, kQuit, kSettings } kind = kNone;
  std::int32_t level = 0;  // kPlay's
};

class FrontDoor {
 public:
  FrontDoor(FrontFacts facts, Settings settings);

  // The title, with Play in focus; and the pause menu, with Resume in focus.
  void ShowTitle();
  void ShowPause();
  Screen screen() const { return screen_; }

  // One pass: `press` from the menu keys and the pointer, `pauses` the presses of the pause
  // key (which hides the pause menu and goes on from the paused picture).
  FrontCommand Step(const MenuPress& press, int pauses);

  // Draws the screen over `behind` (which it dims); `tick` animates the focus mark.
  void Draw(Canvas& canvas, const Canvas& behind, const CellImages& images,
            std::int32_t tick) const;

  // The settings as the options left them (kSettings says they changed).
  const Settings& settings() const { return settings_; }
  // Settings changed elsewhere (F11, M): the options show them.
  void SetSettings(const Settings& settings);
  FrontFacts& facts() { return facts_; }
  const FrontFacts& facts_view() const { return facts_; }
  // The menu on the screen, for tests and the drawing.
  const Menu& menu() const;
  // The options' message line: a rebinding's prompt or a refusal; empty when none.
  const std::string& message() const { return message_; }

 private:
  // The options' rows, each one setting or one control's key.
  enum class Row { kVolume, kMusic, kFullscreen, kScale, kFocusPause, kKey, kBack };
  struct OptionRow {
    Row row;
    Control control = Control::Left;
  };

  void OpenLevels(Screen from);
  void OpenOptions(Screen from);
  void BuildOptions();
  FrontCommand StepTitle(MenuResult result);
  FrontCommand StepLevels(MenuResult result);
  FrontCommand StepOptions(const MenuPress& press);
  FrontCommand StepPause(MenuResult result);
  FrontCommand ChangeOption(const OptionRow& row, int step);
  FrontCommand Back(Screen to);

  FrontFacts facts_;
  Settings settings_;
  Screen screen_ = Screen::kTitle;
  Screen levels_from_ = Screen::kTitle;   // where the level list goes back to
  Screen options_from_ = Screen::kTitle;  // and the options
  Menu title_, levels_, options_, pause_;
  std::vector<OptionRow> option_rows_;
  std::optional<Control> rebinding_;  // waiting for the new key of this control
  std::string message_;
};

}  // namespace wander
