/*
 * Checks, in tables of cases, a helper that measures a text in UTF-8 bytes and one that puts a
 * token into a box's text at a caret counted in those same bytes. The second returns the new text
 * together with the caret behind the token. A caret below zero or past the end acts as the nearest
 * end, and one inside a character moves back to its start.
 */
#include "editors/caret_insertion.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quillory {
namespace {

TEST(TextByteLength, CountsUtf8Bytes) {
  struct Case {
    std::string_view text;
    int length;
  };
  const Case cases[] = {{"", 0}, {"a", 1}, {"[console] ", 10}, {"需求", 6}, {"a需\r\n", 6}, {"❤", 3}, {"😀", 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextByteLength(c.text), c.length) << "text: " << c.text;
  }
}

TEST(InsertAtCaret, PutsTheTokenAtTheCaretAndTheCaretBehindIt) {
  struct Case {
    std::string_view box;
    int caret;
    std::string_view token;
    std::string_view text;
    int newCaret;
  };
  // In the row with caret 5, 求 fills bytes 3 to 5, so X goes in at 3 and the new caret is 3 + 1 =
  // 4.
  const Case cases[] = {
      {"abcd", 0, "[close]", "[close]abcd", 7},
      {"abcd", 2, "X", "abXcd", 3},
      {"abcd", 4, "X", "abcdX", 5},
      {"abcd", 10, "X", "abcdX", 5},
      {"", 0, "[console] ", "[console] ", 10},
      {"", 7, "X", "X", 1},
      {"abcd", -3, "X", "Xabcd", 1},
      {"abcd", 2, "", "abcd", 2},
      // 需 and 求 are three bytes each; a caret between them stays there.
      {"需求", 3, "X", "需X求", 4},
      {"需求", 6, "X", "需求X", 7},
      // Inside a character the token goes in front of it.
      {"需求", 1, "X", "X需求", 1},
      {"需求", 5, "X", "需X求", 4},
      {"a😀b", 3, "X", "aX😀b", 2},
      {"a\r\n需", 4, "[close]", "a\r\n[close]需", 10},
      {"a\r\n需", 5, "求", "a\r\n求需", 6},
  };
  for (const Case& c : cases) {
    const Insertion result = InsertAtCaret(c.box, c.caret, c.token);
    EXPECT_EQ(result.text, c.text) << "box: " << c.box << ", caret: " << c.caret << ", token: " << c.token;
    EXPECT_EQ(result.caret, c.newCaret) << "box: " << c.box << ", caret: " << c.caret << ", token: " << c.token;
  }
}

}  // namespace
}  // namespace quillory
