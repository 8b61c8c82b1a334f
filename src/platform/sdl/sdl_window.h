#pragma once
// The game's window: 800x600, title "wander", a close box, showing the 200x150 canvas at 4x4
// window pixels per picture pixel with hard edges, presented without waiting for vertical blank.
#include <array>
#include <cstdint>

#include "platform/canvas.h"

struct SDL_Window;
union SDL_Event;

namespace wander {

class SdlWindow {
 public:
  static constexpr int kScale = 4;
  static constexpr int kWidth = Canvas::kWidth * kScale;
  static constexpr int kHeight = Canvas::kHeight * kScale;

  // Needs a started SdlVideo; throws std::runtime_error if the window cannot be made.
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Shows the canvas, scaled up 4x. Only the rows that differ from the picture shown last go
  // to the display, unless the window lost its contents (it was uncovered, say).
  void Present(const Canvas& canvas);

 private:
  static int OnEvent(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  std::array<std::uint8_t, Canvas::kWidth * Canvas::kHeight * 4> shown_{};
  bool redraw_all_ = true;
};

}  // namespace wander
