// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <stdexcept>

namespace wander {

bool IsOffscreenVideoDriver(const std::string& name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

SdlVideo::SdlVideo(bool driver_asked) {
  // A player with a pad may never click the window: without this SDL drops the pads' events
  // while the window lacks the keyboard focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The window's class (X11's WM_CLASS, Wayland's app id) is the desktop id, so that a desktop
  // ties the window to its menu entry and icon. SDL reads it as it starts the video system;
  // a player's own setting of these variables wins.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", WANDER_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WANDER_APP_ID, 0);
#ifdef SDL_HINT_APP_ID
  SDL_SetHintWithPriority(SDL_HINT_APP_ID, WANDER_APP_ID, SDL_HINT_DEFAULT);
#endif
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
  // The window shows a picture we scale ourselves. On X11 its framebuffer is a shared-memory
  // image; SDL's default would put it behind a GL texture, which under a virtual X server runs
  // on a software rasteriser and costs a tenth of a core for this tiny picture. Other drivers
  // have no framebuffer of their own and keep SDL's default. The environment variable of the
  // same name still overrides this.
  if (name == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Pads are welcome but not needed: without them (no joystick support here, say) the
  // keyboard still plays. SDL reads its controller database and SDL_GAMECONTROLLERCONFIG here.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

std::string SdlVideo::driver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

}  // namespace wander
