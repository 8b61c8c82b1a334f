// SPDX-License-Identifier: MIT
#pragma once
// Whether a file was written since the last look: inotify on the file's folder (so that a save
// by rename, as editors make it, counts too), read without waiting. Elsewhere than on Linux, the
// file's modification time, looked at every time.
#include <filesystem>
#include <string>

namespace wander {

class FileWatch {
 public:
  explicit FileWatch(std::string path);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // True once for every burst of writes since the last call.
  bool Changed();

 private:
  std::string path_;
  std::string name_;  // the file's name in its folder
  int fd_ = -1;       // inotify, or -1
  std::filesystem::file_time_type seen_{};
};

}  // namespace wander
