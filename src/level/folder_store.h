// SPDX-License-Identifier: MIT
#pragma once
// The game's files in a game folder on disk: DIR/maps/ and DIR/gfx.png.
#include <string>

#include "level/level_store.h"

namespace wander {

class FolderStore : public LevelStore {
 public:
  explicit FolderStore(std::string dir) : dir_(std::move(dir)) {}

  std::vector<std::string> MapNames() const override;
  std::vector<std::uint8_t> Read(const std::string& stored) const override;
  std::string NameOf(const std::string& stored) const override;
  std::string MapsName() const override;
  bool Holds(const std::string& stored) const override;

  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

}  // namespace wander
