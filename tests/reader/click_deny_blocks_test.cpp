// The deny-command blocks of the two click requirements, read as the last step of a paste.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../generator/fake_random.h"
#include "generator/generators.h"
#include "reader/parse_pasted_config.h"
#include "reader_support.h"

namespace quillory {
namespace {

// A paste laid out from tokens: "L" the left-click line, "R" the right-click requirement line,
// "D" a deny header whose one command names its place among the deny headers ("deny 1", ...).
std::string Layout(std::string_view tokens) {
  std::vector<std::string> lines;
  int deny = 0;
  for (const char token : tokens) {
    if (token == 'L') {
      lines.insert(lines.end(), {"    left_click_commands:", "    - '[close]'"});
    } else if (token == 'R') {
      lines.insert(lines.end(), {"    right_click_requirement:", "        expression: 'x;'"});
    } else if (token == 'D') {
      lines.insert(lines.end(), {"        deny_commands:", "        - 'deny " + std::to_string(++deny) + "'"});
    }
  }
  return CrLfJoin(lines);
}

struct OrderCase {
  std::string_view tokens;
  std::optional<std::string> left;
  std::optional<std::string> right;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.tokens; }

class ClickDenyOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ClickDenyOrder, GivesEachBlockToTheSideTheRulesName) {
  const ParsedConfig read = ParsePastedConfig(Layout(GetParam().tokens));
  EXPECT_EQ(read.编辑框左击被拒绝指令, GetParam().left);
  EXPECT_EQ(read.编辑框右击被拒绝指令, GetParam().right);
}

// One deny header with both lines present: the nearer of L and R above it names the side.
INSTANTIATE_TEST_SUITE_P(OneHeader, ClickDenyOrder,
                         testing::Values(OrderCase{"LDR", "deny 1", {}}, OrderCase{"LRD", {}, "deny 1"},
                                         OrderCase{"RLD", "deny 1", {}}, OrderCase{"RDL", {}, "deny 1"},
                                         OrderCase{"DLR", {}, {}}, OrderCase{"DRL", {}, {}}));

// Two deny headers: the first goes left only when it stands between L and R.
INSTANTIATE_TEST_SUITE_P(TwoHeaders, ClickDenyOrder,
                         testing::Values(OrderCase{"LDRD", "deny 1", "deny 2"}, OrderCase{"LDDR", "deny 1", "deny 2"},
                                         OrderCase{"LRDD", "deny 2", "deny 1"}, OrderCase{"RLDD", "deny 2", "deny 1"},
                                         OrderCase{"DLRD", "deny 2", "deny 1"}, OrderCase{"DDLR", "deny 2", "deny 1"},
                                         OrderCase{"RDLD", "deny 2", "deny 1"}));

INSTANTIATE_TEST_SUITE_P(ThreeHeaders, ClickDenyOrder,
                         testing::Values(OrderCase{"LDRDD", {}, {}}, OrderCase{"LDDDR", {}, {}},
                                         OrderCase{"DDDLR", {}, {}}));

// Without L or R the headers are not counted and only the first block is read.
INSTANTIATE_TEST_SUITE_P(LineMissing, ClickDenyOrder,
                         testing::Values(OrderCase{"LD", "deny 1", {}}, OrderCase{"DL", "deny 1", {}},
                                         OrderCase{"RD", {}, "deny 1"}, OrderCase{"DR", {}, "deny 1"},
                                         OrderCase{"D", "deny 1", "deny 1"}, OrderCase{"LDDD", "deny 1", {}},
                                         OrderCase{"RDD", {}, "deny 1"}, OrderCase{"LR", {}, {}},
                                         OrderCase{"", {}, {}}));

TEST(ClickDenyBlocks, CleansTheCollectedBlock) {
  struct Case {
    std::vector<std::string> lines;  // read with no left-click line: the block goes right
    std::string commands;
  };
  const Case cases[] = {
      {{"        deny_commands:", "        - '[message] a'", "        - '[close]'"}, "[message] a\r\n[close]"},
      {{"        deny_commands:", "    right_click_commands:", "    - '[close]'"}, ""},
      {{"        deny_commands:"}, ""},
      {{"        deny_commands:", "        - 'a'", "        - 'b        - 'c'", "        - 'd'"}, "a"},
      {{"        deny_commands:", "        - 'don''t'"}, "don't"},
      {{"        deny_commands:", "        - ''"}, "\r\n"},
      {{"        DENY_COMMANDS:", "        - 'a'"}, "a"},
      // The header's deeper indent joins the first command.
      {{"            deny_commands:", "            - 'a'"}, "        a"},
      {{"        deny_commands:", "        - 'a'", "", "        - 'b'"}, "a"},
  };
  for (const Case& c : cases) {
    const std::string text = CrLfJoin(c.lines);
    EXPECT_EQ(ParsePastedConfig(text).编辑框右击被拒绝指令, c.commands) << "text: " << Visible(text);
  }
}

TEST(ClickDenyBlocks, LeavesBothHoldersAloneForAMenuHeader) {
  const ParsedConfig read = ParsePastedConfig(
      CrLfJoin({"menu_title: 'a'", "open_command: a", "size: 9", "open_requirement:", "  expression: 'x;'",
                "  deny_commands:", "  - '[close]'", "items:"}));
  EXPECT_EQ(read.编辑框左击被拒绝指令, std::nullopt);
  EXPECT_EQ(read.编辑框右击被拒绝指令, std::nullopt);
  EXPECT_EQ(read.编辑框被拒绝命令, "[close]");
}

// What a read makes of the item generator's click sections.
TEST(ClickDenyBlocks, ReadsBackTheItemGeneratorsBlocks) {
  struct Side {
    std::string_view commands, requirement, deny;
  };
  struct Case {
    Side left, right;
    std::optional<std::string> leftRead, rightRead;
  };
  const Side none{};
  const Side noDeny{"[close]", "a;", ""};
  const Case cases[] = {
      {{"[close]", "a", "[message] l1\r\n[message] l2"}, none, "[message] l1\r\n[message] l2", {}},
      {none, {"[close]", "b", "[message] r"}, {}, "[message] r"},
      {{"[close]", "a", "l"}, noDeny, "l", {}},
      {noDeny, {"[close]", "b", "r"}, {}, "r"},
      {{"[close]", "a", "l"}, {"[close]", "b", "r1\r\nr2"}, "l", "r1\r\nr2"},
      {noDeny, noDeny, {}, {}},
      // Deny commands without a requirement are never written.
      {{"[close]", "", "l"}, {"[close]", "", "r"}, {}, {}},
  };
  for (const Case& c : cases) {
    ItemFields item;
    item.编辑框左击指令 = c.left.commands;
    item.编辑框左击需求 = c.left.requirement;
    item.编辑框左击被拒绝指令 = c.left.deny;
    item.编辑框右击指令 = c.right.commands;
    item.编辑框右击需求 = c.right.requirement;
    item.编辑框右击被拒绝指令 = c.right.deny;
    item.编辑框物品标题 = "k";
    FakeRandom random;
    const std::string block = GenerateItem(item, random);
    const ParsedConfig read = ParsePastedConfig(block);
    EXPECT_EQ(read.编辑框左击被拒绝指令, c.leftRead) << Visible(block);
    EXPECT_EQ(read.编辑框右击被拒绝指令, c.rightRead) << Visible(block);
    EXPECT_EQ(ParsePastedConfig(block), read) << "a second read differs: " << Visible(block);
  }
}

}  // namespace
}  // namespace quillory
