// SPDX-License-Identifier: MIT
#include "game/input_script.h"

#include <algorithm>
#include <limits>

#include "error.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace wander {
namespace {

// Far beyond any run; keeps the arithmetic on pass numbers away from overflow.
constexpr std::int64_t kMaxPass = std::int64_t{1} << 53;

// '\r' counts as blank so that lines ending in "\r\n" parse like those ending in "\n".
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the same text, empty when the line is all blanks; nothing is copied.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A count that a script cannot push past the int range, however many letters it holds.
void AddPress(int& count) {
  if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace

// Splits the line at its first blank into a word and a trimmed value. "end" goes to ParseEnd
// before the test on entries, because it is the one heading that may stand after passes.
template <typename Fail>
void InputScript::ParseHeading(std::string_view line, const Fail& fail) {
  std::size_t space = 0;
  while (space < line.size() && !IsBlank(line[space])) ++space;
  const std::string_view word = line.substr(0, space);
  const std::string_view value = Trim(line.substr(space));
  if (word == "end") {
    ParseEnd(value, fail);
    return;
  }
  if (!entries_.empty()) throw fail("\"" + ShortQuote(line) + "\" belongs before the passes");
  if (word == "levels") {
    // The value is already trimmed, so a blank found here lies inside it and would make two words
    // of the key.
    if (value.empty() || value.find_first_of(" \t") != std::string_view::npos) {
      throw fail("expected \"levels KEY\"");
    }
    level_key_ = std::string(value);
    return;
  }
  if (word != "start" && word != "reach") {
    throw fail("unknown line \"" + ShortQuote(word) +
               "\": expected levels, start, reach, a pass or end");
  }
  std::int32_t number = 0;
  for (const char c : value) {
    // The size is tested before the digit is added, so `number` can grow from 99999 to 999999 but
    // no further, well inside 32 bits. Leading zeros do not count towards this.
    if (c < '0' || c > '9' || number > 99999)
      throw fail("expected \"" + ShortQuote(word) + " N\", N a level number");
    number = number * 10 + (c - '0');
  }
  // Catches both "start 0" and a missing value, which leaves the loop above unentered. 0 is kept
  // free to mean that the script does not say.
  if (number < 1) throw fail("expected \"" + ShortQuote(word) + " N\", N a level number");
  (word == "start" ? start_level_ : reach_) = number;
}

template <typename Fail>
void InputScript::ParseEnd(std::string_view value, const Fail& fail) {
  if (end_ >= 0) throw fail("a second \"end\"");
  std::int64_t passes = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') throw fail("expected \"end N\", N the passes the run played");
    passes = passes * 10 + (c - '0');
    // Testing after each digit keeps the next multiplication by ten far inside 64 bits.
    if (passes > kMaxPass) throw fail("pass number too large");
  }
  if (value.empty()) throw fail("expected \"end N\", N the passes the run played");
  // N is a count while LastPass is an index from 0: with keys in pass 7, "end 7" is refused and
  // "end 8" is the least allowed. Without any passes LastPass is -1, so "end 0" is accepted.
  if (passes <= LastPass()) {
    throw fail("the run ends after " + std::to_string(passes) + " passes, before its pass " +
               std::to_string(LastPass()));
  }
  end_ = passes;
}

InputScript InputScript::Parse(std::string_view text, const std::string& name,
                               const Warning& warn) {
  InputScript script;
  std::int64_t previous = 0;  // the pass of the line before
  const std::vector<TextLine> lines = SplitLines(text);
  // The game writes each line of a recording whole, "\n" included: one without it was cut.
  const bool cut = text.starts_with(kRecordingMark) && !text.ends_with('\n');
  for (const TextLine& numbered : lines) {
    std::string_view line = numbered.text;
    const int line_number = numbered.number;
    // The cut line is dropped unread, since its remains could still parse as something else: "12
    // UU" cut to "12 U" would lose a press without any fault.
    if (cut && line_number == lines.back().number) {
      if (warn) {
        warn(name + ":" + std::to_string(line_number) +
             ": the recording's last line was cut off; it plays up to the line before");
      }
      break;
    }
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    line = Trim(line);
    if (line.empty()) continue;

    auto fail = [&](const std::string& reason) { return Error(name, line_number, 0, reason); };
    // Tested after comments and blank lines are skipped, so those may still follow the end.
    if (script.end_ >= 0) throw fail("nothing may follow the run's \"end\"");
    // Headings start with a small letter, passes with a digit or '+', so the first character tells
    // them apart.
    if (line[0] >= 'a' && line[0] <= 'z') {
      script.ParseHeading(line, fail);
      continue;
    }
    // "+N" counts from the pass of the line before (from pass 0 on the first line).
    const bool relative = line.front() == '+';
    std::size_t i = relative ? 1 : 0;
    const std::size_t digits = i;
    std::int64_t pass = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
      pass = pass * 10 + (line[i] - '0');
      if (pass > kMaxPass) throw fail("pass number too large");
      ++i;
    }
    if (i == digits) {
      throw fail(relative ? "expected a number of passes after '+', then the keys"
                          : "expected a pass number, then the keys (U, D, L, R, X)");
    }
    // After a line for pass 10, "+5 U" means pass 15 and "+0 U" adds to pass 10. Both terms are at
    // most kMaxPass, so the sum cannot overflow before it is tested.
    if (relative) {
      pass += previous;
      if (pass > kMaxPass) throw fail("pass number too large");
    }
    // Must come before the next test, which reads line[i].
    if (i == line.size()) throw fail("pass " + std::to_string(pass) + " names no keys");
    if (!IsBlank(line[i])) throw fail("expected a space after the pass number");
    const std::string_view keys = Trim(line.substr(i));
    if (!script.entries_.empty() && pass < script.entries_.back().pass) {
      throw fail("pass " + std::to_string(pass) + " comes after pass " +
                 std::to_string(script.entries_.back().pass) + ": passes must not go down");
    }
    // A repeated pass adds to its entry instead of making a second one: "5 U" then "5 UR" gives
    // two ups and one right. This keeps the entries strictly ascending, as the binary search in
    // KeysOf needs.
    if (script.entries_.empty() || script.entries_.back().pass != pass) {
      script.entries_.push_back({pass, {}});
    }
    previous = pass;
    KeyCounts& counts = script.entries_.back().keys;
    for (const char key : keys) {
      switch (key) {
        case 'U': AddPress(counts.up); break;
        case 'D': AddPress(counts.down); break;
        case 'L': AddPress(counts.left); break;
        case 'R': AddPress(counts.right); break;
        case 'X': AddPress(counts.giveup); break;
        case '>': AddPress(counts.next_level); break;
        case '<': AddPress(counts.previous_level); break;
        default:
          if (IsBlank(key)) throw fail("the keys of a pass are written together, as in \"UD\"");
          throw fail(std::string("unknown key '") + key + "': keys are U, D, L, R, X, > and <");
      }
    }
  }
  return script;
}

