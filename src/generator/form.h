#pragma once
// The values of the main window's two forms, as the generators read them.

#include <array>
#include <string>
#include <string_view>

namespace quillory {

// A drop-down list as a generator sees it: the selected index and the text of the item there
// (the empty text when the index names no item).
struct ListChoice {
  int index = 0;
  std::string text;
  bool operator==(const ListChoice&) const = default;
};

inline constexpr std::array<std::string_view, 6> kMenuSizes = {"9", "18", "27", "36", "45", "54"};
inline constexpr std::array<std::string_view, 3> kYesNoItems = {"", "是", "否"};

struct HeaderFields {
  std::string 编辑框标题;
  std::string 编辑框打开命令;
  ListChoice 组合框菜单大小;
  std::string 编辑框打开需求;
  std::string 编辑框被拒绝命令;
  std::string 编辑框更新间隔;
  bool operator==(const HeaderFields&) const = default;
};

struct ItemFields {
  std::string 编辑框物品标题;
  std::string 编辑框物品材料;
  std::string 编辑框物品数据值;
  std::string 编辑框物品数量;
  std::string 编辑框物品栏位;
  std::string 编辑框物品显示名字;
  std::string 编辑框物品优先等级;
  std::string 编辑框可视需求;
  ListChoice 组合框更新变量;
  ListChoice 组合框隐藏耐久;
  ListChoice 组合框隐藏附魔;
  ListChoice 组合框隐藏效果;
  ListChoice 组合框隐藏不可破坏;
  std::string 编辑框旗帜;
  std::string 编辑框lore;
  std::string 编辑框附魔;
  std::string 编辑框左击指令;
  std::string 编辑框左击需求;
  std::string 编辑框左击被拒绝指令;
  std::string 编辑框右击指令;
  std::string 编辑框右击需求;
  std::string 编辑框右击被拒绝指令;
  bool operator==(const ItemFields&) const = default;
};

// Both forms: everything that the main window's fields and holders hold for the generators. Each
// generator takes its own part; a member of either part is a member of the whole.
struct FormValues : HeaderFields, ItemFields {
  bool operator==(const FormValues&) const = default;
};

}  // namespace quillory
