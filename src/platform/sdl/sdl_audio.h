// SPDX-License-Identifier: MIT
#pragma once
// The sound device: SDL's audio callback pulls the mixer's frames, 16-bit mono at 48 kHz
// (SDL converts for a device that wants another format). Machines without sound are normal:
// when SDL's audio cannot start or no device opens, the game runs silent, with no error.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/platform.h"

namespace wander {

class SdlAudio : public AudioDevice {
 public:
  // Frames of one device buffer: 512 at 48 kHz is 10.7 ms, so a pass's sounds start within
  // one buffer of its end.
  static constexpr int kBufferFrames = 512;

  // Silent until opened.
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Needs a started SdlVideo (SDL itself). Starts playing at once, silence until a mixer is
  // attached.
  void Open();
  // Stops and closes the device (before SDL itself ends).
  void Close();
  bool open() const override { return device_ != 0; }
  // The audio driver in use ("pulseaudio", "alsa", "disk", ...), empty when silent.
  std::string driver() const;
  // The frames of the device's buffer, 0 when silent.
  int buffer_frames() const { return buffer_frames_; }

  void Attach(Mixer* mixer) override;
  // Holds the callback off while the mixer is changed from the game's thread.
  void Lock() override;
  void Unlock() override;

  // The bytes of a sound file of any format SDL reads, converted to the mixer's. Throws
  // wander::Error with `name` when SDL cannot play it.
  Clip LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) override;

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  Mixer* mixer_ = nullptr;
  std::uint32_t device_ = 0;
  int buffer_frames_ = 0;
  bool subsystem_ = false;
};

}  // namespace wander
