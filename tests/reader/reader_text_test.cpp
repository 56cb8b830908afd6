/*
 * Tests the text helpers beneath the config reader: finding a line by key, collecting a list
 * block, chained replacing, and splitting an expression into lines. The first two work on an
 * IndexedText, whose lines end only at CR LF and are numbered from 1. The other two take and give
 * plain text. Matching ignores the case of ASCII letters unless a case asks otherwise.
 */
#include "reader/reader_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reader_support.h"

namespace quillory {
namespace {

TEST(FindLineContaining, GivesTheFirstLineHoldingTheKeyWithinIt) {
  struct Case {
    std::string_view text;
    std::string_view key;
    bool caseSensitive;
    // Zero means that no line holds the key.
    std::size_t line;
  };
  const Case cases[] = {
      {"menu_title: 'a'\r\n        expression: 'x;'", "  expression: ", false, 2},
      {"  expression: 'x;'", "  expression: ", false, 1},
      {"size: 9\r\nMENU_TITLE: 'A'", "menu_title: '", false, 2},
      {"MENU_TITLE: 'A'", "menu_title: '", true, 0},
      {"menu_title: 'A'", "menu_title: '", true, 1},
      {"", "size: ", false, 0},
      {"a\r\nb\r\nc", "size: ", false, 0},
      {"x\r\nsize: 9\r\nsize: 18", "size: ", false, 2},
      // Only CR LF cuts: a lone LF or CR belongs to its line, and a hit across CR LF is none.
      {"a\nb\r\nc", "a\nb", false, 1},
      {"x\r\ny\rz", "y\rz", false, 2},
      {"ab\r\ncd", "b\r", false, 0},
      {"ab\r\ncd", "b\r\nc", false, 0},
      {"ab\r\r\ncd", "b\r", false, 1},
      {"ab\r\ncd\r\nbc", "bc", false, 3},
      {"a\r\n\r\nb", "b", false, 3},
      // Leading blanks of the key must all stand in front of the hit.
      {" a\r\n  a", "  a", false, 2},
      {"a  a", "  a", false, 1},
      {"x a\r\n\t a\r\n   A", "  a", true, 0},
      {"   ", "  ", false, 1},
      // Non-ASCII bytes match only themselves; the fold touches A to Z alone.
      {"标题\r\nÄ size: 9", "ä size: ", false, 0},
      {"标题\r\n菜单 SIZE: 9", "菜单 size: ", false, 2},
      {std::string_view("a\0b\r\n\0size: ", 12), std::string_view("\0size: ", 7), false, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindLineContaining(IndexedText(c.text), c.key, c.caseSensitive), c.line)
        << "text: " << Visible(c.text) << "  key: " << Visible(c.key);
  }
}

TEST(FindLineContaining, StartsAtTheGivenLine) {
  const IndexedText text("k1\r\nk2\r\nx\r\nk4");
  EXPECT_EQ(FindLineContaining(text, "k", false, 1), 1u);
  EXPECT_EQ(FindLineContaining(text, "k", false, 2), 2u);
  EXPECT_EQ(FindLineContaining(text, "k", false, 3), 4u);
  EXPECT_EQ(FindLineContaining(text, "k", false, 5), 0u);
}

TEST(CollectListBlock, TakesTheFollowingLinesThatHoldTheMarkerExactlyOnce) {
  struct Case {
    std::string_view text;
    std::size_t k;
    std::string_view marker;
    std::string_view block;
  };
  // The block is a piece of the text as it stands, with its keys, markers and inner line breaks
  // but no break at the end. An entry with the marker twice is left out and also stops the
  // collecting, so a proper entry after it is not reached. A start line beyond the text gives an
  // empty block.
  const Case cases[] = {
      {"    lore:\r\n    - 'a'\r\n    - 'b'\r\n    enchantments:", 1, "    - '", "    lore:\r\n    - 'a'\r\n    - 'b'"},
      {"    lore:\r\n    enchantments:", 1, "    - '", "    lore:"},
      {"    lore:\r\n    - 'a'\r\n    - 'b    - 'c'\r\n    - 'd'", 1, "    - '", "    lore:\r\n    - 'a'"},
      {"    lore:\r\n    - 'a'\r\n\r\n    - 'b'", 1, "    - '", "    lore:\r\n    - 'a'"},
      {"    lore:\r\n    - 'a'", 1, "    - '", "    lore:\r\n    - 'a'"},
      {"    lore:\r\n    - 'a'", 3, "    - '", ""},
      {"x\r\n  deny_commands:\r\n    - 'a'\r\n        - 'b'\r\nitems:", 2, "  - '",
       "  deny_commands:\r\n    - 'a'\r\n        - 'b'"},
      {"KEY\r\n    - 'A'\r\n    - 'b'", 1, "    - '", "KEY\r\n    - 'A'\r\n    - 'b'"},
      // The start line is taken whatever it holds, and the marker is matched in any case.
      {"    - 'x'\r\n    - 'y'", 1, "    - '", "    - 'x'\r\n    - 'y'"},
      {"k\r\n  X - 'a'", 1, "x - '", "k\r\n  X - 'a'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CollectListBlock(IndexedText(c.text), c.k, c.marker), c.block) << "text: " << Visible(c.text);
  }
}

TEST(ReplaceChain, AppliesThePairsInTurnIgnoringCase) {
  struct Case {
    std::string_view text;
    std::string_view expected;
    std::string_view find1, find2, find3;
  };
  // An empty find text changes nothing, so cases with fewer pairs leave the rest blank. The order
  // matters: in the deny_commands case the list marker must go before the lone apostrophe, since
  // it contains one and would no longer match. With abab, deleting ba leaves ab, which the second
  // pair then deletes.
  const Case cases[] = {
      {"  'abc':", "abc", "  '", "':", ""},
      {"don't", "dont", "'", "", ""},
      {"    MATERIAL: stone", "stone", "    material: ", "", ""},
      {"  deny_commands:\r\n  - 'a'\r\n  - 'b'", "a\r\nb", "  deny_commands:\r\n", "  - '", "'"},
      {"  deny_commands:", "", "  deny_commands:\r\n", "  deny_commands:", ""},
      // What a deletion joins together is not searched again.
      {"aabb", "ab", "ab", "", ""},
      // A later pair works on what the earlier ones left.
      {"abab", "", "ba", "ab", ""},
      {"xyz", "xyz", "", "", ""},
      {"", "", "a", "", ""},
      {"中文'中", "中文中", "'", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceChain(c.text, {{c.find1, ""}, {c.find2, ""}, {c.find3, ""}}), c.expected)
        << "text: " << Visible(c.text);
  }
}

TEST(ReplaceChain, HonoursReplacementCountStartAndCase) {
  // Text that was put in is not searched again: four apostrophes become two, not one.
  EXPECT_EQ(ReplaceChain("a''b''''", {{"''", "'"}}), "a'b''");
  EXPECT_EQ(ReplaceChain("xAxa", {{"a", "-"}}), "x-x-");
  EXPECT_EQ(ReplaceChain("xAxa", {{"a", "-"}}, {.caseSensitive = true}), "xAx-");
  EXPECT_EQ(ReplaceChain("aaaa", {{"a", "b"}}, {.count = 2}), "bbaa");
  EXPECT_EQ(ReplaceChain("aaaa", {{"a", "b"}}, {.count = 0}), "aaaa");
  // The start is a position counted from 1, and the text before it stays in the result.
  EXPECT_EQ(ReplaceChain("aaaa", {{"a", "b"}}, {.start = 3}), "aabb");
  EXPECT_EQ(ReplaceChain("aaaa", {{"a", "b"}}, {.start = 1}), "bbbb");
  EXPECT_EQ(ReplaceChain("aaaa", {{"a", "b"}}, {.start = 9}), "aaaa");
  // Count and start hold for each pair anew. From position 2 the first a is the third character,
  // giving abxb; then the first b from position 2 becomes y, giving ayxb.
  EXPECT_EQ(ReplaceChain("abab", {{"a", "x"}, {"b", "y"}}, {.count = 1, .start = 2}), "ayxb");
}

TEST(ExpressionToLines, EndsEveryEntryWithCrLf) {
  struct Case {
    std::string_view value;
    std::string_view lines;
  };
  // A semicolon ends an entry rather than separating two, so A;B and A;B; give the same lines. An
  // empty value has no entry at all, while a lone semicolon gives one blank line. Blanks before a
  // semicolon are kept.
  const Case cases[] = {
      {"A;B;", "A\r\nB\r\n"}, {"A;;B;", "A\r\n\r\nB\r\n"}, {"", ""},         {";", "\r\n"},
      {"A", "A\r\n"},         {"A;B", "A\r\nB\r\n"},        {";;", "\r\n\r\n"}, {"权限 ;", "权限 \r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpressionToLines(c.value), c.lines) << "value: " << Visible(c.value);
  }
}

}  // namespace
}  // namespace quillory
