#pragma once
// The file services of the game: the working directory, a sorted listing, whole files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wander {

// The absolute path of the working directory, or "." if it cannot be found (removed, say).
std::string CurrentDirectory();
// Turns a stored path, where "\" and "/" both separate parts, into one for this machine.
std::string NativePath(std::string_view stored);
// The names of a folder's entries (files and folders, without "." and ".."), in byte-wise
// ascending order so that every machine sees the same order; empty if it cannot be opened.
std::vector<std::string> ListDirectory(const std::string& path);
// Reads a whole file; throws wander::Error naming the file and the fault (missing, a folder,
// unreadable).
std::vector<std::uint8_t> ReadFile(const std::string& path);

}  // namespace wander
