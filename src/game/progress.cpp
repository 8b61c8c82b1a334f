// SPDX-License-Identifier: MIT
#include "game/progress.h"

#include <optional>
#include <vector>

#include "error.h"
#include "game/user_folders.h"
#include "platform/file_store.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace wander {
namespace {

// Turns the stored INI text into a Progress, edits single entries of that text, and decides during
// play when to write. One scanner serves both reading and editing: it fills the Progress and notes
// byte offsets for each line, so an edit can replace one value and leave the other bytes alone. A
// save parses the stored text again inside the store's change callback and writes only a better
// result. ProgressKeeper loads once when built, then updates its own copy after a pass even if the
// write failed.
constexpr const char* kSection = "furthest_level_done";
constexpr const char* kRecordsSection = "level_records";

enum class Section { kNone, kFurthest, kRecords };

// Carriage returns count as blanks, so a text with CRLF line ends parses like one with plain
// newlines. The result is still a view into the caller's text, which the scanner needs to compute
// offsets.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Only lowercase hex is accepted, which is what LevelListKey prints; a key typed in capitals is
// refused rather than becoming a second entry for the same list.
bool IsKey(std::string_view s) {
  if (s.size() != 16) return false;
  for (const char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// A level number 1..9999, or 0 for anything else.
std::int32_t LevelNumber(std::string_view s) {
  // Four digits at most keeps the sum below far from overflow, and refusing a leading zero leaves
  // one spelling per level: "42" gives 4, then 42, while "042" and "10000" give 0.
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

void MixSize(std::uint64_t& hash, std::uint64_t size) {
  std::uint8_t bytes[8];
  // The lowest byte goes first whatever the machine's byte order, so the key stays portable: a
  // size of 258 is mixed as 2, 1 and six zeros.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(size >> (8 * i));
  Mix(hash, bytes, 8);
}

}  // namespace

// Both the name and the contents go in, in list order, so renaming, editing or reordering a level
// gives another key and with it fresh progress. An error from the store's Read passes through to
// the caller.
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
  // The highest four bits come first: i = 0 shifts by 60, i = 15 by 0. Leading zeros are kept, so
  // the key has the 16 digits IsKey demands.
  for (int i = 0; i < 16; ++i) key[static_cast<std::size_t>(i)] = kHex[(hash >> (60 - 4 * i)) & 15];
  return key;
}

// 0 stands for nothing done; it cannot clash with a stored level, since the parser accepts none
// below 1.
std::int32_t Progress::FurthestOf(const std::string& key) const {
  const auto it = furthest.find(key);
  return it != furthest.end() ? it->second : 0;
}

namespace {

// A line of a progress text as the reader saw it.
struct SeenEntry {
  std::size_t begin = 0;  // the line's bytes in the text, without its "\n"
  std::size_t end = 0;
  Section section = Section::kNone;  // of the heading, or the section the line is under
  std::string key;  // a good entry's name ("KEY", or "KEY LEVEL" of a record); else empty
  std::size_t value_begin = 0;
  std::size_t value_end = 0;
};

// A record's name: "KEY LEVEL", the level-list key and the level's number.
std::optional<std::pair<std::string, std::int32_t>> RecordName(std::string_view name) {
  // The separator must be a space, not a tab; further blanks before the number are trimmed away.
  const std::size_t space = name.find(' ');
  if (space == std::string_view::npos) return {};
  const std::string_view key = name.substr(0, space);
  const std::int32_t level = LevelNumber(Trim(name.substr(space + 1)));
  if (!IsKey(key) || level == 0) return {};
  return std::make_pair(std::string(key), level);
}

// Fills progress and returns one SeenEntry per line, bad ones included, so that UpdateEntry can
// find its place by offset. An empty warn keeps the scan silent. Offsets are taken by subtracting
// text.data(), so text must outlive the scan unchanged.
std::vector<SeenEntry> ScanProgress(const std::string& text, const std::string& file,
                                    const ProgressWarning& warn, Progress& progress) {
  std::vector<SeenEntry> lines;
  Section section = Section::kNone;
  // An editor's byte order mark is no part of the first line.
  const std::size_t bom = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const std::string_view body = std::string_view(text).substr(bom);
  for (const TextLine& numbered : SplitLines(body)) {
    const std::string_view line = Trim(numbered.text);
    SeenEntry seen;
    // The first line begins at 0 so that its range covers a byte order mark, although its text
    // starts after it.
    seen.begin =
        numbered.number == 1 ? 0 : static_cast<std::size_t>(numbered.text.data() - text.data());
    seen.end = static_cast<std::size_t>(numbered.text.data() - text.data()) + numbered.text.size();
    auto skip = [&](const std::string& why) {
      if (warn) warn(file + ":" + std::to_string(numbered.number) + ": " + why + "; line skipped");
    };
    auto keep = [&] {
      seen.section = section;
      lines.push_back(seen);
    };
    if (line.empty() || line[0] == '#' || line[0] == ';') {
      keep();
      continue;
    }
    if (line[0] == '[') {
      if (line.back() != ']') {
        skip("a section name ends with ']'");
        // A broken heading also closes the section before it; otherwise the entries below would be
        // counted under the wrong section.
        section = Section::kNone;
        keep();
        continue;
      }
      section = line == std::string("[") + kSection + "]"          ? Section::kFurthest
                : line == std::string("[") + kRecordsSection + "]" ? Section::kRecords
                                                                   : Section::kNone;
      if (section == Section::kNone) skip("unknown section " + ShortQuote(line));
      keep();
      continue;
    }
    if (section == Section::kNone) {
      skip(std::string("outside the [") + kSection + "] and [" + kRecordsSection + "] sections");
      keep();
      continue;
    }
    // The first '=' splits the line, so "KEY = 3 = 4" has the value "3 = 4" and is refused as a
    // level.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      skip(section == Section::kFurthest ? "expected \"KEY = LEVEL\""
                                         : "expected \"KEY LEVEL = C coins, P passes\"");
      keep();
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (section == Section::kRecords) {
      const auto name = RecordName(key);
      const auto record = ParseRecordText(value);
      if (!name) {
        skip("a record is named by a level-list key of 16 hex digits and a level from 1 to 9999");
      } else if (!record) {
        skip("a record is \"C coins, P passes\", whole numbers, P at least 1");
      } else {
        // A repeated entry overwrites the earlier one, so the last good line counts even if it is
        // the worse one. UpdateEntry searches backwards to match this.
        progress.records[name->first][name->second] = *record;
        // The name is rebuilt with one space, so a line written with several blanks between key
        // and level is still found when its record is updated.
        seen.key = name->first + " " + std::to_string(name->second);
        seen.value_begin = static_cast<std::size_t>(value.data() - text.data());
        seen.value_end = seen.value_begin + value.size();
      }
      keep();
      continue;
    }
    if (!IsKey(key)) {
      skip("a level-list key is 16 hex digits");
      keep();
      continue;
    }
    const std::int32_t level = LevelNumber(value);
    if (level == 0) {
      skip("the level is a number from 1 to 9999");
      keep();
      continue;
    }
    progress.furthest[std::string(key)] = level;
    seen.key = std::string(key);
    seen.value_begin = static_cast<std::size_t>(value.data() - text.data());
    seen.value_end = seen.value_begin + value.size();
    keep();
  }
  return lines;
}

// The text with the entry `name` of a section set to `value`: the entry that counts now (its
// last good line) gets the new value in place, else a line is added at the end of the section
// (or the section at the end). Every other line stays as it is.
std::string UpdateEntry(const std::string& text, Section section, const std::string& name,
                        const std::string& value) {
  // Only the line positions are wanted here; the parsed values are dropped and no warning is
  // repeated.
  Progress ignored;
  const std::vector<SeenEntry> lines = ScanProgress(text, "", nullptr, ignored);
  const std::string entry = name + " = " + value;
  const std::string newline = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  // Comments, headings and bad lines have an empty key, so they never match a name and are never
  // overwritten.
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i].section != section || lines[i].key != name) continue;
    // The value's range is already trimmed, so the blanks around it and the line's end survive:
    // changing 3 to 12 in "KEY =  3 " gives "KEY =  12 ".
    return text.substr(0, lines[i].value_begin) + value + text.substr(lines[i].value_end);
  }
  // Else a new line after the section's last line that is neither blank nor a comment.
  std::optional<std::size_t> after;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line =
        Trim(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin));
    // The section's own heading qualifies too, so an empty section gets its first entry right
    // below the heading. Trailing comments and blank lines stay below the new line.
    if (lines[i].section == section && !line.empty() && line[0] != '#' && line[0] != ';') {
      after = i;
    }
  }
  std::string out = text;
  if (!out.empty() && out.back() != '\n') out += newline;
  if (!after) {
    const char* heading = section == Section::kFurthest ? kSection : kRecordsSection;
    return out + "[" + heading + "]" + newline + entry + newline;
  }
  const std::size_t end = text.find('\n', lines[*after].end);
  // No newline after that line means it ends the text; out has had one added by now, so the entry
  // starts on its own line.
  if (end == std::string::npos) return out + entry + newline;
  return text.substr(0, end + 1) + entry + newline + text.substr(end + 1);
}

