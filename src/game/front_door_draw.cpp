// SPDX-License-Identifier: MIT
// What each screen around play looks like: drawn over the dimmed picture behind it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/front_door.h"
#include "game/menu_draw.h"
#include "game/title_logo.h"
#include "render/pause_picture.h"

namespace wander {
namespace {

// Tops of the two text lines at the foot of the screens: the upper one tells of the focused row or
// the controls, the lower one names the keys.
constexpr int kFooterTop = 120;
constexpr int kFooterBottom = 134;
constexpr std::int32_t kFlagCell = 142;      // the grey checkpoint flag: not done yet
constexpr std::int32_t kDoneFlagCell = 143;  // the green one: done

// Just the first of a control's keys is named, to keep the line short; an unbound control shows
// "-", as front() on an empty list would be undefined.
std::string FirstKey(const Settings& settings, Control control) {
  const auto& keys = settings.KeysOf(control);
  return keys.empty() ? "-" : render::PromptKeyName(keys.front());
}

// The pad's fixed buttons, or the keys as bound.
std::string PauseName(const FrontFacts& facts, const Settings& settings) {
  return facts.pad_last ? "START" : FirstKey(settings, Control::Pause);
}
// Not looked up in the settings, unlike the pause key: the keyboard name is the same whatever is
// bound.
std::string QuitName(const FrontFacts& facts) { return facts.pad_last ? "BACK" : "Escape"; }

// The pad line is fixed text, while the keyboard line follows the player's bindings and changes as
// soon as they do.
void DrawControls(Canvas& canvas, const FrontFacts& facts, const Settings& settings) {
  if (facts.pad_last) {
    DrawCentred(canvas, "D-PAD A B play", kFooterTop);
  } else {
    DrawCentred(canvas,
                FirstKey(settings, Control::Left) + " " + FirstKey(settings, Control::Right) + " " +
                    FirstKey(settings, Control::Up) + " " + FirstKey(settings, Control::Down) +
                    " play",
                kFooterTop);
  }
  DrawCentred(canvas, PauseName(facts, settings) + " pauses  " + QuitName(facts) + " quits",
              kFooterBottom);
}

// The view is made a std::string first, since a literal and a string_view cannot be joined with +.
void DrawHint(Canvas& canvas, const FrontFacts& facts, std::string_view choose) {
  const std::string text = facts.pad_last ? "A " + std::string(choose) + "  B back"
                                          : "ENTER " + std::string(choose) + "  ESC back";
  DrawCentred(canvas, text, kFooterBottom, Ink::kGreyed);
}

}  // namespace

void FrontDoor::Draw(Canvas& canvas, const Canvas& behind, const CellImages& images,
                     std::int32_t tick) const {
  // Copies the whole picture, so the dimming below works on the canvas and leaves the caller's
  // frame as it was for the next pass.
  canvas = behind;
  // Handled before the dimming and the menus, because DrawPaused makes this picture by itself.
  if (screen_ == Screen::kPausePicture) {
    render::DrawPaused(canvas, PauseName(facts_, settings_), QuitName(facts_));
    return;
  }
  // Darker than the paused picture: the menus' lines stand over any scene.
  std::uint8_t* px = canvas.pixels();
  // Four bytes a pixel: the first three are cut to a quarter, 200 becoming 50 and 255 becoming 63,
  // and the fourth is kept. The cast comes first so the product is reckoned in size_t.
  for (std::size_t i = 0; i < static_cast<std::size_t>(Canvas::kWidth) * Canvas::kHeight * 4; ++i) {
    if (i % 4 != 3) px[i] = static_cast<std::uint8_t>(px[i] / 4);
  }
  // Cells drawn from here on are placed in canvas positions, whatever origin was set before.
  canvas.SetDrawOrigin(0.0f, 0.0f);
  switch (screen_) {
    case Screen::kTitle:
      DrawTitleLogo(canvas, (Canvas::kWidth - kLogoWidth) / 2, 12);
      DrawMenu(canvas, title_, images, tick);
      DrawControls(canvas, facts_, settings_);
      break;
    case Screen::kLevels: {
      DrawCentred(canvas, "LEVELS", 2, Ink::kHeading);
      DrawMenu(canvas, levels_, images, tick, true);
      for (std::int32_t n = 1; n <= facts_.count(); ++n) {
        const auto top = levels_.LineTop(n - 1);
        // A row scrolled out of the list has no top, so its mark is skipped along with it.
        if (!top) continue;
        const int x = levels_.layout().left + 10;
        // With furthest 3, levels 1 to 3 get the green flag, level 4 the grey one and level 5
        // onwards a padlock.
        if (!facts_.Open(n)) {
          DrawPadlock(canvas, x, *top + 2);
        } else {
          canvas.DrawCell(images.tiles, static_cast<float>(x), static_cast<float>(*top + 2),
                          n <= facts_.furthest ? kDoneFlagCell : kFlagCell);
        }
      }
      const std::int32_t focused = levels_.focus() + 1;
      // On the Back row focused is count() + 1, so no level's line is drawn.
      if (focused <= facts_.count()) {
        const auto record = facts_.records.find(focused);
        // The order of these tests matters: a lock wins over any record, a finished record gives
        // its figures, and "done" is left for levels within furthest that have no finished record.
        if (!facts_.Open(focused)) {
          DrawCentred(canvas, "locked", kFooterTop, Ink::kGreyed);
        } else if (record != facts_.records.end() && record->second.finished()) {
          DrawCentred(
              canvas,
              std::to_string(record->second.coins) + " coins  " + RecordTime(record->second.passes),
              kFooterTop, Ink::kFocus);
        } else if (focused <= facts_.furthest) {
          DrawCentred(canvas, "done", kFooterTop);
        } else {
          DrawCentred(canvas, "not done yet", kFooterTop, Ink::kGreyed);
        }
      }
      DrawHint(canvas, facts_, "plays");
      break;
    }
    case Screen::kOptions:
      DrawCentred(canvas, "OPTIONS", 2, Ink::kHeading);
      DrawMenu(canvas, options_, images, tick);
      // The message is set exactly while a key is awaited, so it also tells that Escape now
      // cancels instead of going back.
      if (!message_.empty()) {
        DrawCentred(canvas, message_, kFooterTop, Ink::kFocus);
        DrawCentred(canvas, "ESC cancels", kFooterBottom, Ink::kGreyed);
      } else {
        DrawHint(canvas, facts_, "changes");
      }
      break;
    case Screen::kPauseMenu:
      DrawCentred(canvas, "PAUSED", 30, Ink::kHeading);
      DrawMenu(canvas, pause_, images, tick);
      DrawCentred(canvas, PauseName(facts_, settings_) + " hides the menu", kFooterBottom,
                  Ink::kGreyed);
      break;
    // Drawn and returned from above; named here so that the switch covers every screen.
    case Screen::kPausePicture: break;
  }
  // Leaves white as the draw colour, so what is drawn next on this canvas is not tinted by the
  // menus.
  canvas.SetDrawColor(255, 255, 255);
}

}  // namespace wander
