// SPDX-License-Identifier: MIT
#include "sim_options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace wander::sim {

// Turns the command line into Options and holds the texts that explain it. ParseOptions walks the
// arguments once, splitting off an inline value or taking the next argument when an option needs
// one, and passes numbers through ParseCount for the range check. Faults leave as
// std::invalid_argument, so the caller gets either a complete Options or a message. Conflicts
// between options are judged only after the walk.
const char* const kUsage =
    "usage: wander-sim [--dir DIR] [--input FILE] [--passes N] [--trace FILE]\n"
    "                  [--shot PASS:FILE.png]... [--scale K] [--no-draw] [--audio FILE.wav]\n"
    "                  [--no-music]\n"
    "Runs the game's main-loop passes without a window, from program start, in the game\n"
    "folder DIR (default \".\"), pressing the keys of the input script.\n"
    "  --input FILE   key script: lines of \"PASS KEYS\" (below); # comments\n"
    "  --passes N     passes to run (default: the last scripted pass + 1, at least 1)\n"
    "  --trace FILE   JSON Lines trace, one line a pass; - for standard output\n"
    "  --shot P:F     after pass P's frame, write the picture to the PNG file F (needs "
    "DIR/gfx.png)\n"
    "  --scale K      scale of the pictures written by --shot, 1 to 16 (default 4)\n"
    "  --no-draw      draw no frames (the trace is the same; no --shot)\n"
    "  --audio F      the run's sound as a WAV file, 20 ms a pass, the music beneath the\n"
    "                 effects (needs DIR/sounds/ and DIR/music/)\n"
    "  --no-music     the sound file without the music (needs no DIR/music/)\n";

// The trace part describes by hand the object that TraceWriter::Line builds, so a field added,
// renamed or reordered there has to be changed here too.
const char* const kReference =
    "Key scripts (--input; the game records them, wander-level verify plays them):\n"
    "  one \"PASS KEYS\" a line. PASS is the pass's number, 0 the first (a pass is one tick, 20 "
    "ms);\n"
    "  \"+N KEYS\" is N passes after the line before (after pass 0 on the first line). Pass "
    "numbers\n"
    "  never go down; several lines for one pass add up. KEYS, one press each:\n"
    "    U D L R   Up (jump, jump again in the air), Down (drop, slide), Left, Right\n"
    "    X         give the figure up (Backspace), for a life\n"
    "    > <       the level select's next and previous level (PageDown, PageUp)\n"
    "  \"#\" starts a comment; blank lines are ignored. A recording begins with \"levels KEY\",\n"
    "  \"start N\" and \"reach N\" and ends with \"end N\" (the passes the run played).\n"
    "Trace (--trace), one JSON object a pass, after the pass's update:\n"
    "  pass        the pass's number          keys        its presses of [U, D, L, R]\n"
    "  tick        updates done since start   gamestate   0 waiting for a spawn, 1 playing,\n"
    "                                                     2 level done, 3 game over, 4 won,\n"
    "                                                     5 load next level, 6 new game\n"
    "  level       levels loaded (1-based: the one in play)   levelcount  levels in the list\n"
    "  lives coins spawntime (the earliest tick of the next spawn)\n"
    "  scrollx scrolly  the map pixel at the view's top left (the picture's row 14)\n"
    "  layers      [on, backon] of each layer, in the level's order\n"
    "  player      the controlled figure's place in \"players\", or null\n"
    "  players     each figure: action (-1 finished, 0 walking, 1 airborne, 2 spin jump, 3 drop,\n"
    "              4 slide, 5 dying, 6 dead), dir (1 right, 0 left), x (its middle) and y (its "
    "foot\n"
    "              line) in map pixels from the map's top left corner, vx, vy in pixels a tick,\n"
    "              time (the tick its action began), touching [left, right, up, down] (blocked in\n"
    "              this pass's move)\n"
    "  sprites     the effect sprites made in this pass: [x, y, kind, time]\n"
    "  vis         the front tiles whose vis changed in this pass: [column, row, vis]\n";

namespace {

// Reads the whole of text as a decimal number, with low and high both allowed. The parameter what
// opens the error message, so it names the option or the part of it at fault.
std::int64_t ParseCount(std::string_view text, std::int64_t low, std::int64_t high,
                        const std::string& what) {
  std::int64_t value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The empty test comes first because front() needs a character. The minus test also turns away
  // "-0", which from_chars would read as 0. Comparing end with the end of the text rejects
  // trailing characters: "12x" parses as 12 but stops at the x.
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
  // The limit is 9007199254740992, for --passes and for a shot's pass alike. The 64-bit 1 matters,
  // since shifting a 32-bit int by 53 would be undefined.
  constexpr std::int64_t kMaxPasses = std::int64_t{1} << 53;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a faulty option elsewhere on the line still throws.
      options.help = true;
      continue;
    }
    // Both "--name value" and "--name=value".
    std::string name(arg);
    std::string value;
    bool has_value = false;
    // Splits at the first equals sign only, so "--input=a=b" gives the name "--input" and the
    // value "a=b". An argument without the leading dashes is left whole.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = std::string(arg.substr(0, eq));
      value = std::string(arg.substr(eq + 1));
      has_value = true;
    }
    // Called only by options that want a value. Without an inline value it advances i, so the loop
    // skips the argument used here; a second call for the same option would swallow another one.
    // The next argument is taken whatever it looks like: "--input --no-draw" reads a script named
    // "--no-draw".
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
      // The range check comes before the cast, so the value fits an int.
      options.scale = static_cast<int>(ParseCount(take_value(), 1, 16, "--scale"));
    } else if (name == "--no-music" && !has_value) {
      // A switch given with a value, such as "--no-music=1", fails this test and ends in the
      // unknown option branch.
      options.music = false;
    } else if (name == "--no-draw" && !has_value) {
      options.draw = false;
    } else if (name == "--shot") {
      const std::string shot = take_value();
      // The first colon divides the pass from the file, so "12:a:b.png" means pass 12 and the file
      // "a:b.png". A missing file name is caught here; a missing pass, as in ":a.png", reaches
      // ParseCount as empty text and is refused there.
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
  // Checked after the loop so that the order of --no-draw and --shot makes no difference.
  if (!options.draw && !options.shots.empty()) {
    throw std::invalid_argument("--no-draw draws no frame for --shot to write");
  }
  return options;
}

}  // namespace wander::sim
