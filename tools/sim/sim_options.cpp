// SPDX-License-Identifier: MIT
#include "sim_options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace wander::sim {

const char* const kUsage =
    "usage: wander-sim [--dir DIR] [--input FILE] [--passes N] [--trace FILE]\n"
    "                  [--shot PASS:FILE.png]... [--scale K] [--no-draw] [--audio FILE.wav]\n"
    "                  [--no-music]\n"
    "Runs the game's main-loop passes without a window, from program start, in the game\n"
    "folder DIR (default \".\"), pressing the keys of the input script.\n"
    "  --input FILE   key script: lines of \"PASS KEYS\", KEYS of U D L R; # comments\n"
    "  --passes N     passes to run (default: the last scripted pass + 1, at least 1)\n"
    "  --trace FILE   JSON Lines trace, one line a pass; - for standard output\n"
    "  --shot P:F     after pass P's frame, write the picture to the PNG file F (needs "
    "DIR/gfx.png)\n"
    "  --scale K      scale of the pictures written by --shot, 1 to 16 (default 4)\n"
    "  --no-draw      draw no frames (the trace is the same; no --shot)\n"
    "  --audio F      the run's sound as a WAV file, 20 ms a pass, the music beneath the\n"
    "                 effects (needs DIR/sounds/ and DIR/music/)\n"
    "  --no-music     the sound file without the music (needs no DIR/music/)\n";

namespace {

std::int64_t ParseCount(std::string_view text, std::int64_t low, std::int64_t high,
                        const std::string& what) {
  std::int64_t value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.front() == '-' || fault != std::errc() ||
      end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(what + " wants a whole number from " + std::to_string(low) +
                                " to " + std::to_string(high) + ", not \"" + std::string(text) +
                                "\"");
  }
  return value;
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options options;
  constexpr std::int64_t kMaxPasses = std::int64_t{1} << 53;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    // Both "--name value" and "--name=value".
    std::string name(arg);
    std::string value;
    bool has_value = false;
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = std::string(arg.substr(0, eq));
      value = std::string(arg.substr(eq + 1));
      has_value = true;
    }
    auto take_value = [&]() {
      if (has_value) return value;
      if (i + 1 >= argc) throw std::invalid_argument(name + " needs a value");
      return std::string(argv[++i]);
    };
    if (name == "--dir") {
      options.dir = take_value();
    } else if (name == "--input") {
      options.input = take_value();
    } else if (name == "--passes") {
      options.passes = ParseCount(take_value(), 0, kMaxPasses, "--passes");
    } else if (name == "--audio") {
      options.audio = take_value();
    } else if (name == "--trace") {
      options.trace = take_value();
    } else if (name == "--scale") {
      options.scale = static_cast<int>(ParseCount(take_value(), 1, 16, "--scale"));
    } else if (name == "--no-music" && !has_value) {
      options.music = false;
    } else if (name == "--no-draw" && !has_value) {
      options.draw = false;
    } else if (name == "--shot") {
      const std::string shot = take_value();
      const std::size_t colon = shot.find(':');
      if (colon == std::string::npos || colon + 1 == shot.size()) {
        throw std::invalid_argument("--shot wants PASS:FILE.png, not \"" + shot + "\"");
      }
      options.shots.push_back(
          {ParseCount(std::string_view(shot).substr(0, colon), 0, kMaxPasses, "--shot's pass"),
           shot.substr(colon + 1)});
    } else {
      throw std::invalid_argument("unknown option \"" + std::string(arg) + "\"");
    }
  }
  if (!options.draw && !options.shots.empty()) {
    throw std::invalid_argument("--no-draw draws no frame for --shot to write");
  }
  return options;
}

}  // namespace wander::sim
