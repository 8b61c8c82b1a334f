// SPDX-License-Identifier: MIT
#include "platform/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "error.h"
#include "platform/files.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

// Our temporary files are NAME + this + six characters of mkstemp's.
constexpr std::string_view kTemporaryMark = ".wander-tmp-";
// Links followed at most, as the system itself does before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

// The file a write to `path` lands in: `path` itself, or the end of its chain of links.
fs::path WriteTarget(const std::string& path) {
  fs::path at(path);
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) throw Error(path, "cannot follow the link: " + ec.message());
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  throw Error(path, "cannot follow the link: too many links in a chain");
}

// Removes what an earlier write of `target`, killed before its rename, left behind: a file of
// ours beside it that no running write holds locked, and that is not brand new (a write that
// has made its file but not yet locked it must keep it).
void RemoveStaleTemporaries(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) continue;
    const std::string file = it->path().string();
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    const bool ours = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                      info.st_mtime + 2 < std::time(nullptr);
    if (ours && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(file.c_str());
    close(fd);
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  const fs::path target = WriteTarget(path);
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) {
    throw Error(path, fs::is_directory(status) ? "is a folder, not a file; it is left as it is"
                                               : "is no regular file; it is left as it is");
  }
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) throw Error(path, "cannot make its folder: " + ec.message());
  }
  RemoveStaleTemporaries(target);
  // A name of our own beside the target, so that the rename stays on one file system. It is
  // locked while it is written, so that another game's clean-up leaves it alone.
  std::string temp = target.string() + std::string(kTemporaryMark) + "XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw Error(path, std::string("cannot write: ") + std::strerror(errno));
  auto fail = [&](int err) {
    close(fd);
    unlink(temp.c_str());
    throw Error(path, std::string("cannot write: ") + std::strerror(err));
  };
  flock(fd, LOCK_EX);
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; the new file keeps the old one's permissions, and a new
  // one is as readable as any other file.
  const mode_t mode =
      exists ? static_cast<mode_t>(status.permissions() & fs::perms::mask) : mode_t{0644};
  fchmod(fd, mode);
  if (fsync(fd) != 0) fail(errno);
  // Renamed while still open and locked: no clean-up can take it before it has its name.
  if (std::rename(temp.c_str(), target.c_str()) != 0) fail(errno);
  if (close(fd) != 0) throw Error(path, std::string("cannot write: ") + std::strerror(errno));
  // The rename itself reaches the disk with its folder.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

void UpdateFile(const std::string& path, std::uint64_t limit, const FileUpdate& update) {
  std::optional<std::string> old;
  if (const auto bytes = ReadFileIfAny(path, limit)) old.emplace(bytes->begin(), bytes->end());
  const std::optional<std::string> contents = update(old);
  if (contents) WriteFileAtomically(path, *contents);
}

}  // namespace wander
