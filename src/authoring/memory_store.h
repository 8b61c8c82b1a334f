// SPDX-License-Identifier: MIT
#pragma once
// The game's files held in memory: a game folder without a disk, for the tools, tests and
// benchmarks that make their levels themselves. Messages name the files under `name`, as if it
// were a folder.
#include <map>
#include <string>

#include "level/level_store.h"

namespace wander {

class MemoryStore : public LevelStore {
 public:
  explicit MemoryStore(std::string name = "memory") : name_(std::move(name)) {}

  // Puts a file at a stored path ("maps\a.dat", "gfx.png"), replacing any file there.
  void Put(const std::string& stored, std::vector<std::uint8_t> bytes);
  // Puts a level file into the maps folder under `name` ("a.dat").
  void PutLevel(const std::string& name, std::vector<std::uint8_t> bytes);

  std::vector<std::string> MapNames() const override;
  std::vector<std::uint8_t> Read(const std::string& stored) const override;
  std::string NameOf(const std::string& stored) const override;
  std::string MapsName() const override;
  bool Holds(const std::string& stored) const override;

 private:
  std::string name_;
  std::map<std::string, std::vector<std::uint8_t>> files_;  // by stored path, with "/"
};

}  // namespace wander
