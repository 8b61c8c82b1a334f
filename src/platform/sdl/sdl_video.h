// SPDX-License-Identifier: MIT
#pragma once
// SDL's video and timer services for the lifetime of the program. Headers of this folder keep
// SDL out of their interfaces, so that the game never sees it.
#include <string>

namespace wander {

class SdlVideo {
 public:
  // Starts SDL's video. Throws
  // std::runtime_error ("no display: ...") when there is no display to open a window on:
  // SDL could not start, or it fell back to an off-screen driver that nobody asked for.
  // `driver_asked` is whether the user named a video driver (SDL_VIDEODRIVER).
  explicit SdlVideo(bool driver_asked);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // The name of the video driver SDL chose ("x11", "wayland", ...).
  std::string driver() const;
};

// SDL's off-screen drivers draw into memory and show nothing.
bool IsOffscreenVideoDriver(const std::string& name);

}  // namespace wander
