/*
 * Turns a parsed config into labelled text when a GoogleTest assertion on it fails. GoogleTest
 * finds PrintTo through argument-dependent lookup, so it must stay in the namespace of
 * ParsedConfig. PrintTo passes its text values through Visible, which keeps each on one output
 * line.
 */
#pragma once
// Shared by the reader's tests: readable failure output.

#include <ostream>
#include <string>
#include <string_view>

#include "reader/parse_pasted_config.h"

namespace quillory {

// Line breaks and NUL bytes shown, so that a failure message tells texts apart.
inline std::string Visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Works byte by byte: UTF-8 multi-byte characters never contain these three values, so they
    // pass through whole, and "中\r\n" becomes "中<CR><LF>".
    if (c == '\r') out += "<CR>";
    else if (c == '\n') out += "<LF>";
    else if (c == '\0') out += "<NUL>";
    else out += c;
  }
  return out;
}

inline void PrintTo(const ParsedConfig& c, std::ostream* os) {
  const auto field = [os](std::string_view name, std::string_view value) {
    *os << "\n  " << name << ": \"" << Visible(value) << '"';
  };
  // An absent value prints (kept) without quotes, while a present but empty one prints "", so the
  // two stay distinct.
  const auto kept = [&](std::string_view name, const std::optional<std::string>& value) {
    if (value) field(name, *value);
    else *os << "\n  " << name << ": (kept)";
  };
  field("编辑框标题", c.编辑框标题);
  field("编辑框打开命令", c.编辑框打开命令);
  field("编辑框打开需求", c.编辑框打开需求);
  field("编辑框被拒绝命令", c.编辑框被拒绝命令);
  field("编辑框更新间隔", c.编辑框更新间隔);
  *os << "\n  组合框菜单大小: ";
  // Streamed directly, without quotes or Visible.
  if (c.组合框菜单大小) *os << *c.组合框菜单大小;
  else *os << "(kept)";
  field("编辑框物品标题", c.编辑框物品标题);
  field("编辑框物品材料", c.编辑框物品材料);
  field("编辑框物品数据值", c.编辑框物品数据值);
  field("编辑框物品栏位", c.编辑框物品栏位);
  field("编辑框物品显示名字", c.编辑框物品显示名字);
  field("编辑框物品优先等级", c.编辑框物品优先等级);
  field("编辑框可视需求", c.编辑框可视需求);
  field("编辑框左击需求", c.编辑框左击需求);
  field("编辑框右击需求", c.编辑框右击需求);
  field("编辑框旗帜", c.编辑框旗帜);
  field("编辑框附魔", c.编辑框附魔);
  field("编辑框lore", c.编辑框lore);
  kept("编辑框左击被拒绝指令", c.编辑框左击被拒绝指令);
  kept("编辑框右击被拒绝指令", c.编辑框右击被拒绝指令);
}

}  // namespace quillory
