/*
 * Pins down how pasted menu text turns into the values of a ParsedConfig. Three tests compare
 * whole results, for a header, an item block and texts without values; the others run tables of
 * short pastes through ParsePastedConfig and compare one member per case. A text member whose key
 * is absent comes out empty, while the size and the two click deny members are optional and stay
 * unset when the paste gives them no value.
 */
#include "reader/parse_pasted_config.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../generator/fake_random.h"
#include "reader_support.h"

namespace quillory {
namespace {

TEST(ParsePastedConfig, ReadsAMenuHeaderAndEmptiesTheItemFields) {
  const std::string header = CrLfJoin({
      "menu_title: '&4商店 It''s'",
      "open_command: shop",
      "size: 27",
      "open_requirement:",
      "  expression: 'has permission.vip;%player_level% >= 5;'",
      "  deny_commands:",
      "  - '[message] &cYou can''t'",
      "  - '[close]'",
      "update_interval: 20",
      "items:",
  });
  // Members not assigned here keep their defaults, so the comparison also fails if a header paste
  // fills an item member.
  ParsedConfig expected;
  expected.编辑框标题 = "&4商店 It's";
  expected.编辑框打开命令 = "shop";
  // The value is a position in the size list, not a slot count: 9 is 0, 18 is 1, so 27 is 2.
  expected.组合框菜单大小 = 2;
  // Each semicolon becomes a CR LF, the last one too, so a requirement ends with a line break,
  // while the deny list on the next line has breaks only between its entries.
  expected.编辑框打开需求 = "has permission.vip\r\n%player_level% >= 5\r\n";
  expected.编辑框被拒绝命令 = "[message] &cYou can't\r\n[close]";
  expected.编辑框更新间隔 = "20";
  EXPECT_EQ(ParsePastedConfig(header), expected);
}

TEST(ParsePastedConfig, ReadsAnItemBlockAndEmptiesTheHeaderFields) {
  const std::string item = CrLfJoin({
      "  'shop_item':",
      "    material: DIAMOND_SWORD",
      "    data: 3",
      "    amount: 2",
      "    slot: 13",
      "    display_name: '&b剑 😀'",
      "    priority: 1",
      "    view_requirement: 'has permission.a;;'",
      "    update: true",
      "    hide_attributes: false",
      "    banner_meta:",
      "    - 'RED;STRIPE_TOP'",
      "    lore:",
      "    - '&7第一行'",
      "    - ''",
      "    - 'it''s'",
      "    enchantments:",
      "    - 'DAMAGE_ALL;5'",
      "    left_click_commands:",
      "    - '[console] give %player_name% diamond'",
      "    left_click_requirement:",
      "        expression: 'money >= 100;'",
      "        deny_commands:",
      "        - '[message] poor'",
      "        - '[close]'",
      "    right_click_commands:",
      "    - '[close]'",
      "    right_click_requirement:",
      "        expression: 'level > 2;level < 9;'",
      "        deny_commands:",
      "        - '[message] low'",
  });
  ParsedConfig expected;
  expected.编辑框物品标题 = "shop_item";
  expected.编辑框物品材料 = "DIAMOND_SWORD";
  expected.编辑框物品数据值 = "3";
  expected.编辑框物品栏位 = "13";
  expected.编辑框物品显示名字 = "&b剑 😀";
  expected.编辑框物品优先等级 = "1";
  // The second semicolon closes an empty condition, which stays as a blank line.
  expected.编辑框可视需求 = "has permission.a\r\n\r\n";
  // Only requirements are split at semicolons; in a list entry the semicolon is part of the text.
  expected.编辑框旗帜 = "RED;STRIPE_TOP";
  expected.编辑框lore = "&7第一行\r\n\r\nit's";
  expected.编辑框附魔 = "DAMAGE_ALL;5";
  expected.编辑框左击需求 = "money >= 100\r\n";
  expected.编辑框右击需求 = "level > 2\r\nlevel < 9\r\n";
  // The first deny block stands between the left-click commands line and the right-click
  // requirement line, so it goes left and the second goes right.
  expected.编辑框左击被拒绝指令 = "[message] poor\r\n[close]";
  expected.编辑框右击被拒绝指令 = "[message] low";
  // The header's expression and deny keys also stand inside the click requirements' lines, eight
  // blanks deep; those lines are not the header's.
  EXPECT_EQ(ParsePastedConfig(item), expected);
}

TEST(ParsePastedConfig, EmptyTextEmptiesEveryFieldAndKeepsSizeAndClickDenyHolders) {
  EXPECT_EQ(ParsePastedConfig(""), ParsedConfig{});
  EXPECT_EQ(ParsePastedConfig("items:\r\n\r\n"), ParsedConfig{});
}

TEST(ParsePastedConfig, SelectsTheSizeOnlyWhenTheValueIsAnItemOfTheList) {
  struct Case {
    std::string_view text;
    std::optional<int> size;
  };
  // The rest of the line must equal a list entry exactly, so one extra blank before or after the 9
  // leaves the size unset. The first size line decides: in the last case 36 gives 3 and the 45
  // below it is not looked at.
  const Case cases[] = {
      {"size: 9", 0},       {"size: 54", 5},   {"SIZE: 18", 1},
      {"size: 10", {}},     {"size:  9", {}},  {"size: 9 ", {}},
      {"size: ", {}},       {"menu_title: 'a'", {}},
      {"x\r\nsize: 36\r\nsize: 45", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.text).组合框菜单大小, c.size) << "text: " << Visible(c.text);
  }
}

// One pasted line and the single-line value it gives.
struct LineCase {
  // Holds several lines joined by CR LF where a key takes its value from the lines below it.
  std::string_view line;
  // A pointer to member lets one loop check a different member in each case.
  std::string ParsedConfig::*field;
  std::string_view value;
};

TEST(ParsePastedConfig, RemovesTheQuotingAndUndoesDoubledApostrophes) {
  // Removing the quoting must not eat a doubled apostrophe beside it. In 'a''' one of the three
  // closing quotes ends the value and the other two become one apostrophe, giving a'. In 'a'':b':
  // the quote and colon in the middle belong to the key, so only the final pair is removed. A bare
  // '' is an empty value, not an apostrophe.
  const LineCase cases[] = {
      {"menu_title: 'It''s'", &ParsedConfig::编辑框标题, "It's"},
      {"menu_title: ''''", &ParsedConfig::编辑框标题, "'"},
      {"menu_title: 'a'''", &ParsedConfig::编辑框标题, "a'"},
      {"menu_title: ''", &ParsedConfig::编辑框标题, ""},
      {"menu_title: 'unclosed", &ParsedConfig::编辑框标题, "unclosed"},
      {"  'a'':b':", &ParsedConfig::编辑框物品标题, "a':b"},
      {"  '''key''':", &ParsedConfig::编辑框物品标题, "'key'"},
      {"    display_name: 'Steve''s ''hat'''", &ParsedConfig::编辑框物品显示名字, "Steve's 'hat'"},
      // Unquoted values stand as they are.
      {"open_command: it''s", &ParsedConfig::编辑框打开命令, "it''s"},
      {"    material: 'STONE'", &ParsedConfig::编辑框物品材料, "'STONE'"},
      {"  expression: 'it''s;''x'';'", &ParsedConfig::编辑框打开需求, "it's\r\n'x'\r\n"},
      {"  expression: x;", &ParsedConfig::编辑框打开需求, "x\r\n"},
      {"    view_requirement: 'a;b''c;'", &ParsedConfig::编辑框可视需求, "a\r\nb'c\r\n"},
      {"    lore:\r\n    - 'it''s'\r\n    - ''''", &ParsedConfig::编辑框lore, "it's\r\n'"},
      {"  deny_commands:\r\n  - '[message] don''t'", &ParsedConfig::编辑框被拒绝命令, "[message] don't"},
      {"    left_click_requirement:\r\n        expression: 'a''b;'", &ParsedConfig::编辑框左击需求, "a'b\r\n"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.line).*c.field, c.value) << "text: " << Visible(c.line);
  }
}

