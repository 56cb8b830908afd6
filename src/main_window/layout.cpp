/*
 * Holds the main window's layout and behaviour as constant tables and answers questions about them
 * by control name. One table places the controls; the others say what a click runs, what Enter
 * generates, which hint is shown and which pages open. The name is the sole link between them, so
 * a control renamed in one table silently loses its behaviour in the others. Nothing here keeps
 * state or touches a window; the window code asks and then acts on the answer.
 */
#include "main_window/layout.h"

#include <array>

#include "generator/form.h"
#include "platform/shell.h"
#include "text/find_by_name.h"

namespace quillory {
namespace {

using K = ControlKind;
using F = ControlFont;

// Shown in the bar at the start, and again when the mouse passes over the output box or either
// generate button.
constexpr std::string_view kGeneralTip =
    "提示：本软件分为两个生成部分，上面是菜单整体，下面是物品，在输入多行时不用输入- 和 '',"
    "在任何格子里输入回车都相当于按了生成按钮";
// Caption of the twelve buttons that open an editor. It cannot tell them apart, so the control
// names do that.
constexpr std::string_view kEdit = "编辑";
// Four buttons carry this caption, and what each one clears is decided by its name in
// kClickActions.
constexpr std::string_view kClear = "清空";

// The four numbers are x, y, width and height in the window's client area: the title label at 72
// is 56 wide and ends at 128, and its field starts at 136. Moving a row up or down changes the Tab
// order, even if its position on screen stays the same. SS_LEFTNOWORDWRAP keeps the hint bar to
// one line and cuts off a longer hint, and ES_NOHIDESEL keeps the output box's selection visible
// while another control has the focus.
constexpr std::array kControls = {
    ControlRow{kHintBar, K::Label, 1, 0, 832, 24, kGeneralTip, F::Default, {}, SS_LEFTNOWORDWRAP},
    // Header form.
    ControlRow{"按钮清空2", K::Button, 16, 32, 40, 56, kClear, F::Kai21},
    ControlRow{"标签标题", K::Label, 72, 32, 56, 24, "菜单标题"},
    ControlRow{"编辑框标题", K::Edit, 136, 32, 152, 24},
    ControlRow{"标签打开命令", K::Label, 72, 64, 56, 24, "打开命令"},
    ControlRow{"编辑框打开命令", K::Edit, 136, 64, 152, 24},
    ControlRow{"标签菜单大小", K::Label, 72, 96, 56, 24, "菜单大小"},
    ControlRow{kMenuSizeList, K::DropDownList, 137, 97, 104, 30, {}, F::Default, kMenuSizes},
    ControlRow{"标签打开需求", K::Label, 72, 128, 80, 24, "打开需求条件"},
    ControlRow{"按钮打开需求", K::Button, 160, 128, 48, 24, kEdit},
    ControlRow{"标签被拒绝命令", K::Label, 72, 160, 80, 24, "被拒绝命令"},
    ControlRow{"按钮被拒绝命令", K::Button, 160, 160, 48, 24, kEdit},
    ControlRow{"标签更新间隔", K::Label, 73, 193, 56, 24, "更新间隔"},
    ControlRow{"编辑框更新间隔", K::IntegerEdit, 137, 193, 104, 24},
    // Item form, single-line fields.
    ControlRow{"按钮清空3", K::Button, 8, 224, 56, 32, kClear, F::Kai21},
    ControlRow{"标签物品标题", K::Label, 24, 264, 56, 24, "物品标题"},
    ControlRow{"编辑框物品标题", K::Edit, 83, 264, 152, 24},
    ControlRow{"标签显示材料", K::Label, 24, 296, 56, 24, "显示材料"},
    ControlRow{"编辑框物品材料", K::Edit, 83, 296, 152, 24},
    ControlRow{"标签数据值", K::Label, 24, 328, 56, 24, "数据值"},
    ControlRow{"编辑框物品数据值", K::IntegerEdit, 83, 328, 152, 24},
    ControlRow{"标签显示数量", K::Label, 24, 360, 56, 24, "显示数量"},
    ControlRow{"编辑框物品数量", K::IntegerEdit, 82, 360, 152, 24},
    ControlRow{"标签栏位", K::Label, 24, 392, 56, 24, "栏位"},
    ControlRow{"编辑框物品栏位", K::IntegerEdit, 82, 392, 152, 24, "0"},
    ControlRow{"标签显示名字", K::Label, 24, 424, 56, 24, "显示名字"},
    ControlRow{"编辑框物品显示名字", K::Edit, 83, 424, 152, 24},
    ControlRow{"标签优先等级", K::Label, 24, 456, 56, 24, "优先等级"},
    ControlRow{"编辑框物品优先等级", K::IntegerEdit, 83, 456, 152, 24, "1"},
    // Item form, yes/no lists.
    ControlRow{"标签是否更新", K::Label, 239, 267, 97, 24, "是否更新变量"},
    ControlRow{"组合框更新变量", K::DropDownList, 338, 269, 45, 20, {}, F::Default, kYesNoItems},
    ControlRow{"标签是否隐藏耐久", K::Label, 239, 297, 97, 24, "是否隐藏耐久"},
    ControlRow{"组合框隐藏耐久", K::DropDownList, 339, 299, 45, 20, {}, F::Default, kYesNoItems},
    ControlRow{"标签是否隐藏附魔", K::Label, 239, 328, 97, 24, "是否隐藏附魔"},
    ControlRow{"组合框隐藏附魔", K::DropDownList, 339, 328, 45, 20, {}, F::Default, kYesNoItems},
    ControlRow{"标签是否隐藏效果", K::Label, 239, 360, 97, 24, "是否隐藏效果"},
    ControlRow{"组合框隐藏效果", K::DropDownList, 340, 361, 45, 20, {}, F::Default, kYesNoItems},
    ControlRow{"标签是否隐藏不可破坏", K::Label, 238, 392, 99, 24, "是否隐藏不可破坏"},
    ControlRow{"组合框隐藏不可破坏", K::DropDownList, 340, 393, 44, 20, {}, F::Default, kYesNoItems},
    // Item form, the holders' "编辑" buttons with their labels.
    ControlRow{"标签旗帜数据值", K::Label, 241, 425, 87, 55, "旗帜数据值"},
    ControlRow{"按钮旗帜数据值", K::Button, 335, 456, 48, 24, kEdit},
    ControlRow{"标签可视需求", K::Label, 24, 488, 57, 24, "可视需求"},
    ControlRow{"按钮物品可视需求", K::Button, 94, 490, 48, 24, kEdit},
    ControlRow{"标签lore", K::Label, 23, 519, 57, 24, "lore"},
    ControlRow{"按钮物品lore", K::Button, 93, 520, 48, 24, kEdit},
    ControlRow{"标签附魔", K::Label, 24, 547, 57, 24, "附魔"},
    ControlRow{"按钮附魔", K::Button, 92, 549, 48, 24, kEdit},
    ControlRow{"标签左击指令", K::Label, 152, 488, 56, 24, "左击指令"},
    ControlRow{"按钮物品左击指令", K::Button, 216, 488, 48, 24, kEdit},
    ControlRow{"标签左击需求", K::Label, 152, 520, 56, 24, "左击需求"},
    ControlRow{"按钮物品左击需求", K::Button, 216, 520, 48, 24, kEdit},
    ControlRow{"标签左击被拒绝指令", K::Label, 152, 548, 88, 24, "左击被拒绝指令"},
    ControlRow{"按钮左击被拒绝指令", K::Button, 248, 549, 48, 24, kEdit},
    ControlRow{"标签右击指令", K::Label, 272, 488, 56, 24, "右击指令"},
    ControlRow{"按钮物品右击指令", K::Button, 333, 489, 48, 24, kEdit},
    ControlRow{"标签右击需求", K::Label, 272, 520, 56, 24, "右击需求"},
    ControlRow{"按钮物品右击需求", K::Button, 333, 520, 48, 24, kEdit},
    ControlRow{"标签右击被拒绝指令", K::Label, 305, 549, 88, 24, "右击被拒绝指令"},
    ControlRow{"按钮右击被拒绝指令", K::Button, 406, 550, 48, 24, kEdit},
    // Reference buttons.
    ControlRow{"按钮物品WIKI", K::Button, 296, 30, 96, 40, "物品WIKI"},
    ControlRow{"按钮物品图片", K::Button, 296, 73, 96, 40, "物品图片"},
    ControlRow{"按钮附魔WIKI", K::Button, 296, 117, 96, 40, "附魔WIKI"},
    ControlRow{"按钮变量大全", K::Button, 296, 160, 96, 40, "变量大全"},
    ControlRow{"按钮变量扩展包", K::Button, 294, 206, 95, 40, "变量扩展包"},
    ControlRow{"按钮打开种类WIKI1", K::Button, 331, 426, 56, 24, "打开WIKI"},
    // Action buttons.
    ControlRow{"按钮清空", K::Button, 398, 28, 70, 32, kClear, F::Kai21},
    ControlRow{"按钮生成菜单头", K::Button, 398, 62, 70, 176, "生成菜单头", F::Kai35},
    ControlRow{"按钮读取", K::Button, 398, 240, 70, 64, "读取", F::Kai21},
    ControlRow{"按钮清空1", K::Button, 399, 309, 70, 32, kClear, F::Kai21},
    ControlRow{"按钮生成物品", K::Button, 399, 344, 70, 202, "生成物品", F::Kai35},
    // Output box and pictures.
    ControlRow{kOutputBox, K::ScrollingEdit, 480, 26, 337, 382, {}, F::Default, {}, ES_NOHIDESEL},
    ControlRow{"图片框2", K::Picture, 480, 416, 176, 184},
    ControlRow{"图片框1", K::Picture, 664, 413, 152, 183},
};

// Ties one button to one action. Several buttons may share an action, but a button has one row.
struct ClickAction {
  std::string_view button;
  Action action;
};

// The two ClearOutput buttons stand above and below in the action column and do the same thing.
// "按钮物品图片" sits among the reference buttons but shows a picture instead of opening a page, which
// is why it is listed here and not in kLinkButtons.
constexpr std::array<ClickAction, 8> kClickActions = {{
    {"按钮清空", Action::ClearOutput},
    {"按钮清空1", Action::ClearOutput},
    {"按钮清空2", Action::ClearHeaderFields},
    {"按钮清空3", Action::ClearItemFields},
    {"按钮生成菜单头", Action::GenerateMenuHeader},
    {"按钮生成物品", Action::GenerateItem},
    {"按钮读取", Action::ReadPastedConfig},
    {"按钮物品图片", Action::ShowItemIds},
}};

// The key message is stored per field because not all fields react to the same one.
struct EnterField {
  std::string_view field;
  EnterKey key;
};

// The three header fields generate the menu header, the seven item fields the item. The material
// field waits for the release of Enter, which comes once per press; the others act on WM_KEYDOWN,
// which Windows repeats while the key is held.
constexpr std::array<EnterField, 10> kEnterFields = {{
    {"编辑框标题", {Action::GenerateMenuHeader, WM_KEYDOWN}},
    {"编辑框打开命令", {Action::GenerateMenuHeader, WM_KEYDOWN}},
    {"编辑框更新间隔", {Action::GenerateMenuHeader, WM_KEYDOWN}},
    {"编辑框物品标题", {Action::GenerateItem, WM_KEYDOWN}},
    {"编辑框物品材料", {Action::GenerateItem, WM_KEYUP}},
    {"编辑框物品数据值", {Action::GenerateItem, WM_KEYDOWN}},
    {"编辑框物品数量", {Action::GenerateItem, WM_KEYDOWN}},
    {"编辑框物品栏位", {Action::GenerateItem, WM_KEYDOWN}},
    {"编辑框物品显示名字", {Action::GenerateItem, WM_KEYDOWN}},
    {"编辑框物品优先等级", {Action::GenerateItem, WM_KEYDOWN}},
}};

// Text for the hint bar, kept under the name of the control that the mouse is over.
struct Hint {
  std::string_view control;
  std::string_view text;
};

// Hints belong to the fields and buttons, not to the labels beside them, so passing over a label
// leaves the last hint standing. The size is written out: one row too many does not compile, but
// one too few leaves a row with an empty name, so change the number together with the rows.
constexpr std::array<Hint, 28> kHints = {{
    {"编辑框标题", "提示：打开菜单显示的标题，可省略"},
    {"编辑框打开命令",
     "提示：打开菜单的命令（杜蕾斯必须指定一个，但是可以直接用open命令）连中文命令都可以！"
     "不输入系统会随机四个字母作为指令！"},
    {kMenuSizeList, "提示：菜单的大小1-6行"},
    {"按钮打开需求", "提示：点击按钮编辑打开需求编辑框"},
    {"按钮被拒绝命令", "提示：点击按钮编辑打开被拒绝命令编辑框"},
    {"编辑框更新间隔", "提示：更新的时间单位：tick，20tick=1，可省略"},
    {"编辑框物品标题",
     "提示：物品的标题（只是在配置中使用的，必须输入）请用英文或数字！！！！"
     "不输入系统会自动生成一个5位数字的随机数字作为标题！"},
    {"编辑框物品材料", "提示：可以使用代码或者是英文名 如果是头颅格式 head;%player_name% "},
    {"编辑框物品数据值", "提示：物品的数据值，比如羊毛，玻璃等，没有可省略"},
    {"编辑框物品数量", "提示：显示物品的数量,可省略"},
    {"编辑框物品栏位", "提示：物品的位置右下方有栏位图"},
    {"编辑框物品显示名字", "提示：显示的物品名字"},
    {"编辑框物品优先等级", "提示：优先等级，越小越优先，数值在1-2147483647之间，必须设置！"},
    {"按钮物品可视需求", "提示：可省略，玩家能看到的需要的条件"},
    {"按钮物品lore", "提示：编辑物品的Lore不需要前面的'-'！"},
    {"按钮附魔", "提示：需要附魔的请查看WIKI，后期会出选项，前面是名称，后面是等级"},
    {"按钮旗帜数据值", "提示：不懂的请不要编辑此项可以查看WIKI，只有显示物品是旗帜的时候才用到"},
    {"按钮物品左击指令", "提示：左击实现的指令"},
    {"按钮物品左击需求", "提示：左击需要的条件"},
    {"按钮左击被拒绝指令", "提示：被拒绝后的指令"},
    {"按钮右击被拒绝指令", "提示：被拒绝后的指令"},
    {"按钮物品右击指令", "提示：右击的指令"},
    {"按钮物品右击需求", "提示：右击需要的条件"},
    {kOutputBox, kGeneralTip},
    {"按钮生成菜单头", kGeneralTip},
    {"按钮生成物品", kGeneralTip},
    {"按钮读取", "提示：请先清空后将配置中的配置复制粘贴到生成栏，一次只能识别一个物品或菜单头！"},
    {"按钮变量扩展包", "提示：相当于papi download 再也不用指令了，直接是网页全部的扩展包"},
}};

// Each single page gets an array of its own, because LinkButton keeps a span and the span needs
// storage that outlives it. kBannerPages is already a list and is used directly.
constexpr std::string_view kItemNamePages[] = {kItemNamesPage};
constexpr std::string_view kEnchantmentPages[] = {kEnchantmentPage};
constexpr std::string_view kPlaceholderListPages[] = {kPlaceholderListPage};
constexpr std::string_view kPlaceholderExpansionPages[] = {kPlaceholderExpansionPage};

// A row with an empty page list would look the same to callers as a button that is not listed.
struct LinkButton {
  std::string_view button;
  std::span<const std::string_view> pages;  // opened in this order
};

// These names must not appear in kClickActions as well: a click looks there first, and the pages
// would then never open.
constexpr std::array<LinkButton, 5> kLinkButtons = {{
    {"按钮物品WIKI", kItemNamePages},
    {"按钮附魔WIKI", kEnchantmentPages},
    {"按钮变量大全", kPlaceholderListPages},
    {"按钮变量扩展包", kPlaceholderExpansionPages},
    {"按钮打开种类WIKI1", kBannerPages},
}};

}  // namespace

// A const object at namespace scope is normally private to its source file. The extern declaration
// in layout.h makes this one visible to the window code, so that include must stay.
const ControlTable kMainWindowControls{kControls};

// An empty answer is normal, not an error: it tells the caller to try the pages and then the
// editors. "按钮清空3" gives ClearItemFields, while "按钮附魔" gives nothing and ends up at its editor.
std::optional<Action> ClickActionOf(std::string_view button) {
  if (const ClickAction* click = FindByName(kClickActions, &ClickAction::button, button)) return click->action;
  return std::nullopt;
}

// Gives the action and the key message together, since the caller must check the message before it
// runs anything. "编辑框物品材料" gives GenerateItem with WM_KEYUP.
std::optional<EnterKey> EnterKeyOf(std::string_view field) {
  if (const EnterField* enter = FindByName(kEnterFields, &EnterField::field, field)) return enter->key;
  return std::nullopt;
}

// The view points at a string literal, so it stays valid however long the caller keeps it.
std::optional<std::string_view> HintOf(std::string_view control) {
  if (const Hint* hint = FindByName(kHints, &Hint::control, control)) return hint->text;
  return std::nullopt;
}

// Here an empty span stands for "no such button", where the other lookups use an empty optional.
// The span points into static arrays and may be kept.
std::span<const std::string_view> PagesOf(std::string_view button) {
  if (const LinkButton* link = FindByName(kLinkButtons, &LinkButton::button, button)) return link->pages;
  return {};
}

}  // namespace quillory
