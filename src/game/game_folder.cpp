// SPDX-License-Identifier: MIT
#include "game/game_folder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "error.h"
#include "platform/files.h"

// Set by the build to match its install rules; these stand in when a build leaves them out.
#ifndef WANDER_DATA_FROM_PROGRAM
#define WANDER_DATA_FROM_PROGRAM "../share/games/wander"
#endif
#ifndef WANDER_INSTALLED_DATA
// An absolute path, while the one above is joined to the program's own directory.
#define WANDER_INSTALLED_DATA "/usr/local/share/games/wander"
#endif

namespace wander {
namespace {

namespace fs = std::filesystem;

// What a folder lacks to be a game folder, or "" when it has it all.
std::string WhatIsMissing(const std::string& folder) {
  // The overloads taking ec report failure as false instead of throwing, so a folder that cannot
  // be examined counts as lacking. Presence is all that is tested; neither the picture nor the
  // maps are opened.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "no such folder";
  const bool picture = fs::is_regular_file(fs::path(folder) / "gfx.png", ec);
  const bool maps = fs::is_directory(fs::path(folder) / "maps", ec);
  if (!picture && !maps) return "holds neither gfx.png nor a maps folder";
  if (!picture) return "holds no gfx.png";
  if (!maps) return "holds no maps folder";
  return "";
}

}  // namespace

bool HoldsGame(const std::string& folder) { return WhatIsMissing(folder).empty(); }

std::string FindGameFolder(const GameFolderPlaces& places) {
  // A folder named by the player is used or refused, without falling back to the others, so a
  // mistyped name cannot start a different game.
  if (!places.given.empty()) {
    const std::string missing = WhatIsMissing(places.given);
    if (!missing.empty()) throw Error(places.given, "not a game folder: " + missing);
    return places.given;
  }
  // Tried in this order, and the first that holds a game wins. Places left empty are passed over
  // and not named in the error.
  const std::vector<std::pair<std::string, const char*>> tried = {
      {places.current, "the current directory"},
      {places.beside_program, "beside the program"},
      {places.installed, "the installed game"},
  };
  std::string looked;
  for (const auto& [folder, what] : tried) {
    if (folder.empty()) continue;
    if (HoldsGame(folder)) return folder;
    // Each failed place leaves its reason and ends in "; ", so the closing advice can follow
    // directly.
    looked += folder + " (" + what + "): " + WhatIsMissing(folder) + "; ";
  }
  // One line, as every refusal of the game is.
  throw Error("wander", "no game folder (one that holds gfx.png and maps/) in " + looked +
                            "name one with --dir DIR");
}

std::string GameFolderForLevel(const std::string& source, const GameFolderPlaces& places) {
  // Made absolute first, because a bare file name has an empty parent and its folder would be
  // skipped. For /g/maps/a.dat the first two places are /g/maps and /g.
  const fs::path folder = fs::absolute(source).parent_path();
  const std::vector<std::string> tried = {folder.string(),       folder.parent_path().string(),
                                          places.current,        places.build_game,
                                          places.beside_program, places.installed};
  std::string looked;
  std::error_code ec;
  for (const std::string& place : tried) {
    if (place.empty()) continue;
    // A picture is enough here, unlike in HoldsGame, as the level comes from source and no maps
    // folder is needed.
    if (fs::is_regular_file(fs::path(place) / "gfx.png", ec)) return place;
    looked += (looked.empty() ? "" : ", ") + place;
  }
  throw Error(source,
              "no gfx.png to play it with, in " + looked + "; name a game folder with --dir DIR");
}

GameFolderPlaces GameFolderPlacesOfThisProgram(const std::string& given) {
  GameFolderPlaces places;
  places.given = given;
  places.current = CurrentDirectory();
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, both places derived from it stay empty and
  // the searches skip them.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // A program in /usr/local/bin with the default relative path gives
    // /usr/local/share/games/wander, the ".." being folded away as text.
    places.beside_program =
        (program.parent_path() / WANDER_DATA_FROM_PROGRAM).lexically_normal().string();
    // Two levels up from the program file: /b/src/wander gives /b/game. GameFolderForLevel tries
    // this place, FindGameFolder does not.
    places.build_game = (program.parent_path().parent_path() / "game").string();
  }
  places.installed = WANDER_INSTALLED_DATA;
  return places;
}

}  // namespace wander