TEST(ParsePastedConfig, DeletesKeysAnywhereInAnyCase) {
  // The key's own blanks are part of what is deleted, and nothing is trimmed beyond that: eight
  // blanks before slot leave four in the value, and a second blank after update_interval stays. A
  // repeat of the key on the same line is deleted too, but a repeat on a later line is ignored, so
  // the first PRIORITY gives 2.
  const LineCase cases[] = {
      {"MENU_TITLE: 'x menu_title: 'y'", &ParsedConfig::编辑框标题, "x y"},
      {"Open_Command: a open_command: b", &ParsedConfig::编辑框打开命令, "a b"},
      {"    Slot: 4", &ParsedConfig::编辑框物品栏位, "4"},
      {"        slot: 4 ", &ParsedConfig::编辑框物品栏位, "    4 "},
      {"update_interval:  5", &ParsedConfig::编辑框更新间隔, " 5"},
      {"    PRIORITY: 2\r\n    priority: 3", &ParsedConfig::编辑框物品优先等级, "2"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.line).*c.field, c.value) << "text: " << Visible(c.line);
  }
}

TEST(ParsePastedConfig, ReadsTheHeaderRequirementOnlyFromLinesTwoBlanksDeep) {
  // An expression or deny key indented by three, four or eight blanks is passed over, so the
  // search goes on to a later line at the right depth. The key may also stand inside a line, and
  // then the text before it remains in the value. In the last case the four-character marker with
  // its two leading blanks is cut from each entry, so indents of four and eight leave two and six
  // blanks.
  const LineCase cases[] = {
      {"        expression: 'a;'\r\n  expression: 'b;'", &ParsedConfig::编辑框打开需求, "b\r\n"},
      {"   expression: 'a;'", &ParsedConfig::编辑框打开需求, ""},
      {" expression: 'a;'", &ParsedConfig::编辑框打开需求, ""},
      {"  x  expression: 'a;'", &ParsedConfig::编辑框打开需求, "  x'a\r\n"},
      {"        deny_commands:\r\n        - 'a'\r\n  deny_commands:\r\n  - 'b'", &ParsedConfig::编辑框被拒绝命令, "b"},
      {"    deny_commands:\r\n  - 'a'", &ParsedConfig::编辑框被拒绝命令, ""},
      // The list lines below the header's key may stand deeper: the marker is a part of them.
      {"  deny_commands:\r\n    - 'a'\r\n        - 'b'", &ParsedConfig::编辑框被拒绝命令, "  a\r\n      b"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.line).*c.field, c.value) << "text: " << Visible(c.line);
  }
}

