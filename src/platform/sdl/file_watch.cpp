// SPDX-License-Identifier: MIT
#include "platform/sdl/file_watch.h"

#include <system_error>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#endif

namespace wander {
namespace fs = std::filesystem;

// Watches one file by one of two means, chosen once here: an inotify watch on its folder, or
// modification times when that cannot be set up. Changed() then drains the waiting events or
// compares the time with seen_, so a write is reported by one call and not repeated by the next.
FileWatch::FileWatch(std::string path) : path_(std::move(path)) {
  const fs::path file = fs::absolute(path_);
  name_ = file.filename().string();
  std::error_code ec;
  seen_ = fs::last_write_time(file, ec);
#ifdef __linux__
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0 &&
      inotify_add_watch(fd_, file.parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
    close(fd_);
    fd_ = -1;
  }
#endif
}

FileWatch::~FileWatch() {
#ifdef __linux__
  if (fd_ >= 0) close(fd_);
#endif
}

bool FileWatch::Changed() {
#ifdef __linux__
  if (fd_ >= 0) {
    bool changed = false;
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
      const ssize_t got = read(fd_, buffer.data(), buffer.size());
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        inotify_event event;
        std::memcpy(&event, buffer.data() + at, sizeof event);
        const char* name = buffer.data() + at + sizeof(inotify_event);
        if (event.len > 0 && name_ == name) changed = true;
        // Records vary in length: the fixed 16-byte header, then event.len bytes of padded name.
        // With a len of 16 the next record starts 32 bytes on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      }
    }
    return changed;
  }
#endif
  std::error_code ec;
  const fs::file_time_type now = fs::last_write_time(path_, ec);
  if (ec || now == seen_) return false;
  seen_ = now;
  return true;
}

}  // namespace wander
