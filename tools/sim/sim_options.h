// SPDX-License-Identifier: MIT
#pragma once
// The command line of wander-sim.
#include <cstdint>
#include <string>
#include <vector>

namespace wander::sim {

struct Shot {
  std::int64_t pass = 0;
  std::string file;
};

struct Options {
  std::string dir = ".";
  std::string input;         // empty: no keys at all
  std::int64_t passes = -1;  // -1: the last scripted pass + 1, at least 1
  std::string trace;         // empty: no trace; "-": standard output
  std::string audio;         // empty: no sound file
  bool music = true;         // false: --no-music, the sound file holds the effects alone
  std::vector<Shot> shots;
  int scale = 4;
  bool draw = true;  // false: --no-draw, the passes draw no frame
  bool help = false;
};

extern const char* const kUsage;
// What --help adds: the key script's letters and the trace's fields.
extern const char* const kReference;

// Throws std::invalid_argument with a sentence naming the faulty option.
Options ParseOptions(int argc, char** argv);

}  // namespace wander::sim
