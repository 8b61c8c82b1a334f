/*
 * Remembers the highest level finished for each level list, as text in one small file.
 * LevelListKey hashes the levels into the key an entry is filed under, ParseProgress and
 * PrintProgress turn text into the map and back, and LoadProgress and SaveProgress add the file
 * and turn an Error into a warning. ProgressKeeper loads when it is built; when a level is done
 * further than before, it loads again, raises its own entry and writes the whole map. An empty
 * path stands for no file and is neither read nor written.
 */
#include "game/progress.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "error.h"
#include "game/user_folders.h"
#include "platform/atomic_write.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace wander {
namespace {

constexpr const char* kSection = "furthest_level_done";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Accepts just the form LevelListKey prints. Uppercase digits fail, so one list cannot be filed
// under two spellings.
bool IsKey(std::string_view s) {
  if (s.size() != 16) return false;
  for (const char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// A level number 1..9999, or 0 for anything else.
std::int32_t LevelNumber(std::string_view s) {
  // The length is limited before the digits are added up, so n stays within 9999 and cannot
  // overflow. A leading zero is refused: "07" gives 0, while "42" gives 4, then 4 * 10 + 2.
  if (s.empty() || s.size() > 4 || s[0] == '0') return 0;
  std::int32_t n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// FNV-1a, 64 bits: the same key on every machine.
void Mix(std::uint64_t& hash, const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
}

// Feeds the size as eight bytes, lowest first, by shifting, so the machine's own byte order does
// not change the key: 258 goes in as 2, 1 and six zeros.
void MixSize(std::uint64_t& hash, std::uint64_t size) {
  std::uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(size >> (8 * i));
  Mix(hash, bytes, 8);
}

}  // namespace

std::string LevelListKey(const World& world, const LevelStore& store) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::string& stored : world.maps) {
    // Each part with its length first, so that no two lists give the same stream.
    MixSize(hash, stored.size());
    Mix(hash, reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size());
    const std::vector<std::uint8_t> bytes = store.Read(stored);
    MixSize(hash, bytes.size());
    Mix(hash, bytes.data(), bytes.size());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key(16, '0');
  // The highest four bits come first: i = 0 shifts by 60, i = 15 by 0. Leading zeros stay, so the
  // key has the 16 digits IsKey asks for.
  for (int i = 0; i < 16; ++i) key[static_cast<std::size_t>(i)] = kHex[(hash >> (60 - 4 * i)) & 15];
  return key;
}

std::int32_t Progress::FurthestOf(const std::string& key) const {
  const auto it = furthest.find(key);
  return it != furthest.end() ? it->second : 0;
}

Progress ParseProgress(const std::string& text, const std::string& file,
                       const ProgressWarning& warn) {
  Progress progress;
  bool in_section = false;
  for (const TextLine& numbered : SplitLines(text)) {
    const std::string_view line = Trim(numbered.text);
    auto skip = [&](const std::string& why) {
      warn(file + ":" + std::to_string(numbered.number) + ": " + why + "; line skipped");
    };
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      if (line.back() != ']') {
        skip("a section name ends with ']'");
        // The lines after a broken header belong to no section, so each of them is skipped with
        // its own warning.
        in_section = false;
        continue;
      }
      in_section = line == std::string("[") + kSection + "]";
      if (!in_section) skip("unknown section " + std::string(line));
      continue;
    }
    if (!in_section) {
      skip(std::string("outside the [") + kSection + "] section");
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      skip("expected \"KEY = LEVEL\"");
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (!IsKey(key)) {
      skip("a level-list key is 16 hex digits");
      continue;
    }
    const std::int32_t level = LevelNumber(value);
    if (level == 0) {
      skip("the level is a number from 1 to 9999");
      continue;
    }
    // A key that appears twice keeps its last line, even if the earlier level was higher.
    progress.furthest[std::string(key)] = level;
  }
  return progress;
}

std::string PrintProgress(const Progress& progress) {
  std::string text = "# wander: the furthest level done in each game folder, by its level list\n[";
  text += kSection;
  text += "]\n";
  for (const auto& [key, level] : progress.furthest) {
    text += key + " = " + std::to_string(level) + "\n";
  }
  return text;
}

std::string ProgressPath(bool no_config, const std::function<std::string(const char*)>& env) {
  if (no_config) return "";
  return UserFilePath(env, "XDG_DATA_HOME", ".local/share", "progress.ini");
}

Progress LoadProgress(const std::string& path, const ProgressWarning& warn) {
  if (path.empty()) return {};
  std::error_code ec;
  // With an error_code this does not throw; a path that cannot be checked counts as missing,
  // without a warning.
  if (!std::filesystem::exists(path, ec)) return {};
  try {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return ParseProgress(std::string(bytes.begin(), bytes.end()), path, warn);
  } catch (const Error& e) {
    warn(std::string(e.what()) + "; starting without the progress kept");
    return {};
  }
}

void SaveProgress(const std::string& path, const Progress& progress, const ProgressWarning& warn) {
  if (path.empty()) return;
  try {
    WriteFileAtomically(path, PrintProgress(progress));
  } catch (const Error& e) {
    warn(std::string(e.what()) + "; the progress is not saved");
  }
}

ProgressKeeper::ProgressKeeper(std::string path, std::string key, ProgressWarning warn)
    : path_(std::move(path)), key_(std::move(key)), warn_(std::move(warn)) {
  // Uses the members, because the parameters have been moved from by now.
  progress_ = LoadProgress(path_, warn_);
}

void ProgressKeeper::AfterPass(const World& world) {
  // world.level is the loaded level's number; the exit turns the state to done or won.
  if (world.gamestate != kLevelDone && world.gamestate != kWon) return;
  // Once the entry is raised, later passes in the same state stop here without touching the file.
  if (world.level <= furthest()) return;
  // Read again first: another run of the game may have got further meanwhile, or kept
  // another folder's progress.
  progress_ = LoadProgress(path_, warn_);
  // With 5 in memory, 7 in the file and level 6 just done, it ends here: progress_ now holds 7 and
  // nothing is written.
  if (world.level <= furthest()) return;
  // Without a path the reload gave an empty map, so this entry is the only one and lives in memory
  // alone.
  progress_.furthest[key_] = world.level;
  SaveProgress(path_, progress_, warn_);
}

}  // namespace wander
