// SPDX-License-Identifier: MIT
#include "level/level_pack.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "error.h"
#include "platform/text_lines.h"

namespace wander {
namespace {

// Turns pack.ini and the names in the maps folder into one list of levels. ReadPack has
// ParsePackIni read the statements, then rebuilds the list in folder order, taking each level from
// its pack.ini line or else naming it after its file. The pieces cut from a line stay views into
// it, so that a fault can give its column. The first fault throws, so a pack comes back whole or
// not at all.
constexpr std::string_view kLevelSuffix = ".dat";

// The result is a view into `s`, as ColumnOf needs, except for blank text: that gives a default
// view pointing nowhere, whose column must not be asked for.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The 1-based column of `part` within `line` (a view into it).
int ColumnOf(std::string_view line, std::string_view part) {
  return static_cast<int>(part.data() - line.data()) + 1;
}

bool HasControlCharacter(std::string_view text) {
  // Without the cast, bytes from 0x80 up (UTF-8 text) would be negative where char is signed and
  // pass for control characters. A tab does count as one.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A level file names a file of the maps folder itself: no folder, no way out of it.
std::string FileFault(std::string_view file) {
  if (file.empty()) return "a level line wants a file: level = FILE | NAME";
  // Appended piece by piece: GCC 12 warns wrongly about "\"" + std::string(...).
  std::string quoted = "\"";
  quoted.append(file).append("\"");
  if (!IsLevelFileName(file)) return quoted.append(" is no level file (FILE.dat)");
  // A backslash has already failed IsLevelFileName, so a folder is caught here by its "/", as in
  // "sub/a.dat". The leading dot test also refuses a bare ".dat".
  if (file.find_first_of("/\\") != std::string_view::npos || file.starts_with(".") ||
      HasControlCharacter(file)) {
    return quoted.append(" is not a plain file name of the maps folder");
  }
  return "";
}

}  // namespace

bool IsLevelFileName(std::string_view name) {
  // A stored path ("maps\\NAME") separates its folders with "\\": a name holding one would be
  // read from another place than the folder's entry.
  return name.ends_with(kLevelSuffix) && name.find('\\') == std::string_view::npos;
}

std::string LevelNameFromFile(std::string_view file) {
  std::string_view stem = file;
  if (stem.ends_with(kLevelSuffix)) stem.remove_suffix(kLevelSuffix.size());
  std::size_t start = 0;
  while (start < stem.size() && std::isdigit(static_cast<unsigned char>(stem[start])) != 0) {
    ++start;
  }
  while (start < stem.size() && (stem[start] == '-' || stem[start] == '_')) ++start;
  // A file called just ".dat" keeps its whole name, and "12-.dat" becomes "12-". Past these two
  // tests at least one character is left, which name[0] below relies on.
  if (stem.empty()) return std::string(file);
  if (start == stem.size()) return std::string(stem);
  std::string name(stem.substr(start));
  // Each dash or underscore becomes a space of its own: "12_old--mill.dat" is cut at start 3 and
  // gives "Old  mill" with two spaces.
  std::replace(name.begin(), name.end(), '-', ' ');
  std::replace(name.begin(), name.end(), '_', ' ');
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

LevelPack ParsePackIni(std::string_view text, const std::string& file_name) {
  LevelPack pack;
  std::set<std::string> said, files;
  for (const TextLine& line : SplitLines(text)) {
    const std::string_view content = Trim(line.text);
    if (content.empty() || content.front() == ';' || content.front() == '#') continue;
    // `at` must be a view into line.text, since the column is the distance between the two.
    auto fault = [&](std::string_view at, const std::string& message) {
      return Error(file_name, line.number, ColumnOf(line.text, at), message);
    };
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
      throw fault(content, "a statement reads NAME = VALUE (name, author, licence or level)");
    }
    const std::string key(Trim(content.substr(0, equals)));
    const std::string_view value = Trim(content.substr(equals + 1));
    if (HasControlCharacter(value)) throw fault(value, "a control character in the value");
    if (key == "name" || key == "author" || key == "licence" || key == "license") {
      // Both spellings share one entry in `said`, so a licence line followed by a license line is
      // refused as a repeat.
      const std::string field = key == "license" ? "licence" : key;
      if (!said.insert(field).second) throw fault(content, "a second " + field + " line");
      (field == "name" ? pack.name : field == "author" ? pack.author : pack.licence) = value;
      continue;
    }
    if (key != "level") {
      throw fault(content, "unknown statement \"" + key + "\" (name, author, licence or level)");
    }
    // FILE | NAME | SONG, the last two optional.
    std::vector<std::string_view> parts;
    // Runs at least once, so parts[0] exists even for an empty value. Empty parts are kept: "a.dat
    // | | climb" gives three, and the blank second one falls back to the name made from the file.
    for (std::string_view rest = value;;) {
      const std::size_t bar = rest.find('|');
      parts.push_back(Trim(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest = rest.substr(bar + 1);
    }
    // An empty value has no place in the line to point at, so the whole statement stands in for
    // it.
    const std::string_view at = value.empty() ? content : value;
    if (parts.size() > 3) throw fault(at, "a level line reads level = FILE | NAME | SONG");
    if (const std::string why = FileFault(parts[0]); !why.empty()) throw fault(at, why);
    PackLevel level;
    level.file = parts[0];
    if (!files.insert(level.file).second) throw fault(at, "a second line for " + level.file);
    level.name = parts.size() > 1 && !parts[1].empty() ? std::string(parts[1])
                                                       : LevelNameFromFile(level.file);
    if (parts.size() > 2) level.song = parts[2];
    level.line = line.number;
    pack.levels.push_back(std::move(level));
  }
  return pack;
}

LevelPack ReadPack(const LevelStore& store) {
  LevelPack pack;
  if (store.Holds(kPackFile)) {
    const std::vector<std::uint8_t> bytes = store.Read(kPackFile);
    pack = ParsePackIni(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        store.NameOf(kPackFile));
  }
  std::vector<PackLevel> lines = std::move(pack.levels);
  pack.levels.clear();
  const std::vector<std::string> names = store.MapNames();
  for (const std::string& file : names) {
    if (!IsLevelFileName(file)) continue;
    // ParsePackIni refuses a second line for the same file, so the first match is the only one.
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const PackLevel& l) { return l.file == file; });
    pack.levels.push_back(line != lines.end() ? *line
                                              : PackLevel{file, LevelNameFromFile(file), "", 0});
  }
  // The loop above passes over lines that match no folder entry; this one refuses them, so a
  // mistyped file name is not silently lost. Column 0 is given as only the line number was kept.
  for (const PackLevel& line : lines) {
    if (std::find(names.begin(), names.end(), line.file) == names.end()) {
      throw Error(store.NameOf(kPackFile), line.line, 0,
                  "no level " + line.file + " in " + store.MapsName());
    }
  }
  return pack;
}

}  // namespace wander