bool BlankText(const std::string& text) {
  // A text holding only a byte order mark counts as blank, and is then replaced whole. One with
  // only comments does not, so its comments are kept.
  const std::size_t bom = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  return text.find_first_not_of(" \t\r\n", bom) == std::string::npos;
}

}  // namespace

Progress ParseProgress(const std::string& text, const std::string& file,
                       const ProgressWarning& warn) {
  Progress progress;
  ScanProgress(text, file, warn, progress);
  return progress;
}

// The maps print keys in text order and levels in number order. The first heading is printed even
// with no entry below it, as happens when a record is the first thing saved.
std::string PrintProgress(const Progress& progress) {
  std::string text = "# wander: the furthest level done in each game folder, by its level list\n[";
  text += kSection;
  text += "]\n";
  for (const auto& [key, level] : progress.furthest) {
    text += key + " = " + std::to_string(level) + "\n";
  }
  if (progress.records.empty()) return text;
  text += "# the records per level: the most coins and the fewest passes to the exit\n[";
  text += kRecordsSection;
  text += "]\n";
  for (const auto& [key, levels] : progress.records) {
    for (const auto& [level, record] : levels) {
      text += key + " " + std::to_string(level) + " = " + RecordText(record) + "\n";
    }
  }
  return text;
}

std::string UpdateProgressText(const std::string& text, const std::string& key,
                               std::int32_t level) {
  if (BlankText(text)) {
    Progress progress;
    progress.furthest[key] = level;
    return PrintProgress(progress);
  }
  return UpdateEntry(text, Section::kFurthest, key, std::to_string(level));
}

