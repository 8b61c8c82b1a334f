#include "platform/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "error.h"

namespace wander {

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) throw Error(path, "cannot make its folder: " + ec.message());
  }
  // A name of our own beside the target, so that the rename stays on one file system.
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw Error(path, std::string("cannot write: ") + std::strerror(errno));
  auto fail = [&](const char* what) {
    const int err = errno;
    close(fd);
    unlink(temp.c_str());
    throw Error(path, std::string(what) + std::strerror(err));
  };
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot write: ");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; a settings file is as readable as any other file.
  fchmod(fd, 0644);
  if (fsync(fd) != 0) fail("cannot write: ");
  if (close(fd) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    throw Error(path, std::string("cannot write: ") + std::strerror(err));
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    throw Error(path, std::string("cannot write: ") + std::strerror(err));
  }
}

}  // namespace wander
