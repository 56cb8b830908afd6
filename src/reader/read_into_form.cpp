#include "reader/read_into_form.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace quillory {
namespace {

template <typename Fields>
struct Target {
  std::string ParsedConfig::*read;
  std::string Fields::*field;
};

constexpr std::array<Target<HeaderFields>, 5> kHeaderTargets = {{
    {&ParsedConfig::编辑框标题, &HeaderFields::编辑框标题},
    {&ParsedConfig::编辑框打开命令, &HeaderFields::编辑框打开命令},
    {&ParsedConfig::编辑框打开需求, &HeaderFields::编辑框打开需求},
    {&ParsedConfig::编辑框被拒绝命令, &HeaderFields::编辑框被拒绝命令},
    {&ParsedConfig::编辑框更新间隔, &HeaderFields::编辑框更新间隔},
}};

constexpr std::array<Target<ItemFields>, 12> kItemTargets = {{
    {&ParsedConfig::编辑框物品标题, &ItemFields::编辑框物品标题},
    {&ParsedConfig::编辑框物品材料, &ItemFields::编辑框物品材料},
    {&ParsedConfig::编辑框物品数据值, &ItemFields::编辑框物品数据值},
    {&ParsedConfig::编辑框物品栏位, &ItemFields::编辑框物品栏位},
    {&ParsedConfig::编辑框物品显示名字, &ItemFields::编辑框物品显示名字},
    {&ParsedConfig::编辑框物品优先等级, &ItemFields::编辑框物品优先等级},
    {&ParsedConfig::编辑框可视需求, &ItemFields::编辑框可视需求},
    {&ParsedConfig::编辑框左击需求, &ItemFields::编辑框左击需求},
    {&ParsedConfig::编辑框右击需求, &ItemFields::编辑框右击需求},
    {&ParsedConfig::编辑框旗帜, &ItemFields::编辑框旗帜},
    {&ParsedConfig::编辑框附魔, &ItemFields::编辑框附魔},
    {&ParsedConfig::编辑框lore, &ItemFields::编辑框lore},
}};

struct KeptTarget {
  std::optional<std::string> ParsedConfig::*read;
  std::string ItemFields::*field;
};

constexpr std::array<KeptTarget, 2> kKeptItemTargets = {{
    {&ParsedConfig::编辑框左击被拒绝指令, &ItemFields::编辑框左击被拒绝指令},
    {&ParsedConfig::编辑框右击被拒绝指令, &ItemFields::编辑框右击被拒绝指令},
}};

}  // namespace

FormValues ReadIntoForm(const ParsedConfig& read, FormValues form) {
  for (const auto& [from, to] : kHeaderTargets) form.header.*to = read.*from;
  for (const auto& [from, to] : kItemTargets) form.item.*to = read.*from;
  for (const auto& [from, to] : kKeptItemTargets)
    if (read.*from) form.item.*to = *(read.*from);
  if (read.组合框菜单大小) {
    const auto index = static_cast<std::size_t>(*read.组合框菜单大小);
    form.header.组合框菜单大小 = {*read.组合框菜单大小, std::string(kMenuSizes[index])};
  }
  return form;
}

}  // namespace quillory