std::string UpdateRecordText(const std::string& text, const std::string& key, std::int32_t level,
                             const LevelRecord& record) {
  if (BlankText(text)) {
    Progress progress;
    progress.records[key][level] = record;
    return PrintProgress(progress);
  }
  return UpdateEntry(text, Section::kRecords, key + " " + std::to_string(level),
                     RecordText(record));
}

// A missing folder or level gives a default LevelRecord, which SaveRecord hands to Beat as the
// record to be beaten.
LevelRecord Progress::RecordOf(const std::string& key, std::int32_t level) const {
  const auto folder = records.find(key);
  if (folder == records.end()) return {};
  const auto it = folder->second.find(level);
  return it != folder->second.end() ? it->second : LevelRecord{};
}

std::string ProgressPath(bool no_config, const std::function<std::string(const char*)>& env) {
  if (no_config) return "";
  return UserFilePath(env, "XDG_DATA_HOME", ".local/share", "progress.ini");
}

// A store with no text yet gives empty progress without a warning. Unlike ParseProgress, this
// calls warn unchecked on an error, so it must be set.
Progress LoadProgress(KeyValueStore& store, const ProgressWarning& warn) {
  try {
    const std::optional<std::string> text = store.Read(kProgressKey);
    if (!text) return {};
    return ParseProgress(*text, store.NameOf(kProgressKey), warn);
  } catch (const Error& e) {
    // Saving never replaces a file it could not read: other folders' progress is in it.
    warn(std::string(e.what()) + "; starting without the progress kept, and none is kept this run");
    return {};
  }
}

