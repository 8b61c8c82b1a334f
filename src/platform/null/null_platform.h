// SPDX-License-Identifier: MIT
#pragma once
// The platform of no machine at all: wander-sim, the tests and the fuzzer. Input is whatever the
// caller hands it for the next pass, pictures are counted and dropped, the clock is a number
// that waiting moves on, and the player's files are texts in memory. Sound, when asked for, is
// pushed a pass at a time to a sink of the caller's (wander-sim's WAV file).
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/file_store.h"
#include "platform/platform.h"

namespace wander {

class NullAudio : public AudioDevice {
 public:
  static constexpr std::size_t kFramesPerPass = Mixer::kRate / 50;  // 20 ms
  // Gets each pass's frames.
  using Sink = std::function<void(std::span<const std::int16_t>)>;

  NullAudio() = default;
  explicit NullAudio(Sink sink) : sink_(std::move(sink)), frames_(kFramesPerPass) {}

  bool open() const override { return static_cast<bool>(sink_); }
  // WAV files, as the mixer plays them.
  Clip LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) override;
  void AfterPass(Mixer& mixer, bool played) override;

 private:
  Sink sink_;
  std::vector<std::int16_t> frames_;
};

class NullPlatform : public Platform {
 public:
  NullPlatform() = default;
  explicit NullPlatform(NullAudio::Sink sink) : audio_(std::move(sink)) {}

  // What the next TakeInput hands over (once).
  void SetInput(const PassInput& input) { pending_ = input; }
  // A window that stands as given (a player resized it); none by default.
  void SetWindow(const WindowState& window) { window_ = window; }

  PassInput TakeInput() override;
  void Present(const Canvas& canvas) override {
    ++presented_;
    shown_ = &canvas;
  }
  void PresentUnchanged(const Canvas& canvas) override {
    ++unchanged_;
    Present(canvas);
  }
  AudioDevice& audio() override { return audio_; }
  KeyValueStore& store() override { return store_; }
  std::uint64_t NowNs() override { return now_ns_; }
  void WaitUntilNs(std::uint64_t when) override;

  void Start(const PlatformStart& start) override {
    if (window_) window_ = start.window;
  }
  std::optional<WindowState> window() const override { return window_; }
  void ToggleFullscreen() override {
    if (window_) window_->fullscreen = !window_->fullscreen;
  }

  MemoryKeyValueStore& memory() { return store_; }
  std::int64_t presented() const { return presented_; }
  // How many of those were told to be the picture presented before, unchanged.
  std::int64_t presented_unchanged() const { return unchanged_; }
  // The picture presented last, until the next pass (the App keeps it), or null before any.
  const Canvas* shown() const { return shown_; }

 private:
  PassInput pending_;
  std::optional<WindowState> window_;
  NullAudio audio_;
  MemoryKeyValueStore store_;
  std::uint64_t now_ns_ = 0;
  std::int64_t presented_ = 0;
  std::int64_t unchanged_ = 0;
  const Canvas* shown_ = nullptr;
};

}  // namespace wander
