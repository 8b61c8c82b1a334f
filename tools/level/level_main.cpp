// SPDX-License-Identifier: MIT
// wander-level: the level designers' tool. Each subcommand is one row of the table below.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

#include "commands.h"
#include "error.h"
#include "explore.h"
#include "picture.h"
#include "tileset.h"
#include "verify.h"

namespace {

using wander::level_tool::Args;

// The argument counts leave out the program's and the subcommand's own names, so `verify LEVEL
// SOLUTION` counts as 2. PrintUsage, Help and main all work from these rows, so a new subcommand
// needs only its row here.
struct Subcommand {
  std::string_view name;
  std::string_view usage;
  std::string_view help;  // what `wander-level NAME --help` adds to the usage line
  std::size_t min_args;
  std::size_t max_args;  // SIZE_MAX: any number
  // Called only after main has checked the number of arguments, so a command may read its first
  // min_args without testing for them. The returned value becomes the exit status.
  int (*run)(const Args&);
};

// The usage list prints the rows in this order, and main takes the first row whose name matches,
// so names must stay unique. Each help text ends in its own newline because Help adds none.
constexpr Subcommand kSubcommands[] = {
    {"build", "build IN.txt|IN.tmj OUT.dat  compile a level text or Tiled map into a level file",
     "Writes the game's binary level file (whole or not at all). A level text's auto keys\n"
     "choose each cell's terrain piece; a map's object and image layers are left out.\n",
     2, 2, wander::level_tool::Build},
    {"text", "text IN                print the text of a level file, map or text (kinds by name)",
     "A text keeps its statements, keys and comments; a map's notes become the head comment.\n"
     "`text` then `build` gives the same bytes back.\n",
     1, 1, wander::level_tool::Text},
    {"check",
     "check FILE...          check level texts (.txt), Tiled maps (.tmj) and files, warn about bad "
     "play",
     "Faults exit 1 with FILE:LINE:COLUMN: (a text), FILE: LAYER, column C, row R: (a map) or\n"
     "FILE:OFFSET: (a level file). Warnings (open borders, no exit, spawns inside the ground,\n"
     "...) name the cell the same way; a level without any prints one `FILE: ok:` line.\n"
     "A pack's DIR/pack.ini is checked against DIR/maps: every line, every level it names.\n",
     1, SIZE_MAX, wander::level_tool::Check},
    {"verify", "verify LEVEL SOLUTION  play a key script on the level: does it reach the exit?",
     "Plays SOLUTION (wander-sim's key script: `wander-sim --help`) on the level alone, from a\n"
     "new game. Exit 0 with the pass at which the level is done; exit 1 when it is not done a\n"
     "minute (3000 passes) after the last key, with the figure's place and action and the cell\n"
     "and pass of every figure lost on the way.\n",
     2, 2, wander::level_tool::Verify},
    {"tiled", "tiled IN OUT.tmj [TILESET]  a level as a Tiled map that opens with its tiles",
     "TILESET is the path the map names (relative to OUT's folder). Without it the map names\n"
     "the game's wander.tsx (the pack's or the installed one) by a path from OUT's folder, or\n"
     "writes wander.tsx and wander.png beside OUT when none is reachable. A map's other\n"
     "properties go on; a text's head comment becomes the map's notes.\n",
     2, 3, wander::level_tool::Tiled},
    {"tileset",
     "tileset GFX.png OUT.tsx  the Tiled tileset of the tile kinds, and its picture OUT.png",
     "Each tile names its kind as the level text does, with its role, side and terrain.\n", 2, 2,
     wander::level_tool::Tileset},
    {"explore",
     "explore LEVEL [SOLUTION] [OPTIONS]  search the level's key scripts: what can happen",
     "Searches every key script the level allows with the game's own passes and reports, each\n"
     "at its cell: the fastest finish, a shortcut (a finish more than 20% before SOLUTION's),\n"
     "dead ends (alive, but the exit out of reach), figures that climb into solid ground and\n"
     "figures lost off the map.\n"
     "  --passes N       game passes a search may run (default 4000000)\n"
     "  --seconds S      and the time it may take (default 60)\n"
     "  --known FILE     findings the level may keep, one a line as the report's [brackets]\n"
     "                   name them (shortcut, dead-end C R, climb C R, lost left|floor|right)\n"
     "  --fail-on KINDS  the kinds that exit 1 unless known: shortcut,dead-end,lost,climb\n"
     "                   (default shortcut,dead-end)\n"
     "  --scripts DIR    write each finding's key script to DIR/LEVEL.FINDING.solution\n",
     1, SIZE_MAX, wander::level_tool::Explore},
    {"picture", "picture LEVEL GFX.png OUT.png  draw the whole map with the game's tiles",
     "One pixel per pixel, the level as it looks when it has just been loaded.\n", 3, 3,
     wander::level_tool::Picture},
};

// The caller picks the stream: stdout when the list was asked for, stderr when it answers a wrong
// call.
void PrintUsage(std::FILE* to) {
  std::fprintf(to, "usage: wander-level SUBCOMMAND ARGS...   (wander-level SUBCOMMAND --help)\n");
  for (const Subcommand& command : kSubcommands) {
    // A string_view carries its length apart from its characters, and the precision of %.*s must
    // be an int, hence the cast.
    std::fprintf(to, "  wander-level %.*s\n", static_cast<int>(command.usage.size()),
                 command.usage.data());
  }
}

// Status 2 marks a wrong call, apart from the 1 that main returns when a command throws.
int Usage() {
  PrintUsage(stderr);
  return 2;
}

// Tests only the word in the subcommand's place. After a subcommand main accepts just --help and
// -h, so a file called "help" can still be an argument.
bool AsksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h" || arg == "help"; }

int Help(const Subcommand& command) {
  std::printf("usage: wander-level %.*s\n\n%.*s", static_cast<int>(command.usage.size()),
              command.usage.data(), static_cast<int>(command.help.size()), command.help.data());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything below reads argv[1], so a call without arguments must end here.
  if (argc < 2) return Usage();
  const std::string_view name = argv[1];
  if (AsksForHelp(name)) {
    // `wander-level help SUBCOMMAND` is that subcommand's help.
    for (const Subcommand& command : kSubcommands) {
      // The count is tested first because argv[2] is null when argc is 2, and a string_view cannot
      // be compared with a null pointer. A name that is in no row falls through to the general
      // list.
      if (argc > 2 && command.name == argv[2]) return Help(command);
    }
    PrintUsage(stdout);
    return 0;
  }
  for (const Subcommand& command : kSubcommands) {
    if (command.name != name) continue;
    // With argc 2 both pointers are equal and the list is empty, which the count check below then
    // judges.
    const Args args(argv + 2, argv + argc);
    for (const std::string& arg : args) {
      // Looked for before the count check, so `verify --help` prints the help although verify
      // needs two arguments. The option counts at any position, and the command is then not run.
      if (arg == "--help" || arg == "-h") return Help(command);
    }
    // Both bounds are inclusive: tiled accepts 2 or 3 arguments, and a fourth gives the usage with
    // status 2. A maximum of SIZE_MAX can't be exceeded.
    if (args.size() < command.min_args || args.size() > command.max_args) return Usage();
    try {
      // A wander::Error prints its message as it stands, while other standard exceptions get the
      // subcommand's name in front. The handlers are tried in order, so the specific one has to
      // stay first. Both end with status 1.
      return command.run(args);
    } catch (const wander::Error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "wander-level %s: %s\n", argv[1], error.what());
      return 1;
    }
  }
  // Reached only when no row matched, since a matching row returns from inside the loop.
  std::fprintf(stderr, "wander-level: unknown subcommand '%s'\n", argv[1]);
  return Usage();
}
