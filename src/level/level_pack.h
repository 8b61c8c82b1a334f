// SPDX-License-Identifier: MIT
#pragma once
// A level pack: the game folder's levels with the names a player reads, the pack's own name,
// author and licence, and each level's song. They come from the folder's pack.ini when it has
// one; without it every level is named after its file ("03-tower.dat" is "Tower").
//
// pack.ini, one statement a line; a line starting with ";" or "#" is a comment:
//   name = Wander
//   author = the wander developers
//   licence = CC-BY-4.0
//   level = 03-tower.dat | Tower | climb      (FILE | NAME [| SONG])
// The order of play stays the maps folder's own (byte-wise order of the file names); a level
// without a line of its own is named after its file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_store.h"

namespace wander {

inline constexpr const char* kPackFile = "pack.ini";

struct PackLevel {
  std::string file;  // the level file's name in the maps folder ("03-tower.dat")
  std::string name;  // as the player reads it ("Tower")
  std::string song;  // the song the level plays, or empty when the pack names none
  int line = 0;      // its line in pack.ini, or 0 when it has none
};

struct LevelPack {
  std::string name, author, licence;  // empty when pack.ini gives none (or there is none)
  std::vector<PackLevel> levels;      // every level of the maps folder, in the order of play

  // The level at a 0-based position of play, or nullptr past the end.
  const PackLevel* LevelAt(std::size_t position) const {
    return position < levels.size() ? &levels[position] : nullptr;
  }
};

// Whether a name in the maps folder is a level: it ends in ".dat", exactly (case-sensitive),
// and holds no "\", the separator of stored paths.
bool IsLevelFileName(std::string_view name);

// A level's name made from its file's: the extension and a leading number go, dashes and
// underscores become spaces, the first letter is upper case ("08-wall-switches.dat" is "Wall
// switches"); a file that is nothing but a number keeps it ("07.dat" is "07").
std::string LevelNameFromFile(std::string_view file);

// pack.ini's statements, its level lines in their order (only these, not the folder's other
// levels). Throws wander::Error "FILE:LINE:COLUMN: message" for a line it cannot take: an
// unknown or repeated statement, a level line without a file, a file that is not a plain
// ".dat" name in the maps folder, a file named twice, a name with control characters.
LevelPack ParsePackIni(std::string_view text, const std::string& file_name);

// The pack a store serves: its pack.ini when it has one, merged with the maps folder's levels
// (each level in the folder's order; a pack.ini line for a file the folder lacks is refused,
// naming the line). Throws wander::Error naming pack.ini or the maps folder.
LevelPack ReadPack(const LevelStore& store);

}  // namespace wander
