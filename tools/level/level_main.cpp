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

struct Subcommand {
  std::string_view name;
  std::string_view usage;
  std::size_t min_args;
  std::size_t max_args;  // SIZE_MAX: any number
  int (*run)(const Args&);
};

constexpr Subcommand kSubcommands[] = {
    {"build", "build IN.txt|IN.tmj OUT.dat  compile a level text or Tiled map into a level file", 2,
     2, wander::level_tool::Build},
    {"text", "text IN                print the text of a level file, map or text (kinds by name)",
     1, 1, wander::level_tool::Text},
    {"check",
     "check FILE...          check level texts (.txt), Tiled maps (.tmj) and files, warn about bad "
     "play",
     1, SIZE_MAX, wander::level_tool::Check},
    {"verify", "verify LEVEL SOLUTION  play a key script on the level: does it reach the exit?", 2,
     2, wander::level_tool::Verify},
    {"tiled",
     "tiled IN OUT.tmj [TILESET]  a level as a Tiled map using TILESET (default wander.tsx)", 2, 3,
     wander::level_tool::Tiled},
    {"tileset",
     "tileset GFX.png OUT.tsx  the Tiled tileset of the tile kinds, and its picture OUT.png", 2, 2,
     wander::level_tool::Tileset},
    {"explore",
     "explore LEVEL [SOLUTION] [--passes N] [--seconds S] [--known FILE]\n"
     "                         search the level's key scripts: fastest finish, dead ends",
     1, SIZE_MAX, wander::level_tool::Explore},
    {"picture", "picture LEVEL GFX.png OUT.png  draw the whole map with the game's tiles", 3, 3,
     wander::level_tool::Picture},
};

int Usage() {
  std::fprintf(stderr, "usage: wander-level SUBCOMMAND ARGS...\n");
  for (const Subcommand& command : kSubcommands) {
    std::fprintf(stderr, "  wander-level %.*s\n", static_cast<int>(command.usage.size()),
                 command.usage.data());
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view name = argv[1];
  for (const Subcommand& command : kSubcommands) {
    if (command.name != name) continue;
    const Args args(argv + 2, argv + argc);
    if (args.size() < command.min_args || args.size() > command.max_args) return Usage();
    try {
      return command.run(args);
    } catch (const wander::Error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "wander-level %s: %s\n", argv[1], error.what());
      return 1;
    }
  }
  std::fprintf(stderr, "wander-level: unknown subcommand '%s'\n", argv[1]);
  return Usage();
}
