// SPDX-License-Identifier: MIT
#pragma once
// The game's window: resizable (at least 200x150), windowed or desktop fullscreen, title
// "wander", a close box. It shows the 200x150 canvas at the largest whole factor that fits,
// centred on black, with hard pixel edges, presented without waiting for vertical blank.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/canvas_placement.h"

struct SDL_Window;
union SDL_Event;

namespace wander {

class SdlWindow {
 public:
  // Needs a started SdlVideo; opens at `scale` x 200 by `scale` x 150 window pixels, or in
  // desktop fullscreen. Throws std::runtime_error if the window cannot be made.
  SdlWindow(int scale, bool fullscreen);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Shows the canvas. Only the rows that differ from the picture shown last go to the
  // display, unless the window lost its contents or changed its size: then all of it, bars
  // included.
  void Present(const Canvas& canvas);
  // The canvas shown last, unchanged: nothing goes to the display unless the window lost its
  // contents or changed its size.
  void PresentUnchanged(const Canvas& canvas) {
    if (redraw_all_) Present(canvas);
  }

  void ToggleFullscreen();
  // Resizes the window to `scale` x 200 by `scale` x 150 (kept for when fullscreen ends).
  void SetScale(int scale);
  void SetTitle(const std::string& title);
  // The picture pixel under a point of the window (mouse coordinates), if the picture is there.
  std::optional<std::pair<int, int>> PicturePixel(int x, int y) const;
  bool fullscreen() const { return fullscreen_; }
  // The factor of the window's last size out of fullscreen, to open at next time.
  int windowed_scale() const { return windowed_scale_; }

 private:
  static int OnEvent(void* self, SDL_Event* event);
  void SizeChanged(int width, int height);

  SDL_Window* window_ = nullptr;
  std::array<std::uint8_t, Canvas::kWidth * Canvas::kHeight * 4> shown_{};
  bool redraw_all_ = true;
  CanvasPlacement placed_;
  bool fullscreen_ = false;
  bool restoring_ = false;  // left fullscreen; the window's own size is not back yet
  int windowed_scale_ = 4;
};

}  // namespace wander
