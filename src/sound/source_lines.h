// SPDX-License-Identifier: MIT
#pragma once
// The lines of a sound's or a song's text: `#` starts a comment, blank lines are skipped, and
// each line keeps its number and its text for the messages that name them.
#include <string>
#include <string_view>
#include <vector>

namespace wander::sound {

struct SourceLine {
  int number = 0;
  std::string_view text;  // without its comment; columns count from its first character
  std::vector<std::string> words;
};

std::vector<SourceLine> SourceLines(std::string_view text);

}  // namespace wander::sound
