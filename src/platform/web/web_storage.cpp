// SPDX-License-Identifier: MIT
#include "platform/web/web_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "error.h"

namespace wander::web {
namespace {

// The page's own JavaScript: clang-format would read it as C++ and break it.
// clang-format off
// The text under `key` in a buffer of malloc's, or 0 when there is none; 1 when the storage
// cannot be read at all.
EM_JS(char*, GetItem, (const char* key), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  } catch (e) {
    return 1;
  }
});

// Whether the text was kept.
EM_JS(int, SetItem, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

std::optional<std::string> LocalStorage::Read(const std::string& key) {
  char* text = GetItem(key.c_str());
  if (text == nullptr) return std::nullopt;
  if (text == reinterpret_cast<char*>(1)) throw Error(key, "the browser's storage cannot be read");
  std::string kept(text);
  std::free(text);
  return kept;
}

void LocalStorage::Change(const std::string& key, const Update& update) {
  const std::optional<std::string> changed = update(Read(key));
  if (changed && SetItem(key.c_str(), changed->c_str()) == 0) {
    throw Error(key, "the browser's storage keeps nothing here");
  }
}

}  // namespace wander::web
