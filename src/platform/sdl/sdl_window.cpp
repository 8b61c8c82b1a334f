#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace wander {
namespace {

// Writes picture rows [top, bottom) 4x into a 32-bit surface of any channel order: each picture
// row becomes one window row, copied to the three rows below it. SDL's general stretch blit
// costs several times more for the same nearest-pixel result.
void Scale32(const Canvas& canvas, SDL_Surface* surface, int top, int bottom) {
  const SDL_PixelFormat* f = surface->format;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t row_bytes = static_cast<std::size_t>(SdlWindow::kWidth) * 4;
  for (int y = top; y < bottom; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) *
                                                            SdlWindow::kScale * surface->pitch);
    const std::uint8_t* in = canvas.pixels() + static_cast<std::size_t>(y) * Canvas::kWidth * 4;
    for (int x = 0; x < Canvas::kWidth; ++x, in += 4) {
      const std::uint32_t pixel = (std::uint32_t{in[0]} << f->Rshift) |
                                  (std::uint32_t{in[1]} << f->Gshift) |
                                  (std::uint32_t{in[2]} << f->Bshift) | f->Amask;
      for (int k = 0; k < SdlWindow::kScale; ++k) *out++ = pixel;
    }
    const std::uint8_t* first =
        base + static_cast<std::size_t>(y) * SdlWindow::kScale * surface->pitch;
    for (int k = 1; k < SdlWindow::kScale; ++k) {
      std::memcpy(base + (static_cast<std::size_t>(y) * SdlWindow::kScale + k) * surface->pitch,
                  first, row_bytes);
    }
  }
}

// Any other window format: SDL converts and stretches (nearest pixel) on its own.
void ScaleOther(const Canvas& canvas, SDL_Surface* surface) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(canvas.pixels()), Canvas::kWidth, Canvas::kHeight, 32,
      Canvas::kWidth * 4, SDL_PIXELFORMAT_RGBA32);
  if (picture == nullptr) return;
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(picture, nullptr, surface, nullptr);
  SDL_FreeSurface(picture);
}

bool Is32BitTrueColour(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
         f->palette == nullptr;
}

}  // namespace

SdlWindow::SdlWindow() {
  window_ = SDL_CreateWindow("wander", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                             kHeight, SDL_WINDOW_SHOWN);
  if (window_ == nullptr) {
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w < kWidth || surface->h < kHeight) {
    const std::string why = surface == nullptr ? SDL_GetError() : "the window is too small";
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot draw into the window: " + why);
  }
  SDL_AddEventWatch(&SdlWindow::OnEvent, this);
}

SdlWindow::~SdlWindow() {
  SDL_DelEventWatch(&SdlWindow::OnEvent, this);
  SDL_DestroyWindow(window_);
}

int SdlWindow::OnEvent(void* self, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: static_cast<SdlWindow*>(self)->redraw_all_ = true; break;
      default: break;
    }
  }
  return 0;
}

void SdlWindow::Present(const Canvas& canvas) {
  // The window's own framebuffer: on X11 a shared-memory image that the server copies at once,
  // with no wait for vertical blank.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w < kWidth || surface->h < kHeight) return;
  if (!Is32BitTrueColour(surface->format)) {
    ScaleOther(canvas, surface);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  // Bands of changed rows; most passes change a few figure-sized strips, some nothing at all.
  constexpr std::size_t kRowBytes = Canvas::kWidth * 4;
  std::array<SDL_Rect, Canvas::kHeight> bands;
  int count = 0;
  for (int y = 0; y < Canvas::kHeight;) {
    auto changed = [&](int row) {
      const std::size_t at = static_cast<std::size_t>(row) * kRowBytes;
      return redraw_all_ || std::memcmp(canvas.pixels() + at, shown_.data() + at, kRowBytes) != 0;
    };
    if (!changed(y)) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < Canvas::kHeight && changed(y)) ++y;
    Scale32(canvas, surface, top, y);
    bands[static_cast<std::size_t>(count++)] =
        SDL_Rect{0, top * kScale, kWidth, (y - top) * kScale};
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (count > 0) {
    std::memcpy(shown_.data(), canvas.pixels(), shown_.size());
    SDL_UpdateWindowSurfaceRects(window_, bands.data(), count);
  }
  redraw_all_ = false;
}

}  // namespace wander
