// SPDX-License-Identifier: MIT
// The floor of presenting a scrolling 200x150 picture 50 times a second, two ways, for
// bench/present-floors.sh: every row of the picture changes every pass, as while the view scrolls.
//   wander-present-floor cpu|gpu [SECONDS]
// cpu: the window's own framebuffer, each row scaled by the whole factor and sent (the game's way).
// gpu: SDL's accelerated renderer, the picture put into a 200x150 streaming texture and drawn at
//      the whole factor with nearest sampling. Prints the renderer (and the GL renderer) it got.
// Ends on Escape, on the close box, or after SECONDS (default 60).
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 200, kHeight = 150;

// A picture that moves one pixel left each pass, so that every row differs from the last.
void Paint(std::vector<std::uint32_t>& picture, int pass) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int u = (x + pass) / 8, v = y / 8;
      picture[static_cast<std::size_t>(y * kWidth + x)] =
          ((u + v) % 3 == 0) ? 0xff3060a0u : 0xff000000u | static_cast<std::uint32_t>(u * 40 + v);
    }
  }
}

bool Quit() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string way = argc > 1 ? argv[1] : "cpu";
  const double seconds = argc > 2 ? std::atof(argv[2]) : 60.0;
  if (way == "cpu") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "present-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("present-floor", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_SHOWN);
  if (window == nullptr) return 1;
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(kWidth * kHeight));
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  if (way == "gpu") {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
      std::fprintf(stderr, "present-floor: no accelerated renderer: %s\n", SDL_GetError());
      return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* gl =
        get_string != nullptr ? get_string(0x1F01 /* GL_RENDERER */) : nullptr;
    std::printf("renderer %s, GL renderer %s\n", info.name,
                gl != nullptr ? reinterpret_cast<const char*>(gl) : "none");
    std::fflush(stdout);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kWidth, kHeight);
    if (texture == nullptr) return 1;
  }
  const Uint64 start = SDL_GetPerformanceCounter();
  const double hz = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int pass = 0; !Quit(); ++pass) {
    const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / hz;
    if (now > seconds) break;
    Paint(picture, pass);
    int w = 0, h = 0;
    if (renderer != nullptr) {
      SDL_GetRendererOutputSize(renderer, &w, &h);
      const int factor = std::max(1, std::min(w / kWidth, h / kHeight));
      SDL_UpdateTexture(texture, nullptr, picture.data(), kWidth * 4);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      const SDL_Rect where{(w - kWidth * factor) / 2, (h - kHeight * factor) / 2, kWidth * factor,
                           kHeight * factor};
      SDL_RenderCopy(renderer, texture, nullptr, &where);
      SDL_RenderPresent(renderer);
    } else {
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      if (surface == nullptr || surface->format->BytesPerPixel != 4) return 1;
      const int factor = std::max(1, std::min(surface->w / kWidth, surface->h / kHeight));
      auto* base = static_cast<std::uint8_t*>(surface->pixels);
      for (int y = 0; y < kHeight; ++y) {
        auto* first = reinterpret_cast<std::uint32_t*>(base + y * factor * surface->pitch);
        std::uint32_t* out = first;
        for (int x = 0; x < kWidth; ++x) {
          for (int k = 0; k < factor; ++k)
            *out++ = picture[static_cast<std::size_t>(y * kWidth + x)];
        }
        for (int k = 1; k < factor; ++k) {
          std::memcpy(base + (y * factor + k) * surface->pitch, first,
                      static_cast<std::size_t>(kWidth * factor * 4));
        }
      }
      SDL_UpdateWindowSurface(window);
    }
    const double next = (pass + 1) * 0.02;
    const double left = next - static_cast<double>(SDL_GetPerformanceCounter() - start) / hz;
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