TEST(ParsePastedConfig, ReadsListsUpToTheFirstLineThatIsNotOneOfTheirs) {
  // CR LF joins the entries, and an empty last entry gets one more of its own. So a single empty
  // entry gives one break and differs from a key without entries, which gives an empty text. With
  // an entry a before it, the result is a and two breaks. A blank line is no entry and ends the
  // list, even directly below the key.
  const LineCase cases[] = {
      {"    lore:\r\n    - 'a'\r\n    - 'b'\r\n    enchantments:", &ParsedConfig::编辑框lore, "a\r\nb"},
      // A key with no list line below gives no entries.
      {"    lore:", &ParsedConfig::编辑框lore, ""},
      {"    banner_meta:\r\n    lore:", &ParsedConfig::编辑框旗帜, ""},
      {"    enchantments:\r\n\r\n    - 'a'", &ParsedConfig::编辑框附魔, ""},
      {"  deny_commands:\r\nitems:", &ParsedConfig::编辑框被拒绝命令, ""},
      {"    slot: 1", &ParsedConfig::编辑框lore, ""},
      // An entry holding the marker ends the list before it.
      {"    lore:\r\n    - 'a'\r\n    - 'b    - 'c'\r\n    - 'd'", &ParsedConfig::编辑框lore, "a"},
      // Empty entries stay entries, also the last one.
      {"    lore:\r\n    - ''", &ParsedConfig::编辑框lore, "\r\n"},
      {"    lore:\r\n    - 'a'\r\n    - ''", &ParsedConfig::编辑框lore, "a\r\n\r\n"},
      {"    lore:\r\n    - ''\r\n    - 'a'", &ParsedConfig::编辑框lore, "\r\na"},
      {"    LORE:\r\n    - 'A'", &ParsedConfig::编辑框lore, "A"},
      // Only the key with its line break goes; what stands behind the key stays.
      {"    lore: x\r\n    - 'a'", &ParsedConfig::编辑框lore, "    lore: x\r\na"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.line).*c.field, c.value) << "text: " << Visible(c.line);
  }
}

TEST(ParsePastedConfig, ReadsAClickRequirementFromTheLineBelowItsKey) {
  // The line directly below the key is taken whatever it holds, which is why a slot line comes out
  // whole as a condition with its indent. An expression line without a click requirement key above
  // it gives neither side a value.
  const LineCase cases[] = {
      {"    left_click_requirement:\r\n        expression: 'a;b;'", &ParsedConfig::编辑框左击需求, "a\r\nb\r\n"},
      {"    right_click_requirement:\r\n        expression: 'x;y;'", &ParsedConfig::编辑框右击需求, "x\r\ny\r\n"},
      {"    left_click_requirement:", &ParsedConfig::编辑框左击需求, ""},
      {"    left_click_requirement:\r\n    slot: 1", &ParsedConfig::编辑框左击需求, "    slot: 1\r\n"},
      {"        expression: 'a;'", &ParsedConfig::编辑框左击需求, ""},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.line).*c.field, c.value) << "text: " << Visible(c.line);
  }
}

}  // namespace
}  // namespace quillory
