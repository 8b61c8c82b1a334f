// SPDX-License-Identifier: MIT
#pragma once
// The one error type of the game and its tools: a file, a position in it and a sentence.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace wander {

class Error : public std::runtime_error {
 public:
  // A fault with no position in the file (it cannot be opened, say).
  Error(std::string file, std::string message);
  // A fault at a byte offset of a binary file.
  Error(std::string file, std::int64_t offset, std::string message);
  // A fault at a line and column (1-based) of a text file; column 0 names the whole line.
  Error(std::string file, int line, int column, std::string message);

  const std::string& file() const { return file_; }
  const std::string& position() const { return position_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  std::string position_;
  std::string message_;
};

}  // namespace wander
