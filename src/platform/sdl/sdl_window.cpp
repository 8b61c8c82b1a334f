// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace wander {
namespace {

// The part of the canvas that a surface shows at a placement: all of it, except in a window
// too small for it at 1x.
struct Visible {
  int columns, rows;
};
Visible VisiblePart(const SDL_Surface* surface, const CanvasPlacement& at) {
  return {std::clamp((surface->w - at.x) / at.factor, 0, Canvas::kWidth),
          std::clamp((surface->h - at.y) / at.factor, 0, Canvas::kHeight)};
}

// Writes picture rows [top, bottom) into a 32-bit surface of any channel order at a whole
// factor: each picture row becomes one window row, copied to the rows below it. SDL's general
// stretch blit costs several times more for the same nearest-pixel result.
void Scale32(const Canvas& canvas, SDL_Surface* surface, const CanvasPlacement& at, int top,
             int bottom) {
  const SDL_PixelFormat* f = surface->format;
  const Visible visible = VisiblePart(surface, at);
  bottom = std::min(bottom, visible.rows);
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t row_bytes = static_cast<std::size_t>(visible.columns) * at.factor * 4;
  auto window_row = [&](int y) {
    return base + static_cast<std::size_t>(y) * surface->pitch + static_cast<std::size_t>(at.x) * 4;
  };
  for (int y = top; y < bottom; ++y) {
    std::uint8_t* first = window_row(at.y + y * at.factor);
    auto* out = reinterpret_cast<std::uint32_t*>(first);
    const std::uint8_t* in = canvas.pixels() + static_cast<std::size_t>(y) * Canvas::kWidth * 4;
    for (int x = 0; x < visible.columns; ++x, in += 4) {
      const std::uint32_t pixel = (std::uint32_t{in[0]} << f->Rshift) |
                                  (std::uint32_t{in[1]} << f->Gshift) |
                                  (std::uint32_t{in[2]} << f->Bshift) | f->Amask;
      for (int k = 0; k < at.factor; ++k) *out++ = pixel;
    }
    for (int k = 1; k < at.factor; ++k) {
      std::memcpy(window_row(at.y + y * at.factor + k), first, row_bytes);
    }
  }
}

// Any other window format: SDL converts and stretches (nearest pixel) on its own.
void ScaleOther(const Canvas& canvas, SDL_Surface* surface, const CanvasPlacement& at) {
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(canvas.pixels()), Canvas::kWidth, Canvas::kHeight, 32,
      Canvas::kWidth * 4, SDL_PIXELFORMAT_RGBA32);
  if (picture == nullptr) return;
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_Rect where{at.x, at.y, Canvas::kWidth * at.factor, Canvas::kHeight * at.factor};
  SDL_BlitScaled(picture, nullptr, surface, &where);
  SDL_FreeSurface(picture);
}

bool Is32BitTrueColour(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
         f->palette == nullptr;
}

}  // namespace

SdlWindow::SdlWindow(int scale, bool fullscreen) : windowed_scale_(std::max(scale, 1)) {
  // High-DPI back ends give a drawable of more pixels than the window's size; the picture is
  // placed in the surface's own pixels, so it stays sharp there too.
  const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ =
      SDL_CreateWindow("wander", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Canvas::kWidth * windowed_scale_, Canvas::kHeight * windowed_scale_, flags);
  if (window_ == nullptr) {
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window_, Canvas::kWidth, Canvas::kHeight);
  if (SDL_GetWindowSurface(window_) == nullptr) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot draw into the window: " + why);
  }
  SDL_AddEventWatch(&SdlWindow::OnEvent, this);
  if (fullscreen) ToggleFullscreen();
}

SdlWindow::~SdlWindow() {
  SDL_DelEventWatch(&SdlWindow::OnEvent, this);
  SDL_DestroyWindow(window_);
}

int SdlWindow::OnEvent(void* self, SDL_Event* event) {
  auto* window = static_cast<SdlWindow*>(self);
  if (event->type == SDL_WINDOWEVENT &&
      event->window.windowID == SDL_GetWindowID(window->window_)) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window->SizeChanged(event->window.data1, event->window.data2);
        window->redraw_all_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED: window->redraw_all_ = true; break;
      default: break;
    }
  }
  return 0;
}

