// SPDX-License-Identifier: MIT
#include "game/source_play/source_level_store.h"

#include <algorithm>
#include <filesystem>

#include "authoring/level_source.h"
#include "error.h"
#include "level/level_file.h"
#include "level/level_pack.h"
#include "platform/files.h"

namespace wander {
namespace {

std::vector<std::uint8_t> Compile(const std::string& source) {
  return WriteLevel(ReadSource(source).level);
}

// The pack.ini of the pack a source stands in: beside it (a pack's sources), or above its maps
// folder (a pack's level file); "" when there is none.
std::string PackIniOf(const std::string& source) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(source).parent_path();
  std::error_code ec;
  for (const fs::path& ini : {folder / kPackFile, folder.parent_path() / kPackFile}) {
    if (ini == folder.parent_path() / kPackFile && folder.filename() != "maps") continue;
    if (fs::is_regular_file(ini, ec)) return ini.string();
  }
  return "";
}

// That pack's name, author and licence, and the level's own line if it has one: the pack.ini
// of a pack of one level, so that the level plays with its name and its song.
std::vector<std::uint8_t> PackOfOne(const std::string& source, const std::string& file) {
  const std::string ini = PackIniOf(source);
  if (ini.empty()) return {};
  const std::vector<std::uint8_t> bytes = ReadFile(ini);
  const LevelPack pack = ParsePackIni(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), ini);
  std::string text;
  if (!pack.name.empty()) text += "name = " + pack.name + "\n";
  if (!pack.author.empty()) text += "author = " + pack.author + "\n";
  if (!pack.licence.empty()) text += "licence = " + pack.licence + "\n";
  for (const PackLevel& level : pack.levels) {
    if (level.file == file)
      text += "level = " + file + " | " + level.name + " | " + level.song + "\n";
  }
  return {text.begin(), text.end()};
}

}  // namespace

SourceLevelStore::SourceLevelStore(std::string source, std::string game_folder)
    : source_(std::move(source)),
      file_(std::filesystem::path(source_).stem().string() + ".dat"),
      folder_(std::move(game_folder)),
      level_(Compile(source_)),
      pack_(PackOfOne(source_, file_)) {}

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
  if (stored == kPackFile) return pack_;
  return folder_.Read(stored);
}

// Messages about the level name its source, which is what the designer edits.
std::string SourceLevelStore::NameOf(const std::string& stored) const {
  if (stored == kPackFile) return "the pack.ini of " + source_;
  return IsTheLevel(stored) ? source_ : folder_.NameOf(stored);
}

std::string SourceLevelStore::MapsName() const { return source_; }

// The game folder's pack.ini names other levels: a level alone has the pack.ini of its own pack,
// cut down to it, or none.
bool SourceLevelStore::Holds(const std::string& stored) const {
  if (IsTheLevel(stored)) return true;
  if (stored == kPackFile) return !pack_.empty();
  return folder_.Holds(stored);
}

}  // namespace wander
