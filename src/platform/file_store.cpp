// SPDX-License-Identifier: MIT
#include "platform/file_store.h"

#include "platform/atomic_write.h"
#include "platform/files.h"

namespace wander {

// Ties each key to a file and its size limit, and keeps a second store with the same operations in
// memory. An unknown key gets a Place with an empty path, which Read and Change treat as nothing
// to do.
FileStore::Place FileStore::PlaceOf(const std::string& key) const {
  const auto it = places_.find(key);
  return it != places_.end() ? it->second : Place{"", 0};
}

std::optional<std::string> FileStore::Read(const std::string& key) {
  const Place place = PlaceOf(key);
  if (place.path.empty()) return std::nullopt;
  const auto bytes = ReadFileIfAny(place.path, place.limit);
  // Only an absent file gives none; one that is there but unreadable or too large throws from
  // ReadFileIfAny.
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void FileStore::Change(const std::string& key, const Update& update) {
  const Place place = PlaceOf(key);
  // Without a path `update` is not called at all.
  if (!place.path.empty()) UpdateFile(place.path, place.limit, update);
}

FileStore PlayerFiles(const std::string& settings_path, const std::string& progress_path) {
  return FileStore({{kSettingsKey, {settings_path, file_limits::kSettings}},
                    {kProgressKey, {progress_path, file_limits::kProgress}}});
}

std::optional<std::string> MemoryKeyValueStore::Read(const std::string& key) {
  const auto it = texts_.find(key);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

void MemoryKeyValueStore::Change(const std::string& key, const Update& update) {
  const auto it = texts_.find(key);
  const std::optional<std::string> now =
      it != texts_.end() ? std::optional<std::string>(it->second) : std::nullopt;
  // None leaves the entry as it was and does not erase it.
  if (std::optional<std::string> changed = update(now)) texts_[key] = std::move(*changed);
}

}  // namespace wander
