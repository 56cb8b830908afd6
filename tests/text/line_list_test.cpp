/*
 * Tables of texts with expected results pin down how line feeds are counted, how a line is cut out
 * by number and how hits of a substring are counted. The splitting functions have no expected
 * values of their own: they are compared with GetLine and CountLines over one shared set of texts,
 * so a failure in those two tables should be settled first. Counting goes by LF but cutting by CR
 * LF, and texts mixing both breaks keep that difference covered.
 */
#include "text/line_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {
namespace {

// Shown in failure messages with its line breaks visible.
std::string Visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "<CR>";
    else if (c == '\n') out += "<LF>";
    else out += c;
  }
  return out;
}

TEST(CountLines, CountsLineFeedsPlusAnUnterminatedLastLine) {
  struct Case {
    std::string_view text;
    std::size_t lines;
  };
  // "a\r\n\r\n" has two line feeds and nothing after them, so 2; "a\rb" has none, but its
  // unterminated rest counts as 1.
  const Case cases[] = {
      {"", 0},          {"a", 1},       {"a\r\nb", 2},    {"a\r\nb\r\n", 2}, {"\r\n", 1},
      {"a\r\n\r\n", 2}, {"a\nb", 2},    {"a\rb", 1},      {"需求\r\n设置", 2}, {"\n", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountLines(c.text), c.lines) << "text: " << Visible(c.text);
  }
}

TEST(GetLine, CutsOnlyAtCrLf) {
  struct Case {
    std::string_view text;
    std::int64_t n;
    std::string_view line;
  };
  const Case cases[] = {
      {"a\r\nb", 0, ""},
      {"a\r\nb", -1, ""},
      {"a\r\nb", INT64_MIN, ""},
      {"a\r\nb", 1, "a"},
      {"a\r\nb", 2, "b"},
      {"a\r\nb", 3, ""},
      {"a\r\nb", INT64_MAX, ""},
      {"a\r\n\r\nb", 2, ""},
      {"a\r\n\r\nb", 3, "b"},
      {"\r\nb", 1, ""},
      {"\r\nb", 2, "b"},
      {"a\nb", 1, "a\nb"},
      {"a\nb", 2, ""},
      {"a\rb\r\nc", 1, "a\rb"},
      {"a\r\r\nb", 1, "a\r"},
      {"a\r\nb\r\n", 2, "b"},
      {"a\r\nb\r\n", 3, ""},
      {"", 1, ""},
      {"", 0, ""},
      {"", 5, ""},
      {"旗帜\r\n附魔", 2, "附魔"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetLine(c.text, c.n), c.line) << "text: " << Visible(c.text) << ", n: " << c.n;
  }
}

TEST(CountOccurrences, CountsNonOverlappingHits) {
  struct Case {
    std::string_view text;
    std::string_view part;
    bool caseSensitive;
    std::size_t count;
  };
  // After a hit the search resumes behind it: in "aaa" the hit at 0 leaves a single "a", so the
  // count is 1. "[" and "{" differ only in bit 0x20, as upper and lower case letters do, so
  // folding by that bit alone would wrongly match "{[" with "[{".
  const Case cases[] = {
      {"aaaa", "aa", true, 2},
      {"aaa", "aa", true, 1},
      {"aaaa", "aa", false, 2},
      {"", "a", false, 0},
      {"abc", "", false, 0},
      {"", "", true, 0},
      {"abc", "x", false, 0},
      {"abc", "abcd", false, 0},
      {"  - 'A'\r\n  - 'b'", " - ", false, 2},
      {"Lore: LORE: lore:", "lore:", false, 3},
      {"Lore: LORE: lore:", "lore:", true, 1},
      {"LORE:", "lore:", true, 0},
      // Only ASCII letters fold; other bytes match themselves.
      {"[@]`{", "[@]`{", false, 1},
      {"{[", "[{", false, 0},
      {"é É", "é", false, 1},
      {"需求需求", "需求", false, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountOccurrences(c.text, c.part, c.caseSensitive), c.count)
        << "text: " << Visible(c.text) << ", part: " << Visible(c.part) << ", caseSensitive: " << c.caseSensitive;
  }
}

// SplitLines and ListEntries promise the results of GetLine; they are checked against it.
const std::string_view kLineTexts[] = {
    "", "a", "a\r\nb", "a\r\nb\r\n", "\r\n", "\r\n\r\n", "a\r\n\r\nb", "a\nb", "a\nb\n", "a\r\nb\nc\n",
    "\r", "\n", "a\r\r\nb", "x\r\ny\r\nz", "需求\r\n", "  \r\n  ",
};

TEST(SplitLines, GivesEachLineOnceAsGetLineCutsIt) {
  for (std::string_view text : kLineTexts) {
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], GetLine(text, static_cast<std::int64_t>(i) + 1)) << "text: " << Visible(text) << ", i: " << i;
      // Equal content is not enough, since a view into a temporary copy would dangle. Empty lines
      // are exempt because their data pointer need not lie in the text.
      EXPECT_TRUE(lines[i].empty() || (lines[i].data() >= text.data() && lines[i].data() + lines[i].size() <= text.data() + text.size()))
          << "line " << i << " of " << Visible(text) << " does not point into the text";
    }
    EXPECT_EQ(GetLine(text, static_cast<std::int64_t>(lines.size()) + 1), "") << "a line was left out of " << Visible(text);
  }
}

TEST(ListEntries, HoldsCountLinesEntriesAsGetLineGivesThem) {
  for (std::string_view text : kLineTexts) {
    const std::vector<std::string_view> entries = ListEntries(text);
    // For "a\r\nb\nc\n" three line feeds demand three entries, yet CR LF cuts give only "a" and
    // "b\nc\n", so the third must be empty.
    ASSERT_EQ(entries.size(), CountLines(text)) << "text: " << Visible(text);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i], GetLine(text, static_cast<std::int64_t>(i) + 1)) << "text: " << Visible(text) << ", i: " << i;
    }
  }
}

}  // namespace
}  // namespace quillory
