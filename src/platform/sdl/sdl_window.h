#pragma once
// The game's window: 800x600, title "wander", a close box, showing the 200x150 canvas at 4x4
// window pixels per picture pixel with hard edges, presented without waiting for vertical blank.
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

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

  // Uploads the canvas as one texture and shows it.
  void Present(const Canvas& canvas);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint32_t texture_format_ = 0;
};

}  // namespace wander
