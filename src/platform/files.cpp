#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "error.h"

namespace wander {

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

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw Error(path, "is a folder, not a file");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw Error(path, std::string("cannot open: ") + std::strerror(errno));
  // The size the file has now, read in one call; a file that grows meanwhile (or a device
  // that tells no size) is read on in chunks until its end.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::vector<std::uint8_t> bytes(ec ? 0 : static_cast<std::size_t>(size));
  std::size_t have = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (have == bytes.size()) {
    std::uint8_t chunk[1 << 16];
    for (;;) {
      const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
      bytes.insert(bytes.end(), chunk, chunk + n);
      if (n < sizeof chunk) break;
    }
    have = bytes.size();
  }
  if (std::ferror(file.get()))
    throw Error(path, std::string("cannot read: ") + std::strerror(errno));
  bytes.resize(have);  // a file that shrank meanwhile
  return bytes;
}

}  // namespace wander
