// SPDX-License-Identifier: MIT
// The folders of src/ and tools/ include only what src/README.md's table lets them: every
// `#include "..."` line is checked, and every `#include <...>` of a library that has its room
// (SDL2, emscripten, libpng, nlohmann-json, zlib); a broken rule is named by file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace wander {
namespace {

namespace fs = std::filesystem;

// Folder (or top-level header) -> the folders and headers it may include, and the libraries
// with a room of their own that it may use, as "lib:NAME".
using Rules = std::map<std::string, std::set<std::string>>;

// The libraries kept to the rows that name them, by how their headers are included.
struct RoomLibrary {
  const char* name;    // as the table writes it
  const char* prefix;  // of the header's name between the angle brackets
};
constexpr RoomLibrary kRoomLibraries[] = {
    {"SDL2", "SDL"},         {"emscripten", "emscripten"},   {"libpng", "png.h"},
    {"libpng", "pngconf.h"}, {"nlohmann-json", "nlohmann/"}, {"zlib", "zlib.h"},
};

// The room library an angled include names, or none (the standard library, the system).
const char* RoomLibraryOf(const std::string& header) {
  for (const RoomLibrary& library : kRoomLibraries) {
    if (header.starts_with(library.prefix)) return library.name;
  }
  return nullptr;
}

std::vector<std::string> Backticked(const std::string& text) {
  std::vector<std::string> names;
  static const std::regex kName("`([^`]+)`");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kName);
       it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

// The rows of the table: | `folder`, ... | for | may use |.
Rules ReadRules(std::istream& readme) {
  Rules rules;
  std::string line;
  while (std::getline(readme, line)) {
    if (!line.starts_with("| `")) continue;
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    if (cells.size() < 3) continue;
    std::vector<std::string> uses = Backticked(cells[2]);
    // The libraries follow the folders, after a semicolon.
    if (const std::size_t semicolon = cells[2].find(';'); semicolon != std::string::npos) {
      const std::string libraries = cells[2].substr(semicolon);
      for (const RoomLibrary& library : kRoomLibraries) {
        if (libraries.find(library.name) != std::string::npos) {
          uses.push_back(std::string("lib:") + library.name);
        }
      }
    }
    for (const std::string& unit : Backticked(cells[0])) {
      rules[unit].insert(uses.begin(), uses.end());
    }
  }
  return rules;
}

// The table's unit of a file of the tree, "" when it has none: "platform/sdl/" for
// src/platform/sdl/x.cpp, "world.h" for src/world.h, "error.h" for src/error.cpp too.
std::string UnitOf(const std::string& path, const Rules& rules) {
  if (path.starts_with("tools/")) return "tools/";
  if (!path.starts_with("src/")) return "";
  const std::string inner = path.substr(4);
  const std::size_t slash = inner.find('/');
  if (slash == std::string::npos) {
    const std::string header = fs::path(inner).stem().string() + ".h";
    return rules.contains(header) ? header : "";
  }
  std::string best;
  for (const auto& [unit, uses] : rules) {
    if (unit.ends_with('/') && inner.starts_with(unit) && unit.size() > best.size()) best = unit;
  }
  return best;
}

struct Include {
  std::string file;  // relative to the root, with "/"
  int line;
  std::string name;     // as written between the quotes or the angle brackets
  bool angled = false;  // <...>
};

// What `include` names, relative to the root: next to its file first, then under src/ and,
// for a tool's file, under the tool's folder (the include folders of the build). Empty when it
// is in none of them.
std::string Resolve(const fs::path& root, const Include& include) {
  const fs::path file(include.file);
  const fs::path own = file.parent_path() / include.name;
  fs::path tool = fs::path("src") / include.name;
  if (auto part = file.begin(); part != file.end() && *part == "tools" && ++part != file.end()) {
    tool = fs::path("tools") / *part / include.name;
  }
  for (const fs::path& candidate : {own, fs::path("src") / include.name, tool}) {
    if (fs::exists(root / candidate)) return candidate.lexically_normal().generic_string();
  }
  return "";
}

// Every broken rule, as "FILE:LINE: ..." lines.
std::vector<std::string> Violations(const fs::path& root, const Rules& rules,
                                    const std::vector<Include>& includes) {
  std::vector<std::string> faults;
  for (const Include& include : includes) {
    const std::string where = include.file + ":" + std::to_string(include.line) + ": ";
    const std::string from = UnitOf(include.file, rules);
    const std::string target = Resolve(root, include);
    if (from.empty()) {
      faults.push_back(where + "the file is in no folder of the table");
      continue;
    }
    if (include.angled) {
      const char* library = RoomLibraryOf(include.name);
      if (library == nullptr || rules.at(from).contains(std::string("lib:") + library)) continue;
      faults.push_back(where + "`" + from + "` may not use " + library + " (#include <" +
                       include.name + ">)");
      continue;
    }
    if (target.empty()) {
      faults.push_back(where + "\"" + include.name + "\" is no file of src/ or tools/");
      continue;
    }
    const std::string to = UnitOf(target, rules);
    if (to == from || rules.at(from).contains(to)) continue;
    faults.push_back(where + "`" + from + "` may not use `" + (to.empty() ? target : to) +
                     "` (#include \"" + include.name + "\")");
  }
  return faults;
}

std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder) {
  std::vector<Include> includes;
  static const std::regex kInclude(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      std::smatch match;
      if (std::regex_search(text, match, kInclude)) {
        const bool angled = match[2].matched;
        includes.push_back({fs::relative(entry.path(), root).generic_string(), number,
                            angled ? match[2] : match[1], angled});
      }
    }
  }
  return includes;
}

