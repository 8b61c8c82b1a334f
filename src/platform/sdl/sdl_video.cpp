#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <stdexcept>

namespace wander {

bool IsOffscreenVideoDriver(const std::string& name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

SdlVideo::SdlVideo(bool driver_asked) {
  // The GL renderer runs on a software rasteriser under a virtual X server and costs a tenth of
  // a core for this tiny picture; SDL's own software renderer shows it for about 1-2%.
  // Environment variables of the same names still override these defaults.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    throw std::runtime_error(std::string("no display: cannot start the video system (") +
                             SDL_GetError() + ")");
  }
  const std::string name = driver();
  if (!driver_asked && IsOffscreenVideoDriver(name)) {
    SDL_Quit();
    throw std::runtime_error("no display: SDL found no screen and fell back to its \"" + name +
                             "\" driver, which shows nothing (set DISPLAY, or SDL_VIDEODRIVER to "
                             "choose a driver)");
  }
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

std::string SdlVideo::driver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

}  // namespace wander
