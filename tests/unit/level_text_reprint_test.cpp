// SPDX-License-Identifier: MIT
// Printing a level text from its own source: the designer's statements, keys and comments stay,
// the kinds are named, auto keys give way to the pieces they chose, and the level is the same.
#include <gtest/gtest.h>

#include "authoring/level_text.h"
#include "level/level_file.h"
#include "level_fixture.h"

namespace wander {
namespace {

// The same text goes in twice, once parsed and once raw, so the two arguments belong to each
// other.
std::string Reprint(const std::string& source) {
  return ReprintLevelText(ParseLevelText(source, "source.txt"), source);
}

// Holds only while the fixture is already in printed form, with single spaces, preferred kind
// names and no auto keys; any other spelling there would come back changed.
TEST(LevelTextReprint, APlainTextComesBackAsItStands) {
  const std::string source = ReadLevelFixture("coin-alley.txt");
  EXPECT_EQ(Reprint(source), source);
}

TEST(LevelTextReprint, KeepsCommentsOrderAndKeysAndNamesTheKinds) {
  const std::string source =
      "; Head comment.\n"
      ";   indented\n"
      "\n"
      "size   3 3\r\n"
      "layer 0 ground 0 auto-on 0\n"
      "  ; the keys\n"
      "key . deco-1\n"
      "key\t#\tsolid-16\n"
      "key v 106\n"
      "key ^ spike-up\n"
      "key b brick\n"
      "key u stone-auto\n"
      "back\n"
      "#v.\n"
      "uuu\n"
      "uuu\n"
      "; the front, after a blank line\n"
      "\n"
      "front\n"
      "S^-\n"
      "---\n"
      "---\n"
      "key S spawn\n"
      "key - none\n"
      "; the end\n";
  // solid-16 is kind 54 and prints as stone-top-left. The one auto line gives way to three, one
  // for each piece chosen; b is taken, so the new keys are a, c and d. The first u has stone above
  // it but a vine up and to the right, which makes it the inner top right corner. The other two in
  // its row have no stone above them and become stone-top.
  const std::string expected =
      "; Head comment.\n"
      ";   indented\n"
      "\n"
      "size 3 3\n"
      "layer 0 ground 0 auto-on 0\n"
      "  ; the keys\n"
      "key . air\n"
      "key # stone-top-left\n"
      "key v vine\n"
      "key ^ spike-up\n"
      "key b brick-fill\n"
      "key a stone-top\n"
      "key c stone-fill\n"
      "key d stone-inner-top-right\n"
      "back\n"
      "#v.\n"
      "daa\n"
      "ccc\n"
      "; the front, after a blank line\n"
      "\n"
      "front\n"
      "S^-\n"
      "---\n"
      "---\n"
      "key S spawn\n"
      "key - none\n"
      "; the end\n";
  const std::string printed = Reprint(source);
  EXPECT_EQ(printed, expected);
  // The printed text must also build the same file, byte for byte, as the source with its auto
  // key.
  EXPECT_EQ(WriteLevel(ParseLevelText(printed, "printed.txt")),
            WriteLevel(ParseLevelText(source, "source.txt")));
}

TEST(LevelTextReprint, NewKeysOfWideCellsAvoidTheSourcesKeys) {
  // Keys are two characters wide here. The first candidate, !!, belongs to air, so the new key is
  // !" instead.
  const std::string source =
      "size 2 2\ncell-width 2\nlayer 0 ground 0 auto-on 0\nkey !! air\nkey ## grass-auto\n"
      "key S- spawn\nkey -- none\nback\n!!!!\n####\nfront\nS---\n----\n";
  const std::string printed = Reprint(source);
  EXPECT_NE(printed.find("key !\" grass-top\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("back\n!!!!\n!\"!\"\n"), std::string::npos) << printed;
  EXPECT_EQ(WriteLevel(ParseLevelText(printed, "printed.txt")),
            WriteLevel(ParseLevelText(source, "source.txt")));
}

TEST(LevelTextReprint, HeadCommentAndCommentLines) {
  // One space after the semicolon is dropped and further ones stay; a bare semicolon gives an
  // empty line. The comment ends before the size line, so "later" is not part of it.
  EXPECT_EQ(LevelTextHeadComment("\n; First line.\n;\n;  two spaces\n\nsize 1 1\n; later\n"),
            "First line.\n\n two spaces");
  EXPECT_EQ(LevelTextHeadComment("size 1 1\n; later\n"), "");
  EXPECT_EQ(CommentLines("First line.\n\n two spaces"), "; First line.\n;\n;  two spaces\n");
  EXPECT_EQ(CommentLines(""), "");
  // The two functions undo each other, the empty middle line included.
  EXPECT_EQ(LevelTextHeadComment(CommentLines("a\n\nb")), "a\n\nb");
}

}  // namespace
}  // namespace wander
