// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "error.h"

namespace wander {

// Plays the attached mixer through SDL's sound device and decodes sound files into clips of the
// mixer's format. Open() starts the audio subsystem, then the device; from there SDL runs Callback
// on its own thread, which reads mixer_, so Attach() swaps that pointer under the device lock.
// Without a device, device_ stays 0 and locking does nothing.
void SdlAudio::Open() {
  if (subsystem_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no driver: silence
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our format for the device itself.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // No device: silence, and no driver thread left watching for one to be plugged in (ALSA's
    // hot-plug thread polls for as long as the subsystem stays up).
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return;
  }
  buffer_frames_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Cleared so that a second Close(), such as the destructor's after an explicit one, releases
  // nothing twice.
  device_ = 0;
  subsystem_ = false;
}

std::string SdlAudio::driver() const {
  const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
  return name != nullptr ? name : "";
}

void SdlAudio::Attach(Mixer* mixer) {
  Lock();
  mixer_ = mixer;
  Unlock();
}

void SdlAudio::Lock() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudio::Unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  // The stream is SDL's own buffer of 16-bit frames, aligned for them.
  auto* frames = reinterpret_cast<std::int16_t*>(stream);
  if (audio->mixer_ == nullptr) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  audio->mixer_->Mix(std::span<std::int16_t>(frames, static_cast<std::size_t>(bytes) / 2));
}

Clip SdlAudio::LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  // SDL_RWFromConstMem takes its size as an int, so a larger one is refused before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
    throw Error(path, "this sound is too long");
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (in == nullptr || SDL_LoadWAV_RW(in, 1, &spec, &data, &length) == nullptr) {
    throw Error(path, std::string("cannot play this sound: ") + SDL_GetError());
  }
  // SDL allocated these samples, so SDL_FreeWAV has to release them, also when a throw below
  // leaves early.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
  if (length > static_cast<Uint32>(INT32_MAX / 8)) throw Error(path, "this sound is too long");
  SDL_AudioCVT cvt{};
  const int needed =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, Mixer::kRate);
  if (needed < 0) throw Error(path, std::string("cannot convert this sound: ") + SDL_GetError());
  // SDL_ConvertAudio works in place and may need len_mult times the input along the way: 1000
  // bytes with a len_mult of 4 get 4000. When needed is 0 the format already fits and the bytes
  // are only copied.
  std::vector<Uint8> work(static_cast<std::size_t>(length) *
                          static_cast<std::size_t>(needed == 1 ? cvt.len_mult : 1));
  std::memcpy(work.data(), data, length);
  std::size_t size = length;
  if (needed == 1) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      throw Error(path, std::string("cannot convert this sound: ") + SDL_GetError());
    }
    size = static_cast<std::size_t>(cvt.len_cvt);
  }
  // Two bytes make one sample, and an odd last byte is dropped: 4001 bytes give 2000 samples.
  Clip clip(size / 2);
  std::memcpy(clip.data(), work.data(), clip.size() * 2);
  return clip;
}

}  // namespace wander
