// SPDX-License-Identifier: MIT
// The sound device: without one the game is silent, and SDL's audio is shut down whole, so that
// no driver thread goes on polling for a device to appear.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/mixer.h"
#include "platform/sdl/sdl_audio.h"

namespace wander {
namespace {

TEST(SdlAudio, WithoutADeviceTheAudioSubsystemIsClosed) {
  // A driver that cannot open: ALSA on a machine without a sound card, or no such driver.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "wander-test-no-such-device", 1);
  Mixer mixer;
  {
    SdlAudio audio;
    audio.Open();
    audio.Attach(&mixer);
    if (audio.open()) GTEST_SKIP() << "this machine opened a sound device after all";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.Lock();  // silence: locking and unlocking nothing is harmless
    audio.Unlock();
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace wander
