// SPDX-License-Identifier: MIT
#pragma once
// The player's files on the page: the browser's localStorage, the same text as the desktop's
// files under the keys "wander/settings.ini" and "wander/progress.ini". A browser that keeps
// nothing (storage turned off, a private window that refuses it) is told once per attempt and
// the game plays on.
#include "platform/platform.h"

namespace wander::web {

class LocalStorage : public KeyValueStore {
 public:
  std::optional<std::string> Read(const std::string& key) override;
  void Change(const std::string& key, const Update& update) override;
  std::string NameOf(const std::string& key) const override { return key; }
  bool Keeps(const std::string&) const override { return true; }
};

}  // namespace wander::web
