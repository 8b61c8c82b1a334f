// SPDX-License-Identifier: MIT
// The level texts under tests/fixtures/levels/, read whole for the level text tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace wander {

inline std::string ReadLevelFixture(const std::string& name) {
  std::ifstream file(std::string(WANDER_SOURCE_DIR) + "/tests/fixtures/levels/" + name,
                     std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace wander
