// SPDX-License-Identifier: MIT
#include "sound/source_lines.h"

#include <algorithm>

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
    SourceLine parsed{number, line, {}};
    // Words are split at blanks as a stream would split them, without the streams' weight
    // (the page carries every byte of them).
    constexpr std::string_view kBlanks = " \t\r\v\f";
    for (std::size_t word = line.find_first_not_of(kBlanks); word != std::string_view::npos;) {
      const std::size_t after = std::min(line.find_first_of(kBlanks, word), line.size());
      parsed.words.emplace_back(line.substr(word, after - word));
      word = line.find_first_not_of(kBlanks, after);
    }
    if (!parsed.words.empty()) lines.push_back(std::move(parsed));
    at = end + 1;
  }
  return lines;
}

}  // namespace wander::sound
