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
};

// Whether `folder` holds a gfx.png file and a maps folder.
bool HoldsGame(const std::string& folder);

// The first place that holds a game. Throws wander::Error: naming the given folder and what it
// lacks, or, with none given, listing every place looked at.
std::string FindGameFolder(const GameFolderPlaces& places);

// The places of a run of the installed game: `given`, the working directory, the data folder
// relative to the running executable, and the configured one.
GameFolderPlaces GameFolderPlacesOfThisProgram(const std::string& given);

}  // namespace wander
