/*
 * Checks the menu header that GenerateMenuHeader builds from the form, from the title line down to
 * the closing "items:", mostly by comparing the whole text. Where the open command is empty,
 * FakeRandom supplies character codes as draws and its record shows how they were asked for. Tests
 * about other fields set a command, so an unexpected draw would fail for lack of a prepared value.
 * The last test runs the real SystemRandom often enough to see the full range of letters.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fake_random.h"
#include "generator/generators.h"

namespace quillory {
namespace {

using Calls = std::vector<std::string>;

// One reseed, then one draw per letter: 97 to 122 are the ASCII codes of a to z, both ends
// included.
const Calls kOpenCommandDraws = {"Reseed", "Between 97 122", "Between 97 122", "Between 97 122", "Between 97 122"};

// Only the size list has a selection, so the size line has a value and the other fields show what
// the generator does with empty ones.
HeaderFields InitialForm() {
  HeaderFields fields;
  fields.组合框菜单大小 = {5, "54"};
  return fields;
}

TEST(GenerateMenuHeader, EmptyFormGivesDefaultTitleRandomCommandAndSize) {
  FakeRandom random({'q', 'u', 'i', 'z'});
  EXPECT_EQ(GenerateMenuHeader(InitialForm(), random),
            CrLfJoin({"menu_title: '菜单'", "open_command: quiz", "size: 54", "items:"}));
  EXPECT_EQ(random.calls, kOpenCommandDraws);
}

TEST(GenerateMenuHeader, FullFormGivesEveryLineInOrder) {
  HeaderFields fields;
  fields.编辑框标题 = "&6商店";
  fields.编辑框打开命令 = "shop";
  fields.组合框菜单大小 = {2, "27"};
  fields.编辑框打开需求 = "%player_level% >= 5\r\nhas permission shop.use";
  fields.编辑框被拒绝命令 = "[message] &c等级不够\r\n[close]";
  fields.编辑框更新间隔 = "20";
  FakeRandom random;
  EXPECT_EQ(GenerateMenuHeader(fields, random), CrLfJoin({
                                                    "menu_title: '&6商店'",
                                                    "open_command: shop",
                                                    "size: 27",
                                                    "open_requirement:",
                                                    "  expression: '%player_level% >= 5;has permission shop.use;'",
                                                    "  deny_commands:",
                                                    "  - '[message] &c等级不够'",
                                                    "  - '[close]'",
                                                    "update_interval: 20",
                                                    "items:",
                                                }));
  // A given command must leave the random source alone, which includes the reseed.
  EXPECT_TRUE(random.calls.empty());
}

// The open requirement block, between the size line and "items:".
TEST(GenerateMenuHeader, OpenRequirementBlock) {
  struct Case {
    std::string requirement;
    std::string denyCommands;
    std::vector<std::string> lines;
  };
  // Deny commands depend on a requirement: the first two rows have none and lose the whole block.
  // Two blanks do count as a requirement and give '  ;'. A deny box with just CR LF still writes
  // its heading and one empty entry.
  const Case cases[] = {
      {"", "[close]", {}},
      {"", "\r\n", {}},
      {"A\r\nB", "", {"open_requirement:", "  expression: 'A;B;'"}},
      {"A\r\nB\r\n", "", {"open_requirement:", "  expression: 'A;B;'"}},
      {"A\r\n\r\nB", "", {"open_requirement:", "  expression: 'A;;B;'"}},
      {"\r\n", "", {"open_requirement:", "  expression: ';'"}},
      {"  ", "", {"open_requirement:", "  expression: '  ;'"}},
      {"A", "\r\n", {"open_requirement:", "  expression: 'A;'", "  deny_commands:", "  - ''"}},
      {"A", "x\r\ny\r\n", {"open_requirement:", "  expression: 'A;'", "  deny_commands:", "  - 'x'", "  - 'y'"}},
      {"name == 'Bob'", "[message] don't", {"open_requirement:", "  expression: 'name == ''Bob'';'", "  deny_commands:",
                                             "  - '[message] don''t'"}},
  };
  for (const Case& c : cases) {
    HeaderFields fields = InitialForm();
    // Fixed so that no command is drawn, as the source below has no draws prepared.
    fields.编辑框打开命令 = "m";
    fields.编辑框打开需求 = c.requirement;
    fields.编辑框被拒绝命令 = c.denyCommands;
    std::vector<std::string> lines = {"menu_title: '菜单'", "open_command: m", "size: 54"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.push_back("items:");
    FakeRandom random;
    EXPECT_EQ(GenerateMenuHeader(fields, random), CrLfJoin(lines))
        << "requirement: " << c.requirement << ", deny commands: " << c.denyCommands;
  }
}

TEST(GenerateMenuHeader, SingleValuesAreQuotedOnlyWhereTheLayoutQuotes) {
  struct Case {
    std::string title;
    std::string openCommand;
    ListChoice size;
    std::string interval;
    std::vector<std::string> lines;
  };
  // Only the title is quoted, so only there are apostrophes doubled: two of them become four, six
  // with the quotes. The last row shows that the size line stays even without a selection, and
  // that an interval of one blank is not empty, which leaves two blanks behind its colon.
  const Case cases[] = {
      {"   ", "m", {5, "54"}, "", {"menu_title: '   '", "open_command: m", "size: 54", "items:"}},
      {"It's", "m", {5, "54"}, "", {"menu_title: 'It''s'", "open_command: m", "size: 54", "items:"}},
      {"''", "m", {5, "54"}, "", {"menu_title: ''''''", "open_command: m", "size: 54", "items:"}},
      {"t", "it's", {0, "9"}, "x'", {"menu_title: 't'", "open_command: it's", "size: 9", "update_interval: x'", "items:"}},
      {"t", "m", {-1, ""}, " ", {"menu_title: 't'", "open_command: m", "size: ", "update_interval:  ", "items:"}},
  };
  for (const Case& c : cases) {
    HeaderFields fields;
    fields.编辑框标题 = c.title;
    fields.编辑框打开命令 = c.openCommand;
    fields.组合框菜单大小 = c.size;
    fields.编辑框更新间隔 = c.interval;
    FakeRandom random;
    EXPECT_EQ(GenerateMenuHeader(fields, random), CrLfJoin(c.lines)) << "title: " << c.title;
  }
}

TEST(GenerateMenuHeader, EachRunWithoutCommandReseedsAndDrawsAnew) {
  FakeRandom random({'a', 'b', 'c', 'd', 'w', 'x', 'y', 'z'});
  const HeaderFields fields = InitialForm();
  EXPECT_EQ(GenerateMenuHeader(fields, random), CrLfJoin({"menu_title: '菜单'", "open_command: abcd", "size: 54", "items:"}));
  EXPECT_EQ(GenerateMenuHeader(fields, random), CrLfJoin({"menu_title: '菜单'", "open_command: wxyz", "size: 54", "items:"}));
  // The expected record is the same five calls twice over: the reseed belongs to each run without
  // a command, not just to the first.
  Calls twice = kOpenCommandDraws;
  twice.insert(twice.end(), kOpenCommandDraws.begin(), kOpenCommandDraws.end());
  EXPECT_EQ(random.calls, twice);
}

TEST(GenerateMenuHeader, SystemRandomCommandIsFourLowerCaseLetters) {
  SystemRandom random;
  const std::regex commandLine("open_command: ([a-z]{4})");
  std::set<std::string> commands;
  std::set<char> letters;
  // 300 runs of four letters give 1200 draws. With even odds a given letter stays away with a
  // chance of (25/26)^1200, about 4 in 10^21, so the check for all 26 letters below doesn't fail
  // by bad luck, yet a range one letter short would be noticed.
  for (int run = 0; run < 300; ++run) {
    const std::string header = GenerateMenuHeader(InitialForm(), random);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(header, match, commandLine)) << header;
    commands.insert(match[1]);
    // The group's two iterators span the four letters, so each goes into the set on its own.
    letters.insert(match[1].first, match[1].second);
  }
  EXPECT_GT(commands.size(), 1u) << "every run drew the same command";
  EXPECT_EQ(letters.size(), 26u) << "1200 letters drawn, yet some of a to z never came";
}

}  // namespace
}  // namespace quillory
