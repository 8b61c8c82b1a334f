// SPDX-License-Identifier: MIT
#include "game/source_play/source_level_store.h"

#include <algorithm>
#include <filesystem>

#include "authoring/level_source.h"
#include "error.h"
#include "level/level_file.h"
#include "level/level_pack.h"

namespace wander {
namespace {

std::vector<std::uint8_t> Compile(const std::string& source) {
  return WriteLevel(ReadSource(source).level);
}

}  // namespace

SourceLevelStore::SourceLevelStore(std::string source, std::string game_folder)
    : source_(std::move(source)),
      file_(std::filesystem::path(source_).stem().string() + ".dat"),
      folder_(std::move(game_folder)),
      level_(Compile(source_)) {}

std::string SourceLevelStore::Reload() {
  try {
    level_ = Compile(source_);
    return "";
  } catch (const Error& e) {
    return e.what();
  }
}

bool SourceLevelStore::IsTheLevel(const std::string& stored) const {
  std::string path = stored;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path == "maps/" + file_;
}

std::vector<std::string> SourceLevelStore::MapNames() const { return {file_}; }

std::vector<std::uint8_t> SourceLevelStore::Read(const std::string& stored) const {
  if (IsTheLevel(stored)) return level_;
  return folder_.Read(stored);
}

// Messages about the level name its source, which is what the designer edits.
std::string SourceLevelStore::NameOf(const std::string& stored) const {
  return IsTheLevel(stored) ? source_ : folder_.NameOf(stored);
}

std::string SourceLevelStore::MapsName() const { return source_; }

// The game folder's pack.ini names other levels: a level alone is named after its file.
bool SourceLevelStore::Holds(const std::string& stored) const {
  if (IsTheLevel(stored)) return true;
  return stored != kPackFile && folder_.Holds(stored);
}

}  // namespace wander
