// SPDX-License-Identifier: MIT
#pragma once
// One level played straight from its source (a level text, a Tiled map or a level file): the
// level compiled in memory as the maps folder's only level, every other file (gfx.png, sounds)
// from a game folder. For `wander LEVEL` and its --watch, which reads the source again when it
// changes.
#include <string>
#include <vector>

#include "level/folder_store.h"
#include "level/level_store.h"

namespace wander {

class SourceLevelStore : public LevelStore {
 public:
  // Reads `source` (throws wander::Error with the source's own message when it is refused), and
  // the pack.ini of the pack it stands in (beside it, or above its maps folder), for its name
  // and song (throws for a bad line there); `game_folder` serves the other files.
  SourceLevelStore(std::string source, std::string game_folder);

  // Reads the source again. On success the store serves the new level and "" comes back; a
  // refused source leaves the level that was there and comes back as its message.
  std::string Reload();

  const std::string& source() const { return source_; }

  std::vector<std::string> MapNames() const override;
  std::vector<std::uint8_t> Read(const std::string& stored) const override;
  std::string NameOf(const std::string& stored) const override;
  std::string MapsName() const override;
  bool Holds(const std::string& stored) const override;

 private:
  bool IsTheLevel(const std::string& stored) const;

  std::string source_;
  std::string file_;  // the level's name in the maps folder: the source's, with ".dat"
  FolderStore folder_;
  std::vector<std::uint8_t> level_;
  std::vector<std::uint8_t> pack_;  // its pack's pack.ini, cut down to this level; or empty
};

}  // namespace wander
