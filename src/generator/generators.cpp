/*
 * Turns the two forms into YAML text, one block for the menu header and one for an item. Both
 * generators append to a single string in a fixed key order, leave out optional keys whose field
 * is empty, and draw random values only for an empty open command or item title. Lists, quoting
 * and requirements go through shared helpers, while small tables of member pointers drive the
 * repeated item keys. Each later line brings its own leading line break, so a block ends without
 * one and the caller must add it when joining blocks.
 */
#include "generator/generators.h"

#include <string_view>

#include "text/line_list.h"

namespace quillory {

namespace {

// Inside a single-quoted YAML scalar an apostrophe would end the scalar; '' stands for one.
void AppendQuoted(std::string& out, std::string_view value) {
  // For "it's" the first round appends "it'" and a second apostrophe, then drops three characters
  // from the view; the rest, "s", follows after the loop and gives "it''s". Searching the
  // shortened view keeps an apostrophe from being doubled twice.
  for (std::size_t quote = value.find('\''); quote != std::string_view::npos; quote = value.find('\'')) {
    out.append(value.substr(0, quote + 1)).push_back('\'');
    value.remove_prefix(quote + 1);
  }
  out.append(value);
}

// Every entry followed by ";", the last one too.
void AppendExpression(std::string& out, std::string_view holder) {
  // Entries "a" and "b" give "a;b;". The caller writes the surrounding quotes, so only the
  // apostrophes inside need doubling here.
  for (std::string_view entry : ListEntries(holder)) {
    AppendQuoted(out, entry);
    out.push_back(';');
  }
}

// The key line, then one "- '…'" line per entry at the key's indent.
void AppendList(std::string& out, std::string_view indent, std::string_view key, std::string_view holder) {
  // An empty holder would still get its key line, so callers test for emptiness first.
  out.append("\r\n").append(indent).append(key).push_back(':');
  for (std::string_view entry : ListEntries(holder)) {
    out.append("\r\n").append(indent).append("- '");
    AppendQuoted(out, entry);
    out.push_back('\'');
  }
}

// A requirement key with its expression and, when there are any, its deny commands, the two
// nested at the inner indent.
void AppendRequirement(std::string& out, std::string_view indent, std::string_view key, std::string_view inner,
                       std::string_view requirement, std::string_view denyCommands) {
  // The inner indent is passed in because the depth differs: two blanks under the header's
  // top-level key, eight under an item's click requirement.
  out.append("\r\n").append(indent).append(key).append(":\r\n").append(inner).append("expression: '");
  AppendExpression(out, requirement);
  out.push_back('\'');
  if (!denyCommands.empty()) AppendList(out, inner, "deny_commands", denyCommands);
}

// A pointer to member names the field without an object, so one constant table serves every
// ItemFields passed in.
struct FlagRow {
  ListChoice ItemFields::*list;
  std::string_view key;
};

// Row order is output order, here and in the two tables below.
constexpr FlagRow kFlagRows[] = {
    {&ItemFields::组合框更新变量, "update"},
    {&ItemFields::组合框隐藏耐久, "hide_attributes"},
    {&ItemFields::组合框隐藏附魔, "hide_enchantments"},
    {&ItemFields::组合框隐藏效果, "hide_effects"},
    {&ItemFields::组合框隐藏不可破坏, "hide_unbreakable"},
};

struct PlainListRow {
  std::string ItemFields::*holder;
  std::string_view key;
};

constexpr PlainListRow kPlainListRows[] = {
    {&ItemFields::编辑框旗帜, "banner_meta"},
    {&ItemFields::编辑框lore, "lore"},
    {&ItemFields::编辑框附魔, "enchantments"},
};

// Ties together the three fields of one mouse button, as the requirement and its deny commands
// depend on the commands being there.
struct ClickSideRow {
  std::string ItemFields::*commands;
  std::string ItemFields::*requirement;
  std::string ItemFields::*denyCommands;
  std::string_view commandsKey;
  std::string_view requirementKey;
};

constexpr ClickSideRow kClickSideRows[] = {
    {&ItemFields::编辑框左击指令, &ItemFields::编辑框左击需求, &ItemFields::编辑框左击被拒绝指令, "left_click_commands",
     "left_click_requirement"},
    {&ItemFields::编辑框右击指令, &ItemFields::编辑框右击需求, &ItemFields::编辑框右击被拒绝指令, "right_click_commands",
     "right_click_requirement"},
};

constexpr std::string_view kItemIndent = "    ";
// Four blanks deeper than the item's keys, so that expression and deny_commands nest under the
// requirement key.
constexpr std::string_view kClickRequirementInner = "        ";

}  // namespace

// Deny commands are written only inside the open requirement, so without a requirement they are
// dropped. The text ends with the "items:" key, under which the item blocks, indented by two
// blanks, belong.
std::string GenerateMenuHeader(const HeaderFields& fields, RandomSource& random) {
  std::string out = "menu_title: '";
  // Mixing a literal with a string makes the conditional yield a temporary std::string; it lives
  // until the call ends, so the view of it stays valid.
  AppendQuoted(out, fields.编辑框标题.empty() ? "菜单" : fields.编辑框标题);
  out.append("'\r\nopen_command: ");
  if (fields.编辑框打开命令.empty()) {
    random.Reseed();
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(random.Between('a', 'z')));
  } else {
    out.append(fields.编辑框打开命令);
  }
  out.append("\r\nsize: ").append(fields.组合框菜单大小.text);
  if (!fields.编辑框打开需求.empty()) {
    AppendRequirement(out, "", "open_requirement", "  ", fields.编辑框打开需求, fields.编辑框被拒绝命令);
  }
  if (!fields.编辑框更新间隔.empty()) out.append("\r\nupdate_interval: ").append(fields.编辑框更新间隔);
  out.append("\r\nitems:");
  return out;
}

