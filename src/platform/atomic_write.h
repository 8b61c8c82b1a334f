#pragma once
// Writing a file so that it is never seen half-written.
#include <string>
#include <string_view>

namespace wander {

// Writes `contents` into a temporary file beside `path`, flushes it to the disk, then renames
// it over `path`. Makes the folder if need be. Throws wander::Error naming the file and the
// fault; the old file, if any, is then left as it was, and no temporary file stays behind.
void WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace wander
