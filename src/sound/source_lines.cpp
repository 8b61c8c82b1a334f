// SPDX-License-Identifier: MIT
#include "sound/source_lines.h"

#include <sstream>

namespace wander::sound {

std::vector<SourceLine> SourceLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    ++number;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    std::istringstream in{std::string(line)};
    SourceLine parsed{number, line, {}};
    for (std::string word; in >> word;) parsed.words.push_back(word);
    if (!parsed.words.empty()) lines.push_back(std::move(parsed));
    at = end + 1;
  }
  return lines;
}

}  // namespace wander::sound
