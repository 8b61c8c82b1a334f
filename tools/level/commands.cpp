// SPDX-License-Identifier: MIT
#include "commands.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "authoring/level_checks.h"
#include "authoring/level_source.h"
#include "authoring/tiled_map.h"
#include "error.h"
#include "game/game_folder.h"
#include "level/folder_store.h"
#include "level/level_pack.h"
#include "level/level_store.h"
#include "platform/atomic_write.h"
#include "tileset.h"

namespace wander::level_tool {

int Build(const Args& args) {
  const LevelSource source = ReadSource(args[0]);
  const std::vector<std::uint8_t> bytes = WriteLevel(source.level);
  // Never a half-written level, even when the build is stopped or the disk is full.
  WriteFileAtomically(args[1],
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return 0;
}

int Text(const Args& args) {
  const LevelSource source = ReadSource(args[0]);
  // A text keeps its own statements and comments; a map's notes become the head comment.
  const std::string text = source.is_text
                               ? ReprintLevelText(source.level, source.Text())
                               : CommentLines(source.Notes()) + PrintLevelText(source.level);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

namespace {

namespace fs = std::filesystem;

// The game folders a new map may take its tileset from, nearest first: the map's own folder
// and the pack it stands in (its parent), the working directory, the build's game folder
// beside the tools, the installed one.
std::vector<fs::path> TilesetFolders(const fs::path& map_folder) {
  const GameFolderPlaces places = GameFolderPlacesOfThisProgram("");
  std::vector<fs::path> folders = {map_folder, map_folder.parent_path(), places.current};
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) folders.push_back(program.parent_path().parent_path() / "game");
  if (!places.beside_program.empty()) folders.push_back(places.beside_program);
  folders.push_back(places.installed);
  return folders;
}

// The tileset a map written to `out` names: a wander.tsx that Tiled reaches from the map's
// folder (beside the map, or in a game folder's tiled/), by a path relative to that folder; or,
// with none anywhere, one written beside the map from the nearest game folder's gfx.png.
std::string TilesetForMap(const std::string& out) {
  const fs::path map_folder = fs::absolute(out).parent_path().lexically_normal();
  const std::vector<fs::path> folders = TilesetFolders(map_folder);
  std::error_code ec;
  for (const fs::path& folder : folders) {
    for (const fs::path& tsx : {folder / kTilesetFile, folder / "tiled" / kTilesetFile}) {
      if (fs::is_regular_file(tsx, ec)) {
        return fs::absolute(tsx).lexically_normal().lexically_relative(map_folder).generic_string();
      }
    }
  }
  for (const fs::path& folder : folders) {
    if (!fs::is_regular_file(folder / kGfxFile, ec)) continue;
    Tileset({(folder / kGfxFile).string(), (map_folder / kTilesetFile).string()});
    return kTilesetFile;
  }
  throw Error(out, std::string("no ") + kTilesetFile + " for the map, and no " + kGfxFile +
                       " to make one from: name the tileset as the third argument");
}

}  // namespace

int Tiled(const Args& args) {
  const LevelSource source = ReadSource(args[0]);
  const std::string tileset = args.size() > 2 ? args[2] : TilesetForMap(args[1]);
  // A map's other properties go on to the new map; a text's head comment becomes its notes.
  std::vector<MapProperty> properties = source.properties;
  if (source.is_text && !source.Notes().empty())
    properties.push_back(NotesProperty(source.Notes()));
  WriteFileAtomically(args[1], PrintTiledMap(source.level, tileset, properties));
  return 0;
}

namespace {

// A pack's pack.ini against its maps folder: every line taken, every level it names there.
void CheckPack(const std::string& folder, const std::string& ini) {
  const LevelPack pack = ReadPack(FolderStore(folder.empty() ? "." : folder));
  std::size_t named = 0;
  for (const PackLevel& level : pack.levels) named += level.line > 0 ? 1 : 0;
  std::printf("%s: ok: %s, %zu level%s, %zu named here\n", ini.c_str(),
              pack.name.empty() ? "a pack without a name" : ("\"" + pack.name + "\"").c_str(),
              pack.levels.size(), pack.levels.size() == 1 ? "" : "s", named);
}

}  // namespace

int Check(const Args& args) {
  int status = 0;
  for (const std::string& path : args) {
    try {
      if (fs::path(path).filename() == kPackFile) {
        CheckPack(fs::path(path).parent_path().string(), path);
        continue;
      }
      const LevelSource source = ReadSource(path);
      const std::vector<LevelWarning> warnings = FindPlayWarnings(source.level);
      if (warnings.empty()) {
        const std::size_t layers = source.level.layers.size();
        std::printf("%s: ok: %d x %d cells, %zu layer%s\n", path.c_str(), source.level.mapw,
                    source.level.maph, layers, layers == 1 ? "" : "s");
      }
      for (const LevelWarning& warning : warnings) {
        std::fprintf(stderr, source.is_map ? "%s: %s: warning: %s\n" : "%s:%s: warning: %s\n",
                     path.c_str(),
                     source.CellPosition(warning.front, warning.column, warning.row).c_str(),
                     warning.message.c_str());
      }
    } catch (const Error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      status = 1;
    } catch (const std::exception& error) {
      // Whatever else stops one file (memory, say) is told with its name; the next goes on.
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
      status = 1;
    }
  }
  return status;
}

}  // namespace wander::level_tool
