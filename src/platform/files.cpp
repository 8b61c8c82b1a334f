// SPDX-License-Identifier: MIT
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "error.h"

namespace wander {
namespace {

// Closes a file descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

std::string KindOfSpecialFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

std::string SizeText(std::uint64_t bytes) {
  if (bytes % file_limits::kMiB == 0) return std::to_string(bytes / file_limits::kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

[[noreturn]] void TooLarge(const std::string& path, std::uint64_t limit) {
  throw Error(path, "is too large: such a file may hold at most " + SizeText(limit));
}

// Reads the open file to its end; `missing` is set instead of throwing when open found nothing.
std::vector<std::uint8_t> ReadOpened(const std::string& path, std::uint64_t limit, bool* missing) {
  // Non-blocking, so that opening a named pipe returns at once instead of waiting for a writer;
  // it is refused below like any file that is not a regular one.
  Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    const int err = errno;
    // Nothing there, or a part of the path that is no folder: nothing to read, nor to lose.
    if (missing != nullptr && (err == ENOENT || err == ENOTDIR)) {
      *missing = true;
      return {};
    }
    throw Error(path, std::string("cannot open: ") + std::strerror(err));
  }
  struct stat info {};
  if (fstat(file.fd, &info) != 0)
    throw Error(path, std::string("cannot read: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) throw Error(path, "is a folder, not a file");
  if (!S_ISREG(info.st_mode)) {
    throw Error(path, "is " + KindOfSpecialFile(info.st_mode) + ", not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > limit) TooLarge(path, limit);
  // The size the file has now; one that grows meanwhile is read on until its end or the limit.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > limit) TooLarge(path, limit);
      const std::uint64_t room =
          std::min<std::uint64_t>(limit + 1, std::max<std::uint64_t>(bytes.size() * 2u, 4096u));
      bytes.resize(static_cast<std::size_t>(room));
    }
    const ssize_t n = read(file.fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Error(path, std::string("cannot read: ") + std::strerror(errno));
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > limit) TooLarge(path, limit);
  bytes.resize(have);  // a file that shrank meanwhile
  return bytes;
}

}  // namespace

std::string CurrentDirectory() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::string(".") : here.string();
}

std::string NativePath(std::string_view stored) {
  std::string path(stored);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(NativePath(path), ec), end;
  for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
  // The file system lists in no fixed order; sorted, the levels play alike on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::uint8_t> ReadFile(const std::string& path, std::uint64_t limit) {
  return ReadOpened(path, limit, nullptr);
}

std::optional<std::vector<std::uint8_t>> ReadFileIfAny(const std::string& path,
                                                       std::uint64_t limit) {
  bool missing = false;
  std::vector<std::uint8_t> bytes = ReadOpened(path, limit, &missing);
  if (missing) return std::nullopt;
  return bytes;
}

std::string ShortQuote(std::string_view text, std::size_t max) {
  if (text.size() <= max) return std::string(text);
  // Cut at a character's start, so that the message stays valid UTF-8.
  std::size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace wander
