// SPDX-License-Identifier: MIT
#include "commands.h"

#include <cstdio>

#include "authoring/level_checks.h"
#include "authoring/level_source.h"
#include "authoring/tiled_map.h"
#include "error.h"
#include "platform/atomic_write.h"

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

int Tiled(const Args& args) {
  const LevelSource source = ReadSource(args[0]);
  const std::string tileset = args.size() > 2 ? args[2] : "wander.tsx";
  // A map's other properties go on to the new map; a text's head comment becomes its notes.
  std::vector<MapProperty> properties = source.properties;
  if (source.is_text && !source.Notes().empty())
    properties.push_back(NotesProperty(source.Notes()));
  WriteFileAtomically(args[1], PrintTiledMap(source.level, tileset, properties));
  return 0;
}

int Check(const Args& args) {
  int status = 0;
  for (const std::string& path : args) {
    try {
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
    }
  }
  return status;
}

}  // namespace wander::level_tool
