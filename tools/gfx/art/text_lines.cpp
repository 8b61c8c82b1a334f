// SPDX-License-Identifier: MIT
#include "text_lines.h"

#include "error.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace wander::art {

// Turns raw text into numbered lines, and lines into words, for the parsers. A file's bytes go
// through SplitText, which checks each character before a line is stored, so text from disk and
// text in memory obey the same rules. IsBlankOrComment and Words then take single lines and share
// StartsComment, so both agree on where a comment begins.
TextFile ReadTextFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  return SplitText(path, std::string(bytes.begin(), bytes.end()));
}

TextFile SplitText(const std::string& path, const std::string& text) {
  TextFile file{path, {}};
  for (const TextLine& line : SplitLines(text)) {
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const auto c = static_cast<unsigned char>(line.text[i]);
      if ((c < 32 || c > 126) && c != '\r') {
        // Columns count from 1, as line numbers do: a tab as the first character is reported at
        // column 1.
        throw Error(path, line.number, static_cast<int>(i) + 1,
                    c == '\t' ? "tab character: use spaces, so grids look as they are stored"
                              : "byte " + std::to_string(c) + " is not printable ASCII");
      }
    }
    file.lines.push_back({line.number, std::string(line.text)});
  }
  return file;
}

namespace {

// A comment is a '#' standing as a word of its own or starting one with a space after it; so
// "#f8f4ec" is a colour value, not a comment.
bool StartsComment(const std::string& text, std::size_t i) {
  return text[i] == '#' && (i == 0 || text[i - 1] == ' ') &&
         (i + 1 == text.size() || text[i + 1] == ' ');
}

}  // namespace

bool IsBlankOrComment(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // This test must come before the one for spaces: a '#' is not a space, so in the other order a
    // comment line would return false.
    if (StartsComment(text, i)) return true;
    if (text[i] != ' ') return false;
  }
  return true;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (StartsComment(text, i)) break;
    if (c == ' ') {
      // A run of spaces leaves the word empty and adds nothing: "a  b # c" gives "a" and "b".
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace wander::art