// False covers a store that does not keep the key, a level no further than the stored one, and a
// failed write, so it is not by itself a sign of failure.
bool SaveProgress(KeyValueStore& store, const std::string& key, std::int32_t level,
                  const ProgressWarning& warn) {
  if (!store.Keeps(kProgressKey)) return false;
  bool further = false;
  try {
    store.Change(kProgressKey, [&](const std::optional<std::string>& text) {
      // Read again at the moment of writing: another run of the game may have got further.
      const std::string now = text.value_or("");
      // With 7 stored, finishing 5 or 7 returns no text and leaves the file as it is; finishing 8
      // writes. The parse is silent because this runs at each save.
      if (ParseProgress(now, store.NameOf(kProgressKey), nullptr).FurthestOf(key) >= level)
        return std::optional<std::string>();
      further = true;
      return std::optional<std::string>(UpdateProgressText(now, key, level));
    });
  } catch (const Error& e) {
    warn(std::string(e.what()) + "; the progress is not saved");
    return false;
  }
  return further;
}

bool SaveRecord(KeyValueStore& store, const std::string& key, std::int32_t level,
                const LevelRecord& run, const ProgressWarning& warn) {
  if (!store.Keeps(kProgressKey)) return false;
  bool beaten = false;
  try {
    store.Change(kProgressKey, [&](const std::optional<std::string>& text) {
      const std::string now = text.value_or("");
      LevelRecord record =
          ParseProgress(now, store.NameOf(kProgressKey), nullptr).RecordOf(key, level);
      // Beat changes record as well as comparing, so the text written below holds the merged
      // record, not simply this run's.
      if (!Beat(record, run)) return std::optional<std::string>();
      beaten = true;
      return std::optional<std::string>(UpdateRecordText(now, key, level, record));
    });
  } catch (const Error& e) {
    // An error after the callback has set beaten still ends in false: the flag tells that a write
    // was asked for, not that it succeeded.
    warn(std::string(e.what()) + "; the record is not saved");
    return false;
  }
  return beaten;
}

Progress LoadProgress(const std::string& path, const ProgressWarning& warn) {
  FileStore store = PlayerFiles("", path);
  return LoadProgress(store, warn);
}

bool SaveProgress(const std::string& path, const std::string& key, std::int32_t level,
                  const ProgressWarning& warn) {
  FileStore store = PlayerFiles("", path);
  return SaveProgress(store, key, level, warn);
}

ProgressKeeper::ProgressKeeper(KeyValueStore* store, std::string key, ProgressWarning warn)
    : store_(store), key_(std::move(key)), warn_(std::move(warn)) {
  // The store is borrowed and must outlive the keeper. PlayMode passes null for a replay or an
  // empty level key; progress then lives in memory only.
  if (store_ != nullptr) progress_ = LoadProgress(*store_, warn_);
}

// The keeper owns this store. owned_ is declared before store_, so it is already built when store_
// takes its pointer; swapping the members would break that.
ProgressKeeper::ProgressKeeper(const std::string& path, std::string key, ProgressWarning warn)
    : owned_(std::make_unique<FileStore>(PlayerFiles("", path))),
      store_(owned_.get()),
      key_(std::move(key)),
      warn_(std::move(warn)) {
  progress_ = LoadProgress(*store_, warn_);
}

// Hands out a copy, so a map taken earlier does not follow later passes.
std::map<std::int32_t, LevelRecord> ProgressKeeper::records() const {
  const auto it = progress_.records.find(key_);
  return it != progress_.records.end() ? it->second : std::map<std::int32_t, LevelRecord>{};
}

void ProgressKeeper::AfterPass(const World& world) {
  // A value comes only when a run has finished. BeforePass has to be called ahead of each pass,
  // since run_ notes the start of a level there.
  if (const auto finished = run_.AfterPass(world)) {
    const auto& [level, run] = *finished;
    if (store_ != nullptr) SaveRecord(*store_, key_, level, run, warn_);
    // The copy in memory is merged separately from the stored record, so records() shows this run
    // even without a store or after a failed write.
    Beat(progress_.records[key_][level], run);
  }
  // world.level is the loaded level's number; the exit turns the state to done or won.
  if (world.gamestate != kLevelDone && world.gamestate != kWon) return;
  // The state may stay done for several passes. Once furthest holds this level, the later ones
  // return here, so there is neither a second write nor a repeated warning after a failed one.
  if (world.level <= furthest()) return;
  if (store_ != nullptr) SaveProgress(*store_, key_, world.level, warn_);
  // Whether written or not (a failure was told), this run counts it.
  progress_.furthest[key_] = world.level;
}

}  // namespace wander
