#pragma once
// Reads one pasted menu header or item block back into the values of the form's fields.

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

struct ParsedConfig {
  std::string 编辑框标题;
  std::string 编辑框打开命令;
  std::string 编辑框打开需求;
  std::string 编辑框被拒绝命令;
  std::string 编辑框更新间隔;
  std::optional<int> 组合框菜单大小;  // index into kMenuSizes; empty: keep the selection
  std::string 编辑框物品标题;
  std::string 编辑框物品材料;
  std::string 编辑框物品数据值;
  std::string 编辑框物品栏位;
  std::string 编辑框物品显示名字;
  std::string 编辑框物品优先等级;
  std::string 编辑框可视需求;
  std::string 编辑框左击需求;
  std::string 编辑框右击需求;
  std::string 编辑框旗帜;
  std::string 编辑框附魔;
  std::string 编辑框lore;
  std::optional<std::string> 编辑框左击被拒绝指令;  // empty: keep the holder
  std::optional<std::string> 编辑框右击被拒绝指令;  // empty: keep the holder

  bool operator==(const ParsedConfig&) const = default;
};

ParsedConfig ParsePastedConfig(std::string_view pasted);

}  // namespace quillory