void SdlWindow::SizeChanged(int width, int height) {
  // Only a size the player chose counts; fullscreen's is the screen's, not theirs. The screen's
  // size may still come in after leaving fullscreen, until the window manager gives back the
  // window's own.
  if (fullscreen_) return;
  if (restoring_) {
    SDL_Rect screen;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayBounds(display, &screen) == 0 && width == screen.w &&
        height == screen.h) {
      return;
    }
    restoring_ = false;
  }
  windowed_scale_ = PlaceCanvas(width, height).factor;
}

void SdlWindow::ToggleFullscreen() {
  // Set first: SDL may deliver the size changes while it switches.
  const bool was = fullscreen_;
  fullscreen_ = !was;
  restoring_ = was;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    fullscreen_ = was;
    restoring_ = false;
  }
  redraw_all_ = true;
}

void SdlWindow::SetScale(int scale) {
  windowed_scale_ = std::max(scale, 1);
  if (!fullscreen_) {
    SDL_SetWindowSize(window_, Canvas::kWidth * windowed_scale_, Canvas::kHeight * windowed_scale_);
  }
  redraw_all_ = true;
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

std::optional<std::pair<int, int>> SdlWindow::PicturePixel(int x, int y) const {
  // Mouse positions are in the window's points; the picture is placed in the surface's pixels.
  int points_w = 0, points_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || points_w <= 0 || points_h <= 0) return std::nullopt;
  const CanvasPlacement at = PlaceCanvas(surface->w, surface->h);
  const long px = (static_cast<long>(x) * surface->w / points_w - at.x) / at.factor;
  const long py = (static_cast<long>(y) * surface->h / points_h - at.y) / at.factor;
  const long left = static_cast<long>(x) * surface->w / points_w - at.x;
  const long top = static_cast<long>(y) * surface->h / points_h - at.y;
  if (left < 0 || top < 0 || px >= Canvas::kWidth || py >= Canvas::kHeight) return std::nullopt;
  return std::make_pair(static_cast<int>(px), static_cast<int>(py));
}

void SdlWindow::Present(const Canvas& canvas) {
  // The window's own framebuffer, fetched again every time: after a size change SDL makes a
  // new one. On X11 it is a shared-memory image that the server copies at once, with no wait
  // for vertical blank.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const CanvasPlacement at = PlaceCanvas(surface->w, surface->h);
  if (!(at == placed_)) redraw_all_ = true;
  placed_ = at;
  if (!Is32BitTrueColour(surface->format)) {
    ScaleOther(canvas, surface, at);
    SDL_UpdateWindowSurface(window_);
    redraw_all_ = false;
    return;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (redraw_all_) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    Scale32(canvas, surface, at, 0, Canvas::kHeight);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    std::memcpy(shown_.data(), canvas.pixels(), shown_.size());
    SDL_UpdateWindowSurface(window_);
    redraw_all_ = false;
    return;
  }
  // Bands of changed rows; most passes change a few figure-sized strips, some nothing at all.
  constexpr std::size_t kRowBytes = Canvas::kWidth * 4;
  const Visible visible = VisiblePart(surface, at);
  std::array<SDL_Rect, Canvas::kHeight> bands;
  int count = 0;
  auto changed = [&](int row) {
    const std::size_t offset = static_cast<std::size_t>(row) * kRowBytes;
    return std::memcmp(canvas.pixels() + offset, shown_.data() + offset, kRowBytes) != 0;
  };
  for (int y = 0; y < visible.rows;) {
    if (!changed(y)) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < visible.rows && changed(y)) ++y;
    Scale32(canvas, surface, at, top, y);
    bands[static_cast<std::size_t>(count++)] =
        SDL_Rect{at.x, at.y + top * at.factor, visible.columns * at.factor, (y - top) * at.factor};
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (count > 0) {
    std::memcpy(shown_.data(), canvas.pixels(), shown_.size());
    SDL_UpdateWindowSurfaceRects(window_, bands.data(), count);
  }
}

}  // namespace wander