TEST(IncludeRules, EveryIncludeOfSrcAndToolsKeepsTheFolderTable) {
  const fs::path root = WANDER_SOURCE_DIR;
  std::ifstream readme(root / "src" / "README.md");
  const Rules rules = ReadRules(readme);
  ASSERT_TRUE(rules.contains("level/") && rules.contains("tools/")) << "the table is not read";

  std::vector<Include> includes = IncludesUnder(root, "src");
  const std::vector<Include> tools = IncludesUnder(root, "tools");
  includes.insert(includes.end(), tools.begin(), tools.end());
  ASSERT_GT(includes.size(), 100u);

  std::vector<std::string> faults = Violations(root, rules, includes);
  std::sort(faults.begin(), faults.end());
  std::string report;
  for (const std::string& fault : faults) report += fault + "\n";
  EXPECT_TRUE(faults.empty()) << report;
}

// The check itself, on includes made up for it against the real tree: a model folder reaching
// up into the tick, one reaching into SDL's platform, and SDL's own header outside its room
// are caught; a permitted edge, a file's own folder, a file next to it, SDL in its room and the
// standard library are not.
TEST(IncludeRules, NamesTheFileAndLineOfABrokenEdge) {
  const fs::path root = WANDER_SOURCE_DIR;
  std::istringstream readme(
      "| `level/` | | `world.h` |\n| `player/` | | `level/` |\n| `flow/` | | `player/` |\n"
      "| `world.h` | | `level/` |\n| `platform/` | | |\n| `platform/sdl/` | | `platform/`; SDL2 |\n"
      "| `tools/` | | `level/` |\n");
  const Rules rules = ReadRules(readme);
  const std::vector<std::string> faults =
      Violations(root, rules,
                 {{"src/player/tile_effects.cpp", 3, "flow/engine.h"},
                  {"src/level/tile.cpp", 7, "platform/sdl/sdl_keys.h"},
                  {"src/player/movement.cpp", 4, "level/tile.h"},
                  {"src/player/movement.cpp", 5, "player/player.h"},
                  {"src/level/tile.cpp", 5, "world.h"},
                  {"tools/level/verify.cpp", 4, "verify.h"},
                  {"tools/level/verify.cpp", 9, "no/such.h"},
                  {"src/player/movement.cpp", 6, "SDL.h", true},
                  {"src/platform/sdl/sdl_window.cpp", 3, "SDL.h", true},
                  {"src/player/movement.cpp", 7, "vector", true}});
  EXPECT_EQ(faults,
            (std::vector<std::string>{
                "src/player/tile_effects.cpp:3: `player/` may not use `flow/` "
                "(#include \"flow/engine.h\")",
                "src/level/tile.cpp:7: `level/` may not use `platform/sdl/` "
                "(#include \"platform/sdl/sdl_keys.h\")",
                "tools/level/verify.cpp:9: \"no/such.h\" is no file of src/ or tools/",
                "src/player/movement.cpp:6: `player/` may not use SDL2 (#include <SDL.h>)"}));
}

// The real table keeps SDL to its platform and the designers' forms out of the App.
TEST(IncludeRules, TheTableRefusesSdlInThePlayerAndAuthoringInTheGame) {
  const fs::path root = WANDER_SOURCE_DIR;
  std::ifstream readme(root / "src" / "README.md");
  const Rules rules = ReadRules(readme);
  const std::vector<std::string> faults =
      Violations(root, rules,
                 {{"src/player/movement.cpp", 2, "SDL.h", true},
                  {"src/game/pass.cpp", 3, "authoring/level_text.h"},
                  {"src/level/tile.cpp", 4, "png.h", true},
                  {"src/platform/png.cpp", 4, "png.h", true},
                  {"src/game/wander_main.cpp", 5, "game/source_play/source_level_store.h"}});
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "src/player/movement.cpp:2: `player/` may not use SDL2 (#include <SDL.h>)",
                        "src/game/pass.cpp:3: `game/` may not use `authoring/` "
                        "(#include \"authoring/level_text.h\")",
                        "src/level/tile.cpp:4: `level/` may not use libpng (#include <png.h>)"}));
}

}  // namespace
}  // namespace wander
