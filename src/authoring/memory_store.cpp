// SPDX-License-Identifier: MIT
#include "authoring/memory_store.h"

#include <algorithm>
#include <set>

#include "error.h"

namespace wander {
namespace {

constexpr std::string_view kMapsFolder = "maps/";

// One spelling for a stored path, so that "maps\a.dat" and "maps/a.dat" are one file.
std::string Normal(std::string stored) {
  std::replace(stored.begin(), stored.end(), '\\', '/');
  return stored;
}

}  // namespace

void MemoryStore::Put(const std::string& stored, std::vector<std::uint8_t> bytes) {
  files_[Normal(stored)] = std::move(bytes);
}

void MemoryStore::PutLevel(const std::string& name, std::vector<std::uint8_t> bytes) {
  Put(std::string(kMapsFolder) + name, std::move(bytes));
}

std::vector<std::string> MemoryStore::MapNames() const {
  // The first part under maps/, so that a file further down shows as its folder, once.
  std::set<std::string> names;
  for (const auto& [path, bytes] : files_) {
    if (!path.starts_with(kMapsFolder) || path.size() == kMapsFolder.size()) continue;
    const std::string rest = path.substr(kMapsFolder.size());
    names.insert(rest.substr(0, rest.find('/')));
  }
  return {names.begin(), names.end()};
}

std::vector<std::uint8_t> MemoryStore::Read(const std::string& stored) const {
  const auto it = files_.find(Normal(stored));
  if (it == files_.end()) throw Error(NameOf(stored), "cannot open: No such file or directory");
  return it->second;
}

std::string MemoryStore::NameOf(const std::string& stored) const {
  return name_ + "/" + Normal(stored);
}

std::string MemoryStore::MapsName() const { return name_ + "/maps"; }

bool MemoryStore::Holds(const std::string& stored) const { return files_.contains(Normal(stored)); }

}  // namespace wander
