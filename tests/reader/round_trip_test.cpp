// Generating from random field values, reading the text back into the form and generating again
// gives the same text, for every value without a line break and every requirement entry
// without ";".

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "generator/generators.h"
#include "reader/parse_pasted_config.h"
#include "reader/read_into_form.h"
#include "reader_support.h"

namespace quillory {
namespace {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::mt19937& engine) : engine_(engine) {}
  void Reseed() override {}
  int Between(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937& engine_;
};

class FieldValues {
 public:
  explicit FieldValues(std::mt19937& engine) : engine_(engine) {}

  // Pieces that menu authors write, apostrophes and characters of one to four UTF-8 bytes
  // among them. None holds ":" and none starts or ends with a blank, so that no value forms a
  // key, a list marker or a key's blank doubled.
  std::string Value(bool semicolons = true) {
    static constexpr std::string_view kPieces[] = {
        "a", "Z", "9", "中", "文", "'", "''", "&4", "&l", "😀", "é", "%player_name%", "a b", "-", ".", "[close]",
    };
    std::string value;
    for (int n = Between(0, 6); n > 0; --n) {
      value += kPieces[static_cast<std::size_t>(Between(0, static_cast<int>(std::size(kPieces)) - 1))];
      if (semicolons && Between(0, 5) == 0) value += ';';
    }
    return value;
  }

  // A holder of zero to four entries, empty ones among them, with or without a final CR LF.
  std::string List(bool semicolons = true) {
    const int count = Between(0, 4);
    std::string text;
    std::string entry;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += "\r\n";
      entry = Between(0, 3) == 0 ? "" : Value(semicolons);
      text += entry;
    }
    if (count > 0 && (entry.empty() || Between(0, 1) == 0)) text += "\r\n";
    return text;
  }

  std::string Requirement() { return List(false); }

  ListChoice Choice(const auto& items) {
    const int index = Between(0, static_cast<int>(std::size(items)) - 1);
    return {index, std::string(items[static_cast<std::size_t>(index)])};
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937& engine_;
};

HeaderFields RandomHeader(FieldValues& values) {
  HeaderFields h;
  h.编辑框标题 = values.Value();
  h.编辑框打开命令 = values.Value();
  h.组合框菜单大小 = values.Choice(kMenuSizes);
  h.编辑框打开需求 = values.Requirement();
  h.编辑框被拒绝命令 = values.List();
  h.编辑框更新间隔 = values.Value();
  return h;
}

ItemFields RandomItem(FieldValues& values) {
  ItemFields i;
  i.编辑框物品标题 = values.Value();
  i.编辑框物品材料 = values.Value();
  i.编辑框物品数据值 = values.Value();
  i.编辑框物品数量 = values.Value();
  i.编辑框物品栏位 = values.Value();
  i.编辑框物品显示名字 = values.Value();
  i.编辑框物品优先等级 = values.Value();
  i.编辑框可视需求 = values.Requirement();
  for (ListChoice ItemFields::*flag : {&ItemFields::组合框更新变量, &ItemFields::组合框隐藏耐久, &ItemFields::组合框隐藏附魔,
                                       &ItemFields::组合框隐藏效果, &ItemFields::组合框隐藏不可破坏}) {
    i.*flag = values.Choice(kYesNoItems);
  }
  i.编辑框旗帜 = values.List();
  i.编辑框lore = values.List();
  i.编辑框附魔 = values.List();
  i.编辑框左击指令 = values.List();
  i.编辑框左击需求 = values.Requirement();
  i.编辑框左击被拒绝指令 = values.List();
  i.编辑框右击指令 = values.List();
  i.编辑框右击需求 = values.Requirement();
  i.编辑框右击被拒绝指令 = values.List();
  return i;
}

// The form as the user leaves it before a read: the values the reader does not read stay, the
// size list is back at 54 and the click deny holders are empty.
void ClearReadTargets(HeaderFields& h, ItemFields& i) {
  h = HeaderFields{.组合框菜单大小 = {5, "54"}};
  const ItemFields kept = i;
  i = ItemFields{};
  i.编辑框物品数量 = kept.编辑框物品数量;
  for (ListChoice ItemFields::*flag : {&ItemFields::组合框更新变量, &ItemFields::组合框隐藏耐久, &ItemFields::组合框隐藏附魔,
                                       &ItemFields::组合框隐藏效果, &ItemFields::组合框隐藏不可破坏}) {
    i.*flag = kept.*flag;
  }
  i.编辑框左击指令 = kept.编辑框左击指令;
  i.编辑框右击指令 = kept.编辑框右击指令;
}

TEST(ReadBack, GeneratingWhatWasReadGivesTheSameText) {
  std::mt19937 engine(20240611);
  SeededRandom random(engine);
  FieldValues values(engine);
  for (int run = 0; run < 400; ++run) {
    HeaderFields header = RandomHeader(values);
    ItemFields item = RandomItem(values);
    const std::string headerText = GenerateMenuHeader(header, random);
    const std::string itemText = GenerateItem(item, random);

    // Each read writes the other form's fields too; one block is read into each form.
    ClearReadTargets(header, item);
    const FormValues cleared{header, item};
    header = ReadIntoForm(ParsePastedConfig(headerText), cleared);
    item = ReadIntoForm(ParsePastedConfig(itemText), cleared);
    ASSERT_EQ(GenerateMenuHeader(header, random), headerText) << "run " << run << "\n" << Visible(headerText);
    ASSERT_EQ(GenerateItem(item, random), itemText) << "run " << run << "\n" << Visible(itemText);

    // Read as one paste, the header's expression and deny list are still told from the item's.
    const ParsedConfig both = ParsePastedConfig(headerText + "\r\n" + itemText);
    ParsedConfig separate = ParsePastedConfig(itemText);
    const ParsedConfig headerRead = ParsePastedConfig(headerText);
    separate.编辑框标题 = headerRead.编辑框标题;
    separate.编辑框打开命令 = headerRead.编辑框打开命令;
    separate.编辑框打开需求 = headerRead.编辑框打开需求;
    separate.编辑框被拒绝命令 = headerRead.编辑框被拒绝命令;
    separate.编辑框更新间隔 = headerRead.编辑框更新间隔;
    separate.组合框菜单大小 = headerRead.组合框菜单大小;
    ASSERT_EQ(both, separate) << "run " << run;
  }
}

}  // namespace
}  // namespace quillory