// The text handed to Parse only views `bytes`; the script keeps numbers and its own copy of the
// level key, so it outlives the buffer.
InputScript InputScript::Read(const std::string& path, const Warning& warn) {
  const std::vector<std::uint8_t> bytes = ReadFile(path, file_limits::kRecording);
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path,
               warn);
}

// Finds the first entry not before `pass`, then checks that it is that very pass. With entries for
// 5 and 9, asking for 7 lands on 9 and gives no presses.
KeyCounts InputScript::KeysOf(std::int64_t pass) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), pass,
                                   [](const Entry& e, std::int64_t p) { return e.pass < p; });
  return it != entries_.end() && it->pass == pass ? it->keys : KeyCounts{};
}

// Reading a count sets it to 0, so a second query for the same key in one pass gets none. Presses
// left unread do not carry over, because SetPass replaces all the counts.
int ScriptedKeys::KeyPressCount(Key key) {
  int* count = nullptr;
  switch (key) {
    case Key::Up: count = &pending_.up; break;
    case Key::Down: count = &pending_.down; break;
    case Key::Left: count = &pending_.left; break;
    case Key::Right: count = &pending_.right; break;
    case Key::GiveUp: count = &pending_.giveup; break;
    case Key::PageDown: count = &pending_.next_level; break;
    case Key::PageUp: count = &pending_.previous_level; break;
    case Key::Escape:
    case Key::Mute: return 0;  // scripts neither quit nor mute
  }
  const int presses = *count;
  *count = 0;
  return presses;
}

}  // namespace wander
