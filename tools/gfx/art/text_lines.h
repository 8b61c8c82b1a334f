// SPDX-License-Identifier: MIT
#pragma once
// A source file as numbered lines, for parsers that report faults by line and column.
#include <string>
#include <vector>

namespace wander::art {

struct Line {
  int number = 0;    // 1-based
  std::string text;  // without the line end; a trailing carriage return is dropped
};

struct TextFile {
  std::string path;
  std::vector<Line> lines;
};

// Reads a whole text file; throws wander::Error naming the file if it cannot be read or holds
// a byte that is not printable ASCII (tabs included: a grid must look as it is stored).
TextFile ReadTextFile(const std::string& path);
// The same for text already in memory.
TextFile SplitText(const std::string& path, const std::string& text);

// True for a line that holds nothing but spaces or a comment. A comment starts with a '#'
// followed by a space (or the line's end) and runs to the end of the line.
bool IsBlankOrComment(const std::string& text);
// The words of a line, split at spaces, up to a comment.
std::vector<std::string> Words(const std::string& text);

}  // namespace wander::art
