// SPDX-License-Identifier: MIT
#include "error.h"

namespace wander {
namespace {

// Builds the text what() returns: file "a.map", position "12:5" and message "bad" give
// "a.map:12:5: bad".
std::string Describe(const std::string& file, const std::string& position,
                     const std::string& message) {
  // An empty position leaves out its colon too, giving "a.map: bad".
  std::string text = file;
  if (!position.empty()) text += ":" + position;
  return text + ": " + message;
}

}  // namespace

// The base class is initialised before the members, so Describe reads both strings before they are
// moved from; position_ stays empty.
Error::Error(std::string file, std::string message)
    : std::runtime_error(Describe(file, "", message)),
      file_(std::move(file)),
      message_(std::move(message)) {}

// The offset is written in decimal, so position() alone can't tell it from a line number.
Error::Error(std::string file, std::int64_t offset, std::string message)
    : std::runtime_error(Describe(file, std::to_string(offset), message)),
      file_(std::move(file)),
      position_(std::to_string(offset)),
      message_(std::move(message)) {}

Error::Error(std::string file, int line, int column, std::string message)
    : std::runtime_error(Describe(
          file,
          column > 0 ? std::to_string(line) + ":" + std::to_string(column) : std::to_string(line),
          message)),
      file_(std::move(file)),
      position_(column > 0 ? std::to_string(line) + ":" + std::to_string(column)
                           : std::to_string(line)),
      message_(std::move(message)) {}

}  // namespace wander
