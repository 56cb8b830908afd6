#pragma once
// The fields of the main window's two forms, one row each: where the window keeps a field's value
// and what clearing its form puts there. Reading the form, writing it back, clearing it and the
// holders that the editors edit all go by this table.

#include <array>
#include <string>
#include <string_view>

#include "generator/form.h"
#include "text/find_by_name.h"

namespace quillory {

enum class FormPart { Header, Item };

enum class FieldPlace {
  Control,  // the edit box or drop-down list of that name
  Holder,   // a value that the window keeps and never shows, edited through an editor
};

struct FormField {
  // A text field, its value in an edit box or a holder.
  constexpr FormField(FormPart form, std::string_view name, std::string FormValues::*text,
                      FieldPlace place = FieldPlace::Control, std::string_view cleared = "")
      : form(form), name(name), place(place), text(text), cleared(cleared) {}
  // A drop-down list.
  constexpr FormField(FormPart form, std::string_view name, ListChoice FormValues::*list, int clearedIndex)
      : form(form), name(name), list(list), clearedIndex(clearedIndex) {}

  FormPart form;  // clearing a form clears its fields
  std::string_view name;
  FieldPlace place = FieldPlace::Control;
  std::string FormValues::*text = nullptr;  // null for a list
  std::string_view cleared;                 // a text's value after clearing
  ListChoice FormValues::*list = nullptr;   // null for a text
  int clearedIndex = 0;                     // a list's selection after clearing
};

// "54": the size list's selection at creation and after clearing, so that a header always has a size.
inline constexpr int kInitialMenuSize = 5;

// Each form's fields in the order of its clearing.
inline constexpr std::array<FormField, 28> kFormFields = [] {
  using enum FormPart;
  using enum FieldPlace;
  return std::array<FormField, 28>{{
      {Header, "编辑框标题", &FormValues::编辑框标题},
      {Header, "编辑框打开命令", &FormValues::编辑框打开命令},
      {Header, "组合框菜单大小", &FormValues::组合框菜单大小, kInitialMenuSize},
      {Header, "编辑框打开需求", &FormValues::编辑框打开需求, Holder},
      {Header, "编辑框被拒绝命令", &FormValues::编辑框被拒绝命令, Holder},
      {Header, "编辑框更新间隔", &FormValues::编辑框更新间隔},
      {Item, "编辑框物品标题", &FormValues::编辑框物品标题},
      {Item, "编辑框物品材料", &FormValues::编辑框物品材料},
      {Item, "编辑框物品数据值", &FormValues::编辑框物品数据值},
      {Item, "编辑框物品数量", &FormValues::编辑框物品数量, Control, "1"},
      {Item, "编辑框物品栏位", &FormValues::编辑框物品栏位},
      {Item, "编辑框物品显示名字", &FormValues::编辑框物品显示名字},
      {Item, "编辑框物品优先等级", &FormValues::编辑框物品优先等级, Control, "1"},
      {Item, "编辑框可视需求", &FormValues::编辑框可视需求, Holder},
      {Item, "编辑框lore", &FormValues::编辑框lore, Holder},
      {Item, "编辑框附魔", &FormValues::编辑框附魔, Holder},
      {Item, "编辑框左击指令", &FormValues::编辑框左击指令, Holder},
      {Item, "编辑框右击指令", &FormValues::编辑框右击指令, Holder},
      {Item, "编辑框左击需求", &FormValues::编辑框左击需求, Holder},
      {Item, "编辑框右击需求", &FormValues::编辑框右击需求, Holder},
      {Item, "编辑框左击被拒绝指令", &FormValues::编辑框左击被拒绝指令, Holder},
      {Item, "编辑框右击被拒绝指令", &FormValues::编辑框右击被拒绝指令, Holder},
      {Item, "编辑框旗帜", &FormValues::编辑框旗帜, Holder},
      {Item, "组合框隐藏效果", &FormValues::组合框隐藏效果, 0},
      {Item, "组合框隐藏耐久", &FormValues::组合框隐藏耐久, 0},
      {Item, "组合框隐藏附魔", &FormValues::组合框隐藏附魔, 0},
      {Item, "组合框更新变量", &FormValues::组合框更新变量, 0},
      {Item, "组合框隐藏不可破坏", &FormValues::组合框隐藏不可破坏, 0},
  }};
}();

// The member of the holder of that name; a name that is no holder's in the table does not compile.
consteval std::string FormValues::*HolderNamed(std::string_view name) {
  const FormField* field = FindByName(kFormFields, &FormField::name, name);
  if (!field || field->place != FieldPlace::Holder) throw "no holder has that name";
  return field->text;
}

}  // namespace quillory
