// SPDX-License-Identifier: MIT
#pragma once
// The player's files as a key-value store: each key is one file at a path given for it (the
// desktop's XDG places); a key without a path keeps nothing.
#include <cstdint>
#include <map>
#include <string>

#include "platform/platform.h"

namespace wander {

class FileStore : public KeyValueStore {
 public:
  struct Place {
    std::string path;     // empty: nothing is read or written for the key
    std::uint64_t limit;  // the largest file read (file_limits.h)
  };
  explicit FileStore(std::map<std::string, Place> places) : places_(std::move(places)) {}

  // Regular files only, at most the place's limit.
  std::optional<std::string> Read(const std::string& key) override;
  // Atomically and through a link (UpdateFile).
  void Change(const std::string& key, const Update& update) override;
  std::string NameOf(const std::string& key) const override { return PlaceOf(key).path; }
  bool Keeps(const std::string& key) const override { return !PlaceOf(key).path.empty(); }

 private:
  Place PlaceOf(const std::string& key) const;
  std::map<std::string, Place> places_;
};

// The player's files of the desktop at these paths (empty: none).
FileStore PlayerFiles(const std::string& settings_path, const std::string& progress_path);

// The store of the headless runs and the tests: texts in memory.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  std::optional<std::string> Read(const std::string& key) override;
  void Change(const std::string& key, const Update& update) override;
  std::string NameOf(const std::string& key) const override { return key; }
  bool Keeps(const std::string&) const override { return true; }

  const std::map<std::string, std::string>& texts() const { return texts_; }

 private:
  std::map<std::string, std::string> texts_;
};

}  // namespace wander
