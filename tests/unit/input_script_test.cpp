// SPDX-License-Identifier: MIT
// Key scripts: absolute and relative pass numbers, and the faults they are refused for.
#include "game/input_script.h"

#include <gtest/gtest.h>

#include <string>

#include "error.h"

namespace wander {
namespace {

// The lines land on passes 5, 15, 40, 40 and 42: the first + counts from 0, the comment line
// leaves the count alone, and a number without a sign is the pass itself. Keys given for one pass
// by two lines add up.
TEST(InputScript, RelativeLinesCountFromTheLineBefore) {
  const InputScript script =
      InputScript::Parse("+5 R\n# a comment between\n+10 U\n40 D\n+0 DX\n+2 L\n", "keys");
  EXPECT_EQ(script.KeysOf(5), (KeyCounts{.right = 1}));
  EXPECT_EQ(script.KeysOf(15), (KeyCounts{.up = 1}));
  EXPECT_EQ(script.KeysOf(40), (KeyCounts{.down = 2, .giveup = 1}));  // +0 adds to pass 40
  EXPECT_EQ(script.KeysOf(42), (KeyCounts{.left = 1}));
  EXPECT_EQ(script.KeysOf(41), KeyCounts{});
  EXPECT_EQ(script.LastPass(), 42);
}

TEST(InputScript, RefusesBadRelativeLinesNamingTheLine) {
  struct Case {
    std::string text, message;
  };
  // The third text reaches pass 50 + 3 = 53, so the plain 10 would go backwards; the message gives
  // the computed 53, not the 3 as written.
  const Case cases[] = {
      {"0 R\n+ U\n", "keys:2: expected a number of passes after '+'"},
      {"0 R\n+3U\n", "keys:2: expected a space after the pass number"},
      {"50 R\n+3 U\n10 L\n", "keys:3: pass 10 comes after pass 53"},
      {"+-3 U\n", "keys:1: expected a number of passes after '+'"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::Parse(c.text, "keys");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace wander
