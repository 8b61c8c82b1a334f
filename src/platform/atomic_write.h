// SPDX-License-Identifier: MIT
#pragma once
// Writing a file so that it is never seen half-written, and never at the cost of one that was
// there before and could not be read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wander {

// Writes `contents` into a temporary file beside `path`, flushes it to the disk, then renames
// it over `path`. A `path` that is a link is written through to the file it links to (the link
// stays); a `path` that is there but no regular file (a folder, a named pipe, a device) is not
// replaced. Makes the folder if need be, keeps the old file's permissions, and removes the
// temporary files that an earlier write, killed halfway, left beside it. Throws wander::Error
// naming the file and the fault; the old file, if any, is then left as it was, and no
// temporary file stays behind.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// The new contents of a file from what it holds now (none: there is no file), or none to leave
// it as it is.
using FileUpdate = std::function<std::optional<std::string>(const std::optional<std::string>&)>;

// Reads the file at `path` (at most `limit` bytes, as ReadFileIfAny does), hands its text to
// `update` and writes what that returns with WriteFileAtomically. A file that is there but
// cannot be read is never replaced: that throws wander::Error before anything is written.
void UpdateFile(const std::string& path, std::uint64_t limit, const FileUpdate& update);

}  // namespace wander
