#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace wander {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("cannot open the window: " + what + " (" + SDL_GetError() + ")");
}

}  // namespace

SdlWindow::SdlWindow() {
  window_ = SDL_CreateWindow("wander", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                             kHeight, SDL_WINDOW_SHOWN);
  if (window_ == nullptr) Fail("no window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);  // no vsync: the tick timer sets the pace
  if (renderer_ == nullptr) {
    SDL_DestroyWindow(window_);
    Fail("no renderer");
  }
  // The texture takes the window's own pixel format, so that the 4x stretch is a plain copy of
  // pixels rather than a per-pixel format conversion of the whole window.
  texture_format_ = SDL_GetWindowPixelFormat(window_);
  if (texture_format_ == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_ALPHA(texture_format_) ||
      SDL_BYTESPERPIXEL(texture_format_) != 4) {
    texture_format_ = SDL_PIXELFORMAT_RGB888;
  }
  texture_ = SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING,
                               Canvas::kWidth, Canvas::kHeight);
  if (texture_ == nullptr) {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    Fail("no texture");
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::Present(const Canvas& canvas) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    SDL_ConvertPixels(Canvas::kWidth, Canvas::kHeight, SDL_PIXELFORMAT_RGBA32, canvas.pixels(),
                      Canvas::kWidth * 4, texture_format_, pixels, pitch);
    SDL_UnlockTexture(texture_);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace wander
