// SPDX-License-Identifier: MIT
#pragma once
// Where the game's files come from: the names in the maps folder, the files at their stored
// paths ("maps\name.dat", "gfx.png") and how messages name them. A game folder on disk is one
// store (folder_store.h), files held in memory another (memory_store.h).
#include <cstdint>
#include <string>
#include <vector>

namespace wander {

inline constexpr const char* kGfxFile = "gfx.png";

class LevelStore {
 public:
  virtual ~LevelStore() = default;

  // The names in the maps folder, files and folders alike, in byte-wise ascending order so that
  // every machine sees the same order; empty when there is no maps folder.
  virtual std::vector<std::string> MapNames() const = 0;
  // The whole file at a stored path, where "\" and "/" both separate parts; throws
  // wander::Error naming it as NameOf does (missing, a folder, unreadable).
  virtual std::vector<std::uint8_t> Read(const std::string& stored) const = 0;
  // The file at a stored path as messages name it.
  virtual std::string NameOf(const std::string& stored) const = 0;
  // The maps folder as messages name it.
  virtual std::string MapsName() const = 0;
  // Whether there is a file at a stored path (a store's optional files: pack.ini, sounds).
  virtual bool Holds(const std::string& stored) const = 0;

  std::vector<std::uint8_t> ReadGfx() const { return Read(kGfxFile); }
  std::string GfxName() const { return NameOf(kGfxFile); }
};

}  // namespace wander
