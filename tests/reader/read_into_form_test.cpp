// Where a read goes in the form: every value to its one field, the kept ones kept.

#include "reader/read_into_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace quillory {
namespace {

// Every value of both forms, named for the failure message.
struct FormField {
  std::string_view name;
  std::function<std::string(const FormValues&)> value;
};

std::string Shown(const ListChoice& choice) { return std::to_string(choice.index) + " " + choice.text; }

const FormField kFormFields[] = {
    {"编辑框标题", [](const FormValues& f) { return f.header.编辑框标题; }},
    {"编辑框打开命令", [](const FormValues& f) { return f.header.编辑框打开命令; }},
    {"组合框菜单大小", [](const FormValues& f) { return Shown(f.header.组合框菜单大小); }},
    {"编辑框打开需求", [](const FormValues& f) { return f.header.编辑框打开需求; }},
    {"编辑框被拒绝命令", [](const FormValues& f) { return f.header.编辑框被拒绝命令; }},
    {"编辑框更新间隔", [](const FormValues& f) { return f.header.编辑框更新间隔; }},
    {"编辑框物品标题", [](const FormValues& f) { return f.item.编辑框物品标题; }},
    {"编辑框物品材料", [](const FormValues& f) { return f.item.编辑框物品材料; }},
    {"编辑框物品数据值", [](const FormValues& f) { return f.item.编辑框物品数据值; }},
    {"编辑框物品数量", [](const FormValues& f) { return f.item.编辑框物品数量; }},
    {"编辑框物品栏位", [](const FormValues& f) { return f.item.编辑框物品栏位; }},
    {"编辑框物品显示名字", [](const FormValues& f) { return f.item.编辑框物品显示名字; }},
    {"编辑框物品优先等级", [](const FormValues& f) { return f.item.编辑框物品优先等级; }},
    {"编辑框可视需求", [](const FormValues& f) { return f.item.编辑框可视需求; }},
    {"组合框更新变量", [](const FormValues& f) { return Shown(f.item.组合框更新变量); }},
    {"组合框隐藏耐久", [](const FormValues& f) { return Shown(f.item.组合框隐藏耐久); }},
    {"组合框隐藏附魔", [](const FormValues& f) { return Shown(f.item.组合框隐藏附魔); }},
    {"组合框隐藏效果", [](const FormValues& f) { return Shown(f.item.组合框隐藏效果); }},
    {"组合框隐藏不可破坏", [](const FormValues& f) { return Shown(f.item.组合框隐藏不可破坏); }},
    {"编辑框旗帜", [](const FormValues& f) { return f.item.编辑框旗帜; }},
    {"编辑框lore", [](const FormValues& f) { return f.item.编辑框lore; }},
    {"编辑框附魔", [](const FormValues& f) { return f.item.编辑框附魔; }},
    {"编辑框左击指令", [](const FormValues& f) { return f.item.编辑框左击指令; }},
    {"编辑框左击需求", [](const FormValues& f) { return f.item.编辑框左击需求; }},
    {"编辑框左击被拒绝指令", [](const FormValues& f) { return f.item.编辑框左击被拒绝指令; }},
    {"编辑框右击指令", [](const FormValues& f) { return f.item.编辑框右击指令; }},
    {"编辑框右击需求", [](const FormValues& f) { return f.item.编辑框右击需求; }},
    {"编辑框右击被拒绝指令", [](const FormValues& f) { return f.item.编辑框右击被拒绝指令; }},
};

void ExpectForm(const FormValues& actual, const FormValues& expected) {
  for (const FormField& field : kFormFields)
    EXPECT_EQ(field.value(actual), field.value(expected)) << field.name;
}

// A form in which every value is its own, so that a value written to the wrong field shows.
FormValues OldForm() {
  return {
      .header = {"old title", "old command", {2, "27"}, "old requirement", "old deny", "old interval"},
      .item = {"old key", "old material", "old data", "old amount", "old slot", "old name", "old priority",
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
      .header = {"title", "command", {4, "45"}, "requirement", "deny", "interval"},
      .item = {"key", "material", "data", "old amount", "slot", "name", "priority", "view", {1, "是"}, {2, "否"},
               {1, "是"}, {2, "否"}, {1, "是"}, "banner", "lore", "enchantments", "old left commands",
               "left requirement", "left deny", "old right commands", "right requirement", "right deny"},
  };
  ExpectForm(ReadIntoForm(EveryValueRead(), OldForm()), expected);
}

TEST(ReadIntoForm, KeepsTheSizeAndTheClickDenyCommandsThatTheReadDidNotFind) {
  ParsedConfig read = EveryValueRead();
  read.组合框菜单大小.reset();
  read.编辑框左击被拒绝指令.reset();
  read.编辑框右击被拒绝指令.reset();
  FormValues expected = ReadIntoForm(EveryValueRead(), OldForm());
  expected.header.组合框菜单大小 = {2, "27"};
  expected.item.编辑框左击被拒绝指令 = "old left deny";
  expected.item.编辑框右击被拒绝指令 = "old right deny";
  ExpectForm(ReadIntoForm(read, OldForm()), expected);

  // Values that the read found empty are written empty all the same.
  const FormValues emptied = ReadIntoForm(ParsedConfig{}, OldForm());
  EXPECT_EQ(emptied.header.编辑框标题, "");
  EXPECT_EQ(emptied.item.编辑框lore, "");
  EXPECT_EQ(emptied.item.编辑框左击被拒绝指令, "old left deny");
}

}  // namespace
}  // namespace quillory
