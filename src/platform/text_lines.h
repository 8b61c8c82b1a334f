// SPDX-License-Identifier: MIT
#pragma once
// A text split into numbered lines, for the parsers that name faults by line and column.
#include <string_view>
#include <vector>

namespace wander {

struct TextLine {
  std::string_view text;  // without its "\n", nor a "\r" right before it
  int number = 0;         // 1-based
};

// "\n" ends a line; a "\r" before it is dropped, so CRLF text reads as LF text. A final "\n"
// starts no further line, and an empty text has none.
std::vector<TextLine> SplitLines(std::string_view text);

}  // namespace wander
