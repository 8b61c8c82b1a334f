// SPDX-License-Identifier: MIT
#include "level/folder_store.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace wander {

std::vector<std::string> FolderStore::MapNames() const { return ListDirectory(MapsName()); }

std::vector<std::uint8_t> FolderStore::Read(const std::string& stored) const {
  // Each kind of file the game reads from its folder has a size of its own to stay within.
  std::uint64_t limit = file_limits::kAny;
  if (stored.ends_with(".dat")) limit = file_limits::kLevel;
  if (stored.ends_with(".png")) limit = file_limits::kPicture;
  if (stored.ends_with(".wav")) limit = file_limits::kSound;
  return ReadFile(NameOf(stored), limit);
}

std::string FolderStore::NameOf(const std::string& stored) const {
  // With dir_ "/game", stored "gfx.png" is "/game/gfx.png" going into NativePath.
  return NativePath(dir_ + "/" + stored);
}

std::string FolderStore::MapsName() const { return dir_ + "/maps"; }

bool FolderStore::Holds(const std::string& stored) const {
  std::error_code ec;
  return std::filesystem::exists(NameOf(stored), ec);
}

}  // namespace wander