// Slot, display name and priority are written even when empty; data, amount and the view
// requirement appear only when filled.
std::string GenerateItem(const ItemFields& fields, RandomSource& random) {
  std::string out = "  '";
  if (fields.编辑框物品标题.empty()) {
    random.Reseed();
    // The title is the item's key in the YAML mapping, so an empty one gets a number as a stopgap
    // name.
    out.append(std::to_string(random.Between(10000, 99999)));
  } else {
    AppendQuoted(out, fields.编辑框物品标题);
  }
  out.append("':\r\n    material: ").append(fields.编辑框物品材料.empty() ? "2" : fields.编辑框物品材料);
  if (!fields.编辑框物品数据值.empty()) out.append("\r\n    data: ").append(fields.编辑框物品数据值);
  if (!fields.编辑框物品数量.empty()) out.append("\r\n    amount: ").append(fields.编辑框物品数量);
  out.append("\r\n    slot: ").append(fields.编辑框物品栏位);
  out.append("\r\n    display_name: '");
  AppendQuoted(out, fields.编辑框物品显示名字);
  out.append("'\r\n    priority: ").append(fields.编辑框物品优先等级);
  if (!fields.编辑框可视需求.empty()) {
    out.append("\r\n    view_requirement: '");
    AppendExpression(out, fields.编辑框可视需求);
    out.push_back('\'');
  }
  for (const FlagRow& row : kFlagRows) {
    const ListChoice& choice = fields.*row.list;
    // Index 0 is the blank choice and leaves the key out altogether, which differs from writing
    // false: 是 gives ": true" and 否 gives ": false".
    if (choice.index == 0) continue;
    out.append("\r\n").append(kItemIndent).append(row.key).append(choice.text == "是" ? ": true" : ": false");
  }
  for (const PlainListRow& row : kPlainListRows) {
    if (!(fields.*row.holder).empty()) AppendList(out, kItemIndent, row.key, fields.*row.holder);
  }
  for (const ClickSideRow& row : kClickSideRows) {
    // Without commands the whole side is skipped, even if its requirement or deny commands are
    // filled in.
    if ((fields.*row.commands).empty()) continue;
    AppendList(out, kItemIndent, row.commandsKey, fields.*row.commands);
    if (!(fields.*row.requirement).empty()) {
      AppendRequirement(out, kItemIndent, row.requirementKey, kClickRequirementInner, fields.*row.requirement,
                        fields.*row.denyCommands);
    }
  }
  return out;
}

}  // namespace quillory
