// SPDX-License-Identifier: MIT
#pragma once
// The file services of the game: the working directory, a sorted listing, whole files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_limits.h"

namespace wander {

// The absolute path of the working directory, or "." if it cannot be found (removed, say).
std::string CurrentDirectory();
// Turns a stored path, where "\" and "/" both separate parts, into one for this machine.
std::string NativePath(std::string_view stored);
// The names of a folder's entries (files and folders, without "." and ".."), in byte-wise
// ascending order so that every machine sees the same order; empty if it cannot be opened.
std::vector<std::string> ListDirectory(const std::string& path);
// Reads a whole regular file (a link to one is followed) of at most `limit` bytes; throws
// wander::Error naming the file and the fault: missing, a folder, a named pipe or a device
// (never waited on), larger than `limit`, unreadable.
std::vector<std::uint8_t> ReadFile(const std::string& path,
                                   std::uint64_t limit = file_limits::kAny);
// As ReadFile, but none when nothing is there (a link to nothing counts as nothing: writing
// through it makes its target). A file that is there but cannot be read still throws.
std::optional<std::vector<std::uint8_t>> ReadFileIfAny(const std::string& path,
                                                       std::uint64_t limit);
// At most `max` bytes of a text for a message, cut with "..." when longer, so that a bad line
// of megabytes is not echoed whole.
std::string ShortQuote(std::string_view text, std::size_t max = 40);

}  // namespace wander
