/*
 * Two tables of member pointers drive the copy from a parsed config into a form. The function
 * walks the unconditional pairs first, then those with an optional source, and sets the menu size
 * last because a list choice needs a text beside its index. The form comes in by value, so fields
 * that are not named here pass through to the result.
 */
#include "reader/read_into_form.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace quillory {
namespace {

struct Target {
  std::string ParsedConfig::*read;
  std::string FormValues::*field;
};

constexpr std::array<Target, 17> kTargets = {{
    {&ParsedConfig::编辑框标题, &FormValues::编辑框标题},
    {&ParsedConfig::编辑框打开命令, &FormValues::编辑框打开命令},
    {&ParsedConfig::编辑框打开需求, &FormValues::编辑框打开需求},
    {&ParsedConfig::编辑框被拒绝命令, &FormValues::编辑框被拒绝命令},
    {&ParsedConfig::编辑框更新间隔, &FormValues::编辑框更新间隔},
    {&ParsedConfig::编辑框物品标题, &FormValues::编辑框物品标题},
    {&ParsedConfig::编辑框物品材料, &FormValues::编辑框物品材料},
    {&ParsedConfig::编辑框物品数据值, &FormValues::编辑框物品数据值},
    {&ParsedConfig::编辑框物品栏位, &FormValues::编辑框物品栏位},
    {&ParsedConfig::编辑框物品显示名字, &FormValues::编辑框物品显示名字},
    {&ParsedConfig::编辑框物品优先等级, &FormValues::编辑框物品优先等级},
    {&ParsedConfig::编辑框可视需求, &FormValues::编辑框可视需求},
    {&ParsedConfig::编辑框左击需求, &FormValues::编辑框左击需求},
    {&ParsedConfig::编辑框右击需求, &FormValues::编辑框右击需求},
    {&ParsedConfig::编辑框旗帜, &FormValues::编辑框旗帜},
    {&ParsedConfig::编辑框附魔, &FormValues::编辑框附魔},
    {&ParsedConfig::编辑框lore, &FormValues::编辑框lore},
}};

// An optional holding an empty string still counts as found and clears the field; an absent one
// leaves it alone.
struct KeptTarget {
  std::optional<std::string> ParsedConfig::*read;
  std::string FormValues::*field;
};

constexpr std::array<KeptTarget, 2> kKeptTargets = {{
    {&ParsedConfig::编辑框左击被拒绝指令, &FormValues::编辑框左击被拒绝指令},
    {&ParsedConfig::编辑框右击被拒绝指令, &FormValues::编辑框右击被拒绝指令},
}};

}  // namespace

FormValues ReadIntoForm(const ParsedConfig& read, FormValues form) {
  for (const auto& [from, to] : kTargets) form.*to = read.*from;
  for (const auto& [from, to] : kKeptTargets)
    if (read.*from) form.*to = *(read.*from);
  if (read.组合框菜单大小) {
    // The number must be a valid index into kMenuSizes, whose text is stored beside it.
    const auto index = static_cast<std::size_t>(*read.组合框菜单大小);
    form.组合框菜单大小 = {*read.组合框菜单大小, std::string(kMenuSizes[index])};
  }
  return form;
}

}  // namespace quillory
