// SPDX-License-Identifier: MIT
// The level text parser on arbitrary bytes. A text is either refused with an Error that names
// the file and a line, or it gives a level as sound as one the binary loader gives; printing
// that level, or printing the text again from its source, and parsing the print gives back the
// very same level file.
#include <string>
#include <string_view>

#include "authoring/level_text.h"
#include "error.h"
#include "level/level_file.h"
#include "level_checks.h"
#include "targets.h"

namespace wander::fuzz {

void LevelText(std::span<const std::uint8_t> bytes) {
  constexpr const char* kName = "fuzz.txt";
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  LevelData level;
  try {
    level = ParseLevelText(text, kName);
  } catch (const Error& error) {
    Require(error.file() == kName, "a refusal names the file");
    Require(!error.position().empty(), "a refusal names the line");
    Require(!error.message().empty(), "a refusal says what is wrong");
    return;
  }
  CheckLevel(level);

  const std::vector<std::uint8_t> file = WriteLevel(level);
  Require(SameLevel(ParseLevel(file, "fuzz.dat"), level), "the level file reads back the same");
  const std::string printed = PrintLevelText(level);
  LevelData again;
  try {
    again = ParseLevelText(printed, "printed.txt");
  } catch (const Error&) {
    Fail("the printed text of a level parses");
  }
  Require(WriteLevel(again) == file, "the printed text gives the very same level file");
  // Printed again from its own source, with its comments and keys, it is still that level.
  const std::string reprinted = ReprintLevelText(level, text);
  try {
    again = ParseLevelText(reprinted, "reprinted.txt");
  } catch (const Error&) {
    Fail("the text printed again from its source parses");
  }
  Require(WriteLevel(again) == file, "the text printed again gives the very same level file");
}

}  // namespace wander::fuzz
