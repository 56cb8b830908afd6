// Where a read goes in the form: every value to its one field, the kept ones kept.

#include "reader/read_into_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace quillory {

static std::string Shown(const ListChoice& choice) { return std::to_string(choice.index) + " " + choice.text; }

// For failure messages, beside the type where gtest looks for it. The forms are compared whole,
// so a field that this leaves out still fails the comparison.
static void PrintTo(const FormValues& form, std::ostream* out) {
  const HeaderFields& h = form;
  const ItemFields& i = form;
  for (const std::string& value : {h.编辑框标题, h.编辑框打开命令, Shown(h.组合框菜单大小), h.编辑框打开需求,
                                   h.编辑框被拒绝命令, h.编辑框更新间隔})
    *out << "\n  header: " << value;
  for (const std::string& value :
       {i.编辑框物品标题, i.编辑框物品材料, i.编辑框物品数据值, i.编辑框物品数量, i.编辑框物品栏位,
        i.编辑框物品显示名字, i.编辑框物品优先等级, i.编辑框可视需求, Shown(i.组合框更新变量),
        Shown(i.组合框隐藏耐久), Shown(i.组合框隐藏附魔), Shown(i.组合框隐藏效果), Shown(i.组合框隐藏不可破坏),
        i.编辑框旗帜, i.编辑框lore, i.编辑框附魔, i.编辑框左击指令, i.编辑框左击需求, i.编辑框左击被拒绝指令,
        i.编辑框右击指令, i.编辑框右击需求, i.编辑框右击被拒绝指令})
    *out << "\n  item: " << value;
}

namespace {

// A form in which every value is its own, so that a value written to the wrong field shows. Forms
// are written as their header part, then their item part.
FormValues OldForm() {
  return {
      {"old title", "old command", {2, "27"}, "old requirement", "old deny", "old interval"},
      {"old key", "old material", "old data", "old amount", "old slot", "old name", "old priority",
       "old view", {1, "是"}, {2, "否"}, {1, "是"}, {2, "否"}, {1, "是"}, "old banner", "old lore",
       "old enchantments", "old left commands", "old left requirement", "old left deny",
       "old right commands", "old right requirement", "old right deny"},
  };
}

ParsedConfig EveryValueRead() {
  return {"title", "command", "requirement", "deny", "interval", 4, "key", "material", "data", "slot", "name",
          "priority", "view", "left requirement", "right requirement", "banner", "enchantments", "lore",
          "left deny", "right deny"};
}

TEST(ReadIntoForm, WritesEveryReadValueToItsFieldAndLeavesTheUnreadOnes) {
  const FormValues expected = {
      {"title", "command", {4, "45"}, "requirement", "deny", "interval"},
      {"key", "material", "data", "old amount", "slot", "name", "priority", "view", {1, "是"}, {2, "否"},
       {1, "是"}, {2, "否"}, {1, "是"}, "banner", "lore", "enchantments", "old left commands",
       "left requirement", "left deny", "old right commands", "right requirement", "right deny"},
  };
  EXPECT_EQ(ReadIntoForm(EveryValueRead(), OldForm()), expected);
}

TEST(ReadIntoForm, KeepsTheSizeAndTheClickDenyCommandsThatTheReadDidNotFind) {
  ParsedConfig read = EveryValueRead();
  read.组合框菜单大小.reset();
  read.编辑框左击被拒绝指令.reset();
  read.编辑框右击被拒绝指令.reset();
  const FormValues expected = {
      {"title", "command", {2, "27"}, "requirement", "deny", "interval"},
      {"key", "material", "data", "old amount", "slot", "name", "priority", "view", {1, "是"}, {2, "否"},
       {1, "是"}, {2, "否"}, {1, "是"}, "banner", "lore", "enchantments", "old left commands",
       "left requirement", "old left deny", "old right commands", "right requirement", "old right deny"},
  };
  EXPECT_EQ(ReadIntoForm(read, OldForm()), expected);

  // Values that the read found empty are written empty all the same.
  const FormValues emptied = {
      {"", "", {2, "27"}, "", "", ""},
      {"", "", "", "old amount", "", "", "", "", {1, "是"}, {2, "否"}, {1, "是"}, {2, "否"}, {1, "是"}, "", "",
       "", "old left commands", "", "old left deny", "old right commands", "", "old right deny"},
  };
  EXPECT_EQ(ReadIntoForm(ParsedConfig{}, OldForm()), emptied);
}

}  // namespace
}  // namespace quillory
