// SPDX-License-Identifier: MIT
#include "platform/text_lines.h"

namespace wander {

// Cuts at each "\n" into views of the caller's buffer, which must outlive them; "a\n\nb" gives
// three lines, the second empty.
std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  int number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({line, number++});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace wander
