/*
 * Maps each "编辑" button of the main window to the editor that serves it and to the text value that
 * it edits. The editors are pure data: constant tables of controls, holders and button texts,
 * gathered by one form description each. A click hands over a button name, the search finds the
 * holder row that names it, and form and row go to the shared window code along with the values to
 * edit. Rows refer to controls by name, so a renamed control must be renamed in its form's other
 * tables too.
 */
#include "editors/open_editor.h"

#include <array>

#include "editors/editor_window.h"
#include "platform/shell.h"
#include "state/form_fields.h"
#include "state/program_state.h"

namespace quillory {
namespace {

using K = ControlKind;

// Four lines of three characters each, parted by CR LF. The requirement, enchantment and banner
// editors share this text.
constexpr std::string_view kWarning = "不确定\r\n的话请\r\n不要点\r\n击确定";
// Used twice per editor: as the name of the label's row and as the form's warning, so the two
// cannot drift apart.
constexpr std::string_view kWarningLabel = "标签1";

// Requirement editor.
constexpr std::array kRequirementControls = {
    ControlRow{"编辑框需求", K::ScrollingEdit, 8, 8, 240, 192},
    ControlRow{"按钮添加需求权限", K::Button, 255, 8, 112, 24, "添加需求权限"},
    ControlRow{"按钮添加需求变量", K::Button, 256, 40, 112, 24, "添加需求变量"},
    ControlRow{kWarningLabel, K::Label, 256, 72, 112, 136, kWarning, ControlFont::Kai35},
    ControlRow{kOkButton, K::Button, 40, 216, 88, 40, "确定"},
    ControlRow{kCancelButton, K::Button, 239, 218, 88, 40, "取消"},
};
// Four main window buttons share this one editor. The row that matches the clicked button decides
// the caption and which value is edited, so a further requirement field needs a row here and no
// new form.
constexpr std::array kRequirementHolders = {
    HolderRow{"需求编辑", HolderNamed("编辑框打开需求"), "按钮打开需求"},
    HolderRow{"可视需求", HolderNamed("编辑框可视需求"), "按钮物品可视需求"},
    HolderRow{"左击需求", HolderNamed("编辑框左击需求"), "按钮物品左击需求"},
    HolderRow{"右击需求", HolderNamed("编辑框右击需求"), "按钮物品右击需求"},
};
// These texts go in at the saved caret, so they can land in the middle of a line. The first leaves
// a gap between its percent signs for a placeholder name, and its operator and number are there to
// be edited.
constexpr std::array kRequirementTokens = {
    TextButton{"按钮添加需求变量", "%  % >=< 100"},
    TextButton{"按钮添加需求权限", "BukkitPlayer.hasPermission(\"permission\")"},
};

// Command editor.
constexpr std::array kCommandControls = {
    ControlRow{"编辑框", K::ScrollingEdit, 11, 5, 264, 203},
    ControlRow{"按钮控制台命令", K::Button, 288, 3, 96, 32, "添加控制台命令"},
    ControlRow{"按钮玩家命令", K::Button, 288, 40, 96, 32, "添加玩家命令"},
    ControlRow{"按钮发送信息", K::Button, 288, 77, 96, 32, "添加发送信息"},
    ControlRow{"按钮打开菜单命令", K::Button, 288, 114, 96, 32, "添加打开菜单命令"},
    ControlRow{"按钮跳转命令", K::Button, 288, 150, 96, 32, "添加转服命令"},
    ControlRow{"按钮关闭命令", K::Button, 288, 188, 96, 32, "添加关闭命令"},
    ControlRow{"按钮添加延迟", K::Button, 288, 228, 96, 32, "添加添加延迟"},
    ControlRow{kOkButton, K::Button, 16, 224, 88, 40, "确定"},
    ControlRow{kCancelButton, K::Button, 192, 224, 88, 40, "取消"},
};
// The deny captions end in 命令 although their holders and labels end in 指令.
constexpr std::array kCommandHolders = {
    HolderRow{"被拒绝命令", HolderNamed("编辑框被拒绝命令"), "按钮被拒绝命令"},
    HolderRow{"左击指令", HolderNamed("编辑框左击指令"), "按钮物品左击指令"},
    HolderRow{"右击指令", HolderNamed("编辑框右击指令"), "按钮物品右击指令"},
    HolderRow{"左击被拒绝命令", HolderNamed("编辑框左击被拒绝指令"), "按钮左击被拒绝指令"},
    HolderRow{"右击被拒绝命令", HolderNamed("编辑框右击被拒绝指令"), "按钮右击被拒绝指令"},
};
// "[console] " and "[player] " end in a space so that a command can be typed straight after them.
// "[close]" takes no argument and has none.
constexpr std::array kCommandTokens = {
    TextButton{"按钮控制台命令", "[console] "},     TextButton{"按钮玩家命令", "[player] "},
    TextButton{"按钮发送信息", "[message] "},       TextButton{"按钮打开菜单命令", "[openguimenu] Name"},
    TextButton{"按钮跳转命令", "[connect] lobby"}, TextButton{"按钮关闭命令", "[close]"},
    TextButton{"按钮添加延迟", "<delay=100>"},
};

// Lore editor: no caption.
constexpr std::array kLoreControls = {
    ControlRow{"超级编辑框输入", K::RichEdit, 24, 16, 264, 328},
    ControlRow{kOkButton, K::Button, 32, 360, 128, 48, "确定"},
    ControlRow{kCancelButton, K::Button, 200, 360, 128, 48, "取消"},
};
// A single row still has to be an array, because the form takes its holders as a span.
constexpr std::array kLoreHolders = {HolderRow{"", HolderNamed("编辑框lore"), "按钮物品lore"}};

// Enchantment and banner editors: their boxes start with a template.
constexpr std::array kEnchantmentControls = {
    ControlRow{"编辑框", K::MultiLineEdit, 8, 8, 240, 256, "附魔1;等级\r\n附魔2;等级\r\n如\r\nSILK_TOUCH;1"},
    ControlRow{"按钮添加附魔", K::Button, 264, 8, 112, 24, "添加附魔"},
    ControlRow{"按钮附魔WIKI", K::Button, 269, 41, 96, 40, "附魔WIKI"},
    ControlRow{kWarningLabel, K::Label, 264, 104, 112, 136, kWarning, ControlFont::Kai35},
    ControlRow{kOkButton, K::Button, 8, 280, 128, 48, "确定"},
    ControlRow{kCancelButton, K::Button, 224, 280, 128, 48, "取消"},
};
constexpr std::array kEnchantmentHolders = {HolderRow{"附魔编辑窗", HolderNamed("编辑框附魔"), "按钮附魔"}};
// Appends go to the end of the box, so this editor needs no saved caret.
constexpr std::array kEnchantmentAppends = {TextButton{"按钮添加附魔", "名称;等级"}};
// PageButton holds a span, which owns nothing. The addresses therefore need a named array that
// lives as long as the program.
constexpr std::array kEnchantmentPageAddresses = {kEnchantmentPage};
constexpr std::array kEnchantmentPageButtons = {PageButton{"按钮附魔WIKI", kEnchantmentPageAddresses}};

// The box is called "编辑框" here as in the command and enchantment editors. That does not clash, as
// each form brings its own control table.
constexpr std::array kBannerControls = {
    ControlRow{"编辑框", K::MultiLineEdit, 8, 8, 240, 256, "颜色;种类\r\n如\r\nWHITE;CREEPER"},
    ControlRow{"按钮添加旗帜", K::Button, 264, 8, 112, 24, "添加旗帜"},
    ControlRow{"按钮旗帜WIKI", K::Button, 269, 41, 96, 40, "旗帜WIKI"},
    ControlRow{kWarningLabel, K::Label, 265, 105, 112, 136, kWarning, ControlFont::Kai35},
    ControlRow{kOkButton, K::Button, 8, 280, 128, 48, "确定"},
    ControlRow{kCancelButton, K::Button, 224, 280, 128, 48, "取消"},
};
constexpr std::array kBannerHolders = {HolderRow{"旗帜编辑窗", HolderNamed("编辑框旗帜"), "按钮旗帜数据值"}};
constexpr std::array kBannerAppends = {TextButton{"按钮添加旗帜", "颜色;种类"}};
constexpr std::array kBannerPageButtons = {PageButton{"按钮旗帜WIKI", kBannerPages}};

// The names given as box and warning must match rows of the same form's controls. The requirement
// and command editors, which insert tokens, each have their own caret variable, so a position
// saved in one is not used in the other.
const std::array<EditorForm, 5> kEditors = {{
    {.width = 380, .height = 295, .controls = kRequirementControls, .box = "编辑框需求", .warning = kWarningLabel,
     .holders = kRequirementHolders, .tokens = kRequirementTokens, .savedCaret = &RequirementCaret},
    {.width = 399, .height = 300, .controls = kCommandControls, .box = "编辑框", .holders = kCommandHolders,
     .tokens = kCommandTokens, .savedCaret = &CommandCaret},
    {.width = 378, .height = 457, .controls = kLoreControls, .box = "超级编辑框输入", .holders = kLoreHolders,
     .holdsSelectAllHotkey = true},
    {.width = 401, .height = 370, .controls = kEnchantmentControls, .box = "编辑框", .warning = kWarningLabel,
     .holders = kEnchantmentHolders, .appends = kEnchantmentAppends, .pages = kEnchantmentPageButtons},
    {.width = 401, .height = 370, .controls = kBannerControls, .box = "编辑框", .warning = kWarningLabel,
     .holders = kBannerHolders, .appends = kBannerAppends, .pages = kBannerPageButtons},
}};

}  // namespace

// Does nothing when no row names the button. A match returns while the modeless editor is still
// open; form and row come from static tables and so stay valid, and the caller must keep holders
// and mainWindow alive that long.
void OpenEditor(std::string_view buttonName, FormValues& holders, HWND mainWindow) {
  // The first match wins, so a button may stand in one row of one editor. "按钮物品左击需求", for example,
  // is found in the third row of the requirement form and opens the 380 by 295 window over
  // 编辑框左击需求.
  for (const EditorForm& form : kEditors)
    for (const HolderRow& row : form.holders)
      if (row.openedBy == buttonName) return OpenEditorWindow(form, row, holders, mainWindow);
}

}  // namespace quillory
