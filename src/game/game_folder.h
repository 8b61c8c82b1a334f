// SPDX-License-Identifier: MIT
#pragma once
// Where the game's folder (gfx.png and maps/) is: the folder given on the command line, else
// the first of the working directory, the installed data folder beside the program, and the
// data folder of the configured install prefix that holds a game.
#include <string>

namespace wander {

struct GameFolderPlaces {
  std::string given;           // --dir; when set, the only place looked at
  std::string current;         // the working directory
  std::string beside_program;  // the data folder found from the executable's own folder
  std::string installed;       // the data folder of the install prefix the build was made for
  // The game folder a build makes beside its programs' folder (BUILD/game for BUILD/bin), for a
  // level played from its source in the source tree.
  std::string build_game;
};

// Whether `folder` holds a gfx.png file and a maps folder.
bool HoldsGame(const std::string& folder);

// The first place that holds a game. Throws wander::Error: naming the given folder and what it
// lacks, or, with none given, listing every place looked at.
std::string FindGameFolder(const GameFolderPlaces& places);

// The folder whose gfx.png (and sounds) a level played straight from its source uses: the
// source's own folder or the one above it (a pack's maps/, say) if it holds a gfx.png, else the
// first of the working directory, the build's game folder, the installed data folders that
// does. Throws wander::Error naming the source and the places looked at.
std::string GameFolderForLevel(const std::string& source, const GameFolderPlaces& places);

// The places of a run of the installed game: `given`, the working directory, the data folder
// relative to the running executable, and the configured one.
GameFolderPlaces GameFolderPlacesOfThisProgram(const std::string& given);

}  // namespace wander
