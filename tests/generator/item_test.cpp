/*
 * Checks the block that GenerateItem builds from one item's form fields, comparing it whole in
 * most tests so that an extra, lost or misplaced line fails. The table tests fix the key as 'k',
 * which keeps the random source out of play, and largely state just the lines that a field adds
 * behind the default ones. The tests with an empty key check the draw instead, either through the
 * calls FakeRandom records or by running the real SystemRandom many times. FakeRandom hands out
 * its draws in order, so a test has to prepare one for each block without a key.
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

// These five lines appear whatever the form holds. An empty slot or priority still writes its
// line, ending in the blank behind the colon, so that trailing blank is part of the expected text;
// an empty material becomes 2 and an empty name a pair of quotes.
const std::vector<std::string> kDefaultTop = {"  'k':", "    material: 2", "    slot: ", "    display_name: ''",
                                              "    priority: "};

// The default lines of an item with the key k, followed by the given lines.
std::vector<std::string> WithDefaultTop(const std::vector<std::string>& more) {
  std::vector<std::string> lines = kDefaultTop;
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// For fields with a key only. The random source has no draws prepared, so an empty key would fail
// twice: in Between, and in the check below that nothing, not even a reseed, was called.
std::string Generate(const ItemFields& fields) {
  FakeRandom random;
  std::string block = GenerateItem(fields, random);
  // EXPECT rather than ASSERT, since a fatal assertion can stand only in a function that returns
  // void.
  EXPECT_TRUE(random.calls.empty()) << "the item had a key, yet the generator drew one";
  return block;
}

TEST(GenerateItem, EmptyFormGivesFiveLinesWithRandomKey) {
  FakeRandom random({12345});
  EXPECT_EQ(GenerateItem(ItemFields{}, random),
            CrLfJoin({"  '12345':", "    material: 2", "    slot: ", "    display_name: ''", "    priority: "}));
  // The order counts: the source is reseeded before the draw, and the bounds allow only five-digit
  // keys without a leading zero.
  EXPECT_EQ(random.calls, (Calls{"Reseed", "Between 10000 99999"}));
}

TEST(GenerateItem, FullFormGivesEveryLineInOrder) {
  ItemFields f;
  f.编辑框物品标题 = "shop_sword";
  f.编辑框物品材料 = "DIAMOND_SWORD";
  f.编辑框物品数据值 = "3";
  f.编辑框物品数量 = "1";
  f.编辑框物品栏位 = "13";
  f.编辑框物品显示名字 = "&b钻石剑";
  f.编辑框物品优先等级 = "1";
  // A requirement box becomes a single line: each of its lines is followed by ";", the last one
  // too. Two lines therefore give two semicolons, the second right before the closing quote.
  f.编辑框可视需求 = "%vault_eco_balance% >= 100\r\nhas permission shop.sword";
  f.组合框更新变量 = {1, "是"};
  f.组合框隐藏耐久 = {2, "否"};
  f.组合框隐藏附魔 = {1, "是"};
  f.组合框隐藏效果 = {2, "否"};
  f.组合框隐藏不可破坏 = {1, "是"};
  f.编辑框旗帜 = "RED;STRIPE_TOP";
  f.编辑框lore = "&7第一行\r\n&7第二行";
  f.编辑框附魔 = "DAMAGE_ALL;5";
  f.编辑框左击指令 = "[console] give %player_name% diamond_sword\r\n[close]";
  // The requirement and its deny commands nest below the click section, so their list items stand
  // eight blanks in, while the commands themselves stand four blanks in.
  f.编辑框左击需求 = "%vault_eco_balance% >= 100";
  f.编辑框左击被拒绝指令 = "[message] &c钱不够";
  f.编辑框右击指令 = "[player] shop info";
  f.编辑框右击需求 = "has permission shop.info\r\n%player_level% > 1";
  f.编辑框右击被拒绝指令 = "[message] &c没有权限\r\n[close]";
  EXPECT_EQ(Generate(f), CrLfJoin({
                             "  'shop_sword':",
                             "    material: DIAMOND_SWORD",
                             "    data: 3",
                             "    amount: 1",
                             "    slot: 13",
                             "    display_name: '&b钻石剑'",
                             "    priority: 1",
                             "    view_requirement: '%vault_eco_balance% >= 100;has permission shop.sword;'",
                             "    update: true",
                             "    hide_attributes: false",
                             "    hide_enchantments: true",
                             "    hide_effects: false",
                             "    hide_unbreakable: true",
                             "    banner_meta:",
                             "    - 'RED;STRIPE_TOP'",
                             "    lore:",
                             "    - '&7第一行'",
                             "    - '&7第二行'",
                             "    enchantments:",
                             "    - 'DAMAGE_ALL;5'",
                             "    left_click_commands:",
                             "    - '[console] give %player_name% diamond_sword'",
                             "    - '[close]'",
                             "    left_click_requirement:",
                             "        expression: '%vault_eco_balance% >= 100;'",
                             "        deny_commands:",
                             "        - '[message] &c钱不够'",
                             "    right_click_commands:",
                             "    - '[player] shop info'",
                             "    right_click_requirement:",
                             "        expression: 'has permission shop.info;%player_level% > 1;'",
                             "        deny_commands:",
                             "        - '[message] &c没有权限'",
                             "        - '[close]'",
                         }));
}

// Index 0 leaves the line out; otherwise the text decides, and only "是" gives true. The rows for 0
// and -1 both carry an empty text but expect different results, so a generator that tested the
// text alone to drop the line would fail here.
TEST(GenerateItem, YesNoListWritesALineUnlessAtTheEmptyItem) {
  struct Case {
    ListChoice choice;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{0, ""}, {}},
      {{1, "是"}, {"    hide_effects: true"}},
      {{2, "否"}, {"    hide_effects: false"}},
      // With no valid selection the list gives no item text, which is not "是".
      {{-1, ""}, {"    hide_effects: false"}},
  };
  for (const Case& c : cases) {
    ItemFields fields;
    fields.编辑框物品标题 = "k";
    fields.组合框隐藏效果 = c.choice;
    EXPECT_EQ(Generate(fields), CrLfJoin(WithDefaultTop(c.lines))) << "index " << c.choice.index;
  }
}

// Data, amount and view requirement vanish when empty, while the default lines stay and merely
// change their value. A name of two blanks is not empty and is kept as it is.
TEST(GenerateItem, OptionalSingleLines) {
  struct Case {
    std::string material, data, amount, slot, name, priority, viewRequirement;
    std::vector<std::string> lines;
  };
  // In the view requirement a final CR LF adds no piece, so "A\r\nB\r\n" gives 'A;B;' just as it
  // would without the break. An empty line in the middle keeps its own semicolon, giving 'A;;B;',
  // and a lone CR LF is one empty line, giving ';'.
  const Case cases[] = {
      {"STONE", "", "", "", "", "", "",
       {"  'k':", "    material: STONE", "    slot: ", "    display_name: ''", "    priority: "}},
      {"", "0", "64", "8", "  ", "-1", "",
       {"  'k':", "    material: 2", "    data: 0", "    amount: 64", "    slot: 8", "    display_name: '  '",
        "    priority: -1"}},
      {"", "", "", "", "", "", "A\r\nB\r\n", WithDefaultTop({"    view_requirement: 'A;B;'"})},
      {"", "", "", "", "", "", "A\r\n\r\nB", WithDefaultTop({"    view_requirement: 'A;;B;'"})},
      {"", "", "", "", "", "", "\r\n", WithDefaultTop({"    view_requirement: ';'"})},
  };
  for (const Case& c : cases) {
    ItemFields fields;
    // Without a key here Generate would report a failure, as the generator would have to draw one.
    fields.编辑框物品标题 = "k";
    fields.编辑框物品材料 = c.material;
    fields.编辑框物品数据值 = c.data;
    fields.编辑框物品数量 = c.amount;
    fields.编辑框物品栏位 = c.slot;
    fields.编辑框物品显示名字 = c.name;
    fields.编辑框物品优先等级 = c.priority;
    fields.编辑框可视需求 = c.viewRequirement;
    EXPECT_EQ(Generate(fields), CrLfJoin(c.lines)) << "material: " << c.material << ", data: " << c.data;
  }
}

TEST(GenerateItem, PlainListHolders) {
  struct Case {
    std::string lore;
    std::vector<std::string> lines;
  };
  // For "a\nb" CountLines gives one LF plus one, so 2, while a cut at CR LF finds a single piece;
  // the second entry is therefore the empty text. A lone "\r\n" counts as 1 and gives one empty
  // entry, so the box is not treated as empty.
  const Case cases[] = {
      {"A\r\nB", {"    lore:", "    - 'A'", "    - 'B'"}},
      {"A\r\nB\r\n", {"    lore:", "    - 'A'", "    - 'B'"}},
      {"\r\n", {"    lore:", "    - ''"}},
      {"A\r\n\r\nB", {"    lore:", "    - 'A'", "    - ''", "    - 'B'"}},
      {"   ", {"    lore:", "    - '   '"}},
      // A lone LF stays inside its entry, yet counts as a line of its own.
      {"a\nb", {"    lore:", "    - 'a\nb'", "    - ''"}},
  };
  for (const Case& c : cases) {
    ItemFields fields;
    fields.编辑框物品标题 = "k";
    fields.编辑框lore = c.lore;
    EXPECT_EQ(Generate(fields), CrLfJoin(WithDefaultTop(c.lines))) << "lore: " << c.lore;
  }
}

// The click sections, behind the default lines; each holder as its own column.
TEST(GenerateItem, ClickSections) {
  struct Case {
    std::string leftCommands, leftRequirement, leftDeny, rightCommands, rightRequirement, rightDeny;
    std::vector<std::string> lines;
  };
  // Each side is a chain: the requirement is written only when there are commands, and the deny
  // commands only when there is a requirement as well. The first row has everything but commands
  // and gives nothing; the second loses its deny commands for lack of a requirement. The sides
  // don't affect each other. In the last row each left holder is a bare CR LF, which is not empty,
  // so all three parts appear with one empty entry.
  const Case cases[] = {
      {"", "L", "LD", "", "R", "RD", {}},
      {"lc", "", "LD", "", "", "", {"    left_click_commands:", "    - 'lc'"}},
      {"lc", "L", "", "", "", "", {"    left_click_commands:", "    - 'lc'", "    left_click_requirement:",
                                   "        expression: 'L;'"}},
      {"", "L", "LD", "rc", "R", "RD",
       {"    right_click_commands:", "    - 'rc'", "    right_click_requirement:", "        expression: 'R;'",
        "        deny_commands:", "        - 'RD'"}},
      {"lc", "L", "LD", "", "R", "RD",
       {"    left_click_commands:", "    - 'lc'", "    left_click_requirement:", "        expression: 'L;'",
        "        deny_commands:", "        - 'LD'"}},
      {"lc", "", "LD", "rc", "", "RD", {"    left_click_commands:", "    - 'lc'", "    right_click_commands:", "    - 'rc'"}},
      {"\r\n", "\r\n", "\r\n", "", "", "",
       {"    left_click_commands:", "    - ''", "    left_click_requirement:", "        expression: ';'",
        "        deny_commands:", "        - ''"}},
  };
  for (const Case& c : cases) {
    ItemFields fields;
    fields.编辑框物品标题 = "k";
    fields.编辑框左击指令 = c.leftCommands;
    fields.编辑框左击需求 = c.leftRequirement;
    fields.编辑框左击被拒绝指令 = c.leftDeny;
    fields.编辑框右击指令 = c.rightCommands;
    fields.编辑框右击需求 = c.rightRequirement;
    fields.编辑框右击被拒绝指令 = c.rightDeny;
    EXPECT_EQ(Generate(fields), CrLfJoin(WithDefaultTop(c.lines)))
        << "left: " << c.leftCommands << "|" << c.leftRequirement << "|" << c.leftDeny << ", right: " << c.rightCommands
        << "|" << c.rightRequirement << "|" << c.rightDeny;
  }
}

// Inside a single-quoted YAML scalar an apostrophe is written twice, or it would end the scalar.
// Material, data, amount, slot and priority are written without quotes, where doubling would
// change the value, so they must come through untouched.
TEST(GenerateItem, ApostrophesAreDoubledInsideQuotesOnly) {
  ItemFields f;
  f.编辑框物品标题 = "Bob's";
  f.编辑框物品材料 = "it's";
  f.编辑框物品数据值 = "'";
  f.编辑框物品数量 = "''";
  f.编辑框物品栏位 = "1'";
  f.编辑框物品显示名字 = "It's";
  f.编辑框物品优先等级 = "'2";
  f.编辑框可视需求 = "name == 'Bob'";
  f.编辑框旗帜 = "'";
  // The second lore line is two apostrophes: doubled they make four, and the enclosing quotes
  // bring the expected entry to six.
  f.编辑框lore = "Don't\r\n''";
  f.编辑框附魔 = "x'y";
  f.编辑框左击指令 = "[message] it's";
  // The semicolon goes behind the doubled apostrophe and inside the quotes, so a' becomes 'a'';'
  // in the block.
  f.编辑框左击需求 = "a'";
  f.编辑框左击被拒绝指令 = "'b";
  f.编辑框右击指令 = "c''d";
  EXPECT_EQ(Generate(f), CrLfJoin({
                             "  'Bob''s':",
                             "    material: it's",
                             "    data: '",
                             "    amount: ''",
                             "    slot: 1'",
                             "    display_name: 'It''s'",
                             "    priority: '2",
                             "    view_requirement: 'name == ''Bob'';'",
                             "    banner_meta:",
                             "    - ''''",
                             "    lore:",
                             "    - 'Don''t'",
                             "    - ''''''",
                             "    enchantments:",
                             "    - 'x''y'",
                             "    left_click_commands:",
                             "    - '[message] it''s'",
                             "    left_click_requirement:",
                             "        expression: 'a'';'",
                             "        deny_commands:",
                             "        - '''b'",
                             "    right_click_commands:",
                             "    - 'c''''d'",
                         }));
}

TEST(GenerateItem, EachEmptyKeyReseedsAndDrawsItsOwnKey) {
  FakeRandom random({11111, 99999});
  // The same constant fields serve both calls, so the second key shows that a drawn key is not
  // carried over from the first block.
  const ItemFields fields;
  // Twelve bytes cover exactly the key line: two blanks, the key in quotes (7), the colon and CR
  // LF.
  EXPECT_EQ(GenerateItem(fields, random).substr(0, 12), "  '11111':\r\n");
  EXPECT_EQ(GenerateItem(fields, random).substr(0, 12), "  '99999':\r\n");
  EXPECT_EQ(random.calls, (Calls{"Reseed", "Between 10000 99999", "Reseed", "Between 10000 99999"}));
}

TEST(GenerateItem, SystemRandomKeyIsFiveDigitsInRange) {
  SystemRandom random;
  const std::regex keyLine("  '([0-9]{5})':\r\n");
  std::set<int> keys;
  for (int run = 0; run < 100; ++run) {
    // Kept in a variable because the match holds iterators into this string, which must outlive
    // it.
    const std::string block = GenerateItem(ItemFields{}, random);
    std::smatch match;
    // The flag ties the match to the start of the block, so the key line must come first. ASSERT
    // ends the test on a miss, before stoi would throw on an empty group.
    ASSERT_TRUE(std::regex_search(block, match, keyLine, std::regex_constants::match_continuous)) << block;
    const int key = std::stoi(match[1]);
    EXPECT_GE(key, 10000);
    EXPECT_LE(key, 99999);
    keys.insert(key);
  }
  // A single repeat is legitimate, so the test asks only for two different keys in a hundred runs;
  // a source stuck on one value fails.
  EXPECT_GT(keys.size(), 1u) << "every run drew the same key";
}

}  // namespace
}  // namespace quillory
