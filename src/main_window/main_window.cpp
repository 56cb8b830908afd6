#include "main_window/main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <span>
#include <utility>

#include "app/globals.h"
#include "editors/open_editor.h"
#include "generator/generators.h"
#include "main_window/pictures.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "platform/win_text.h"
#include "reader/parse_pasted_config.h"
#include "reader/paste_dialog.h"
#include "resource_ids.h"

namespace quillory {
namespace {

using K = ControlKind;
using F = ControlFont;

// Ids from 100 up stay clear of IDOK and IDCANCEL.
constexpr int kFirstControlId = 100;
constexpr UINT_PTR kSubclassId = 1;
constexpr int kInitialMenuSize = 5;  // "54"
constexpr int kCtrlAlone = 1;
constexpr COLORREF kHintBarColour = RGB(108, 189, 249);

constexpr std::string_view kHintBar = "标签提示";
constexpr std::string_view kOutputBox = "编辑框生成框";
constexpr std::string_view kMenuSizeList = "组合框菜单大小";
constexpr std::string_view kGeneralTip =
    "提示：本软件分为两个生成部分，上面是菜单整体，下面是物品，在输入多行时不用输入- 和 '',"
    "在任何格子里输入回车都相当于按了生成按钮";
constexpr std::string_view kEdit = "编辑";
constexpr std::string_view kClear = "清空";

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

struct Hint {
  std::string_view control;
  std::string_view text;
};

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

constexpr std::string_view kItemNamePages[] = {kItemNamesPage};
constexpr std::string_view kEnchantmentPages[] = {kEnchantmentPage};
constexpr std::string_view kPlaceholderListPages[] = {kPlaceholderListPage};
constexpr std::string_view kPlaceholderExpansionPages[] = {kPlaceholderExpansionPage};
constexpr std::string_view kBannerPages[] = {kDyeColourPage, kBannerPatternPage};

struct LinkButton {
  std::string_view button;
  std::span<const std::string_view> pages;  // opened in this order
};

constexpr std::array<LinkButton, 5> kLinkButtons = {{
    {"按钮物品WIKI", kItemNamePages},
    {"按钮附魔WIKI", kEnchantmentPages},
    {"按钮变量大全", kPlaceholderListPages},
    {"按钮变量扩展包", kPlaceholderExpansionPages},
    {"按钮打开种类WIKI1", kBannerPages},
}};

struct HolderField {
  std::string_view name;
  std::string Holders::*holder;
};

constexpr std::array<HolderField, 13> kHolderFields = {{
    {"编辑框打开需求", &Holders::编辑框打开需求},
    {"编辑框被拒绝命令", &Holders::编辑框被拒绝命令},
    {"编辑框可视需求", &Holders::编辑框可视需求},
    {"编辑框lore", &Holders::编辑框lore},
    {"编辑框附魔", &Holders::编辑框附魔},
    {"编辑框旗帜", &Holders::编辑框旗帜},
    {"编辑框左击指令", &Holders::编辑框左击指令},
    {"编辑框右击指令", &Holders::编辑框右击指令},
    {"编辑框左击需求", &Holders::编辑框左击需求},
    {"编辑框右击需求", &Holders::编辑框右击需求},
    {"编辑框左击被拒绝指令", &Holders::编辑框左击被拒绝指令},
    {"编辑框右击被拒绝指令", &Holders::编辑框右击被拒绝指令},
    {"编辑框读取", &Holders::编辑框读取},
}};

struct ClearedField {
  std::string_view field;
  std::string_view text;
};

constexpr std::array<ClearedField, 5> kHeaderFieldsCleared = {{
    {"编辑框标题", ""},
    {"编辑框打开命令", ""},
    {"编辑框打开需求", ""},
    {"编辑框被拒绝命令", ""},
    {"编辑框更新间隔", ""},
}};

constexpr std::array<ClearedField, 17> kItemFieldsCleared = {{
    {"编辑框物品标题", ""},
    {"编辑框物品材料", ""},
    {"编辑框物品数据值", ""},
    {"编辑框物品数量", "1"},
    {"编辑框物品栏位", ""},
    {"编辑框物品显示名字", ""},
    {"编辑框物品优先等级", "1"},
    {"编辑框可视需求", ""},
    {"编辑框lore", ""},
    {"编辑框附魔", ""},
    {"编辑框左击指令", ""},
    {"编辑框右击指令", ""},
    {"编辑框左击需求", ""},
    {"编辑框右击需求", ""},
    {"编辑框左击被拒绝指令", ""},
    {"编辑框右击被拒绝指令", ""},
    {"编辑框旗帜", ""},
}};

constexpr std::array<std::string_view, 5> kYesNoListsCleared = {
    "组合框隐藏效果", "组合框隐藏耐久", "组合框隐藏附魔", "组合框更新变量", "组合框隐藏不可破坏",
};

// What a read writes whatever the paste held; the size list and the two click deny holders
// are written only when the paste names them.
struct ParsedField {
  std::string_view field;
  std::string ParsedConfig::*value;
};

constexpr std::array<ParsedField, 17> kParsedFields = {{
    {"编辑框标题", &ParsedConfig::编辑框标题},
    {"编辑框打开命令", &ParsedConfig::编辑框打开命令},
    {"编辑框打开需求", &ParsedConfig::编辑框打开需求},
    {"编辑框被拒绝命令", &ParsedConfig::编辑框被拒绝命令},
    {"编辑框更新间隔", &ParsedConfig::编辑框更新间隔},
    {"编辑框物品标题", &ParsedConfig::编辑框物品标题},
    {"编辑框物品材料", &ParsedConfig::编辑框物品材料},
    {"编辑框物品数据值", &ParsedConfig::编辑框物品数据值},
    {"编辑框物品栏位", &ParsedConfig::编辑框物品栏位},
    {"编辑框物品显示名字", &ParsedConfig::编辑框物品显示名字},
    {"编辑框物品优先等级", &ParsedConfig::编辑框物品优先等级},
    {"编辑框可视需求", &ParsedConfig::编辑框可视需求},
    {"编辑框左击需求", &ParsedConfig::编辑框左击需求},
    {"编辑框右击需求", &ParsedConfig::编辑框右击需求},
    {"编辑框旗帜", &ParsedConfig::编辑框旗帜},
    {"编辑框附魔", &ParsedConfig::编辑框附魔},
    {"编辑框lore", &ParsedConfig::编辑框lore},
}};

int ModifierState() {
  return (GetKeyState(VK_CONTROL) < 0 ? 1 : 0) | (GetKeyState(VK_SHIFT) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

template <typename Row>
const Row* FindByName(std::span<const Row> rows, std::string_view name, std::string_view Row::*key) {
  for (const Row& row : rows)
    if (row.*key == name) return &row;
  return nullptr;
}

}  // namespace

MainWindow::MainWindow() {
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLORY));
  Create(L"QuilloryMainWindow", {"Quillory", style, 0, 0, 830, 629}, nullptr, icon);
  // The frame is fixed in size; it opens centred on the primary screen's work area.
  RECT work{}, frame{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(hwnd(), &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(hwnd(), nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND MainWindow::Control(std::string_view name) const {
  const ControlRow* row = FindRow(kControls, name);
  return row ? GetDlgItem(hwnd(), kFirstControlId + static_cast<int>(row - kControls.data())) : nullptr;
}

std::string_view MainWindow::NameOf(HWND control) const {
  const auto index = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
  return index < kControls.size() ? kControls[index].name : std::string_view{};
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      // The window never changes size: the background is decoded once at the client area's size,
      // so that painting is a plain copy and labels can take it as their brush.
      RECT client;
      GetClientRect(hwnd(), &client);
      backgroundSize_ = {client.right, client.bottom};
      std::future<WindowPictures> pictures = DecodeWindowPictures(backgroundSize_);
      CreateControls();
      PreparePictures(pictures.get());
      return 0;
    }
    case WM_ERASEBKGND:
      if (!backgroundScaled_) break;
      DrawStretched(reinterpret_cast<HDC>(wParam), {0, 0, backgroundSize_.cx, backgroundSize_.cy},
                    backgroundScaled_.get());
      return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HBRUSH brush = ControlBackground(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const std::string_view name = NameOf(item->hwndItem);
      DrawStretched(item->hDC, item->rcItem, name == "图片框2" ? slotMap_.get() : colourCodes_.get());
      return TRUE;
    }
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == NM_CUSTOMDRAW)
        return DrawButtonCaption(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam));
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) OnClick(NameOf(reinterpret_cast<HWND>(lParam)));
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

void MainWindow::CreateControls() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    HWND control = CreateControl(hwnd(), kControls[i], kFirstControlId + static_cast<int>(i));
    SetWindowSubclass(control, &MainWindow::ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  }
  SelectItem(kMenuSizeList, kInitialMenuSize);
  focus_ = Control("编辑框标题");
}

void MainWindow::PreparePictures(WindowPictures pictures) {
  backgroundScaled_ = std::move(pictures.background);
  slotMap_ = std::move(pictures.slotMap);
  colourCodes_ = std::move(pictures.colourCodes);
  hintBrush_.reset(CreateSolidBrush(kHintBarColour));
  if (backgroundScaled_) backgroundBrush_.reset(CreatePatternBrush(backgroundScaled_.get()));
}

HBRUSH MainWindow::ControlBackground(HWND control, HDC dc) const {
  SetTextColor(dc, RGB(0, 0, 0));
  if (NameOf(control) == kHintBar) {
    SetBkColor(dc, kHintBarColour);
    return hintBrush_.get();
  }
  if (!backgroundBrush_) return nullptr;
  // The label shows the piece of the window picture that lies under it.
  POINT origin{0, 0};
  MapWindowPoints(control, hwnd(), &origin, 1);
  SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
  SetBkMode(dc, TRANSPARENT);
  return backgroundBrush_.get();
}

void MainWindow::OnActivate(bool active) {
  if (!active) {
    HWND focused = GetFocus();
    if (focused && IsChild(hwnd(), focused)) focus_ = focused;
  } else if (focus_ && !IsIconic(hwnd())) {
    SetFocus(focus_);
  }
}

LRESULT CALLBACK MainWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  if (message == WM_NCDESTROY)
    RemoveWindowSubclass(control, &MainWindow::ControlProc, kSubclassId);
  else if (reinterpret_cast<MainWindow*>(self)->OnControlMessage(control, message, wParam))
    return 0;
  return DefSubclassProc(control, message, wParam, lParam);
}

bool MainWindow::OnControlMessage(HWND control, UINT message, WPARAM wParam) {
  struct EnterShortcut {
    std::string_view field;
    UINT event;
    void (MainWindow::*generate)();
  };
  static constexpr std::array<EnterShortcut, 10> kEnterShortcuts = {{
      {"编辑框标题", WM_KEYDOWN, &MainWindow::GenerateMenuHeader},
      {"编辑框打开命令", WM_KEYDOWN, &MainWindow::GenerateMenuHeader},
      {"编辑框更新间隔", WM_KEYDOWN, &MainWindow::GenerateMenuHeader},
      {"编辑框物品标题", WM_KEYDOWN, &MainWindow::GenerateItem},
      {"编辑框物品材料", WM_KEYUP, &MainWindow::GenerateItem},
      {"编辑框物品数据值", WM_KEYDOWN, &MainWindow::GenerateItem},
      {"编辑框物品数量", WM_KEYDOWN, &MainWindow::GenerateItem},
      {"编辑框物品栏位", WM_KEYDOWN, &MainWindow::GenerateItem},
      {"编辑框物品显示名字", WM_KEYDOWN, &MainWindow::GenerateItem},
      {"编辑框物品优先等级", WM_KEYDOWN, &MainWindow::GenerateItem},
  }};

  const std::string_view name = NameOf(control);
  // The window runs without dialog navigation (it would turn Enter into IDOK), so Tab is moved
  // here; nor may a tab character reach the output box, as YAML allows none.
  if (wParam == VK_TAB && (message == WM_KEYDOWN || message == WM_CHAR)) {
    if (message == WM_KEYDOWN) SetFocus(GetNextDlgTabItem(hwnd(), control, GetKeyState(VK_SHIFT) < 0));
    return true;
  }
  if (message == WM_MOUSEMOVE) {
    if (const Hint* hint = FindByName<Hint>(kHints, name, &Hint::control)) SetText(Control(kHintBar), hint->text);
    return false;
  }
  if (const EnterShortcut* shortcut = FindByName<EnterShortcut>(kEnterShortcuts, name, &EnterShortcut::field)) {
    // With Alt held the key arrives as its system twin; Enter generates whatever is held.
    const UINT event = message == WM_SYSKEYDOWN ? WM_KEYDOWN
                       : message == WM_SYSKEYUP ? WM_KEYUP
                       : message == WM_SYSCHAR  ? WM_CHAR
                                                : message;
    // The character of an Enter (CR, or LF with Ctrl) would only make the field beep.
    if (event == WM_CHAR) return wParam == '\r' || wParam == '\n';
    if (event != shortcut->event || wParam != VK_RETURN) return false;
    (this->*shortcut->generate)();
    return true;
  }
  if (name == kOutputBox) {
    if (message == WM_KEYDOWN) return OutputBoxKeyDown(wParam, ModifierState());
    // The character that Ctrl+A makes goes with the swallowed key.
    if (message == WM_CHAR) return wParam == 1 && ModifierState() == kCtrlAlone;
  }
  return false;
}

void MainWindow::OnClick(std::string_view button) {
  using Action = void (MainWindow::*)();
  static constexpr std::array<std::pair<std::string_view, Action>, 8> kActions = {{
      {"按钮清空", &MainWindow::ClearOutput},
      {"按钮清空1", &MainWindow::ClearOutput},
      {"按钮清空2", &MainWindow::ClearHeaderFields},
      {"按钮清空3", &MainWindow::ClearItemFields},
      {"按钮生成菜单头", &MainWindow::GenerateMenuHeader},
      {"按钮生成物品", &MainWindow::GenerateItem},
      {"按钮读取", &MainWindow::ReadPastedConfig},
      {"按钮物品图片", &MainWindow::ShowItemIds},
  }};
  for (const auto& [name, action] : kActions)
    if (name == button) return (this->*action)();
  if (const LinkButton* link = FindByName<LinkButton>(kLinkButtons, button, &LinkButton::button)) {
    for (std::string_view page : link->pages) OpenWebPage(page);
    return;
  }
  // The editors know which buttons open them; any other button opens nothing.
  OpenEditor(button, holders_, hwnd());
}

std::string* MainWindow::Holder(std::string_view name) {
  const HolderField* field = FindByName<HolderField>(kHolderFields, name, &HolderField::name);
  return field ? &(holders_.*(field->holder)) : nullptr;
}

std::string MainWindow::FieldText(std::string_view name) {
  if (const std::string* holder = Holder(name)) return *holder;
  return GetText(Control(name));
}

void MainWindow::SetFieldText(std::string_view name, std::string_view text) {
  if (std::string* holder = Holder(name))
    holder->assign(text);
  else
    SetText(Control(name), text);
}

ListChoice MainWindow::ReadList(std::string_view name) const {
  HWND list = Control(name);
  ListChoice choice{static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)), {}};
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(choice.index), 0);
  if (length == CB_ERR) return choice;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(choice.index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  choice.text = Narrow(text);
  return choice;
}

void MainWindow::SelectItem(std::string_view list, int index) const {
  SendMessageW(Control(list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

HeaderFields MainWindow::ReadHeaderFields() {
  return {
      .编辑框标题 = FieldText("编辑框标题"),
      .编辑框打开命令 = FieldText("编辑框打开命令"),
      .组合框菜单大小 = ReadList(kMenuSizeList),
      .编辑框打开需求 = holders_.编辑框打开需求,
      .编辑框被拒绝命令 = holders_.编辑框被拒绝命令,
      .编辑框更新间隔 = FieldText("编辑框更新间隔"),
  };
}

ItemFields MainWindow::ReadItemFields() {
  return {
      .编辑框物品标题 = FieldText("编辑框物品标题"),
      .编辑框物品材料 = FieldText("编辑框物品材料"),
      .编辑框物品数据值 = FieldText("编辑框物品数据值"),
      .编辑框物品数量 = FieldText("编辑框物品数量"),
      .编辑框物品栏位 = FieldText("编辑框物品栏位"),
      .编辑框物品显示名字 = FieldText("编辑框物品显示名字"),
      .编辑框物品优先等级 = FieldText("编辑框物品优先等级"),
      .编辑框可视需求 = holders_.编辑框可视需求,
      .组合框更新变量 = ReadList("组合框更新变量"),
      .组合框隐藏耐久 = ReadList("组合框隐藏耐久"),
      .组合框隐藏附魔 = ReadList("组合框隐藏附魔"),
      .组合框隐藏效果 = ReadList("组合框隐藏效果"),
      .组合框隐藏不可破坏 = ReadList("组合框隐藏不可破坏"),
      .编辑框旗帜 = holders_.编辑框旗帜,
      .编辑框lore = holders_.编辑框lore,
      .编辑框附魔 = holders_.编辑框附魔,
      .编辑框左击指令 = holders_.编辑框左击指令,
      .编辑框左击需求 = holders_.编辑框左击需求,
      .编辑框左击被拒绝指令 = holders_.编辑框左击被拒绝指令,
      .编辑框右击指令 = holders_.编辑框右击指令,
      .编辑框右击需求 = holders_.编辑框右击需求,
      .编辑框右击被拒绝指令 = holders_.编辑框右击被拒绝指令,
  };
}

void MainWindow::AppendToOutput(std::string_view text) const {
  HWND box = Control(kOutputBox);
  const int end = GetWindowTextLengthW(box);
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

void MainWindow::GenerateMenuHeader() {
  GeneratedText = quillory::GenerateMenuHeader(ReadHeaderFields(), random_);
  AppendToOutput(*GeneratedText + "\r\n");
  SetText(Control(kHintBar), "生成菜单完毕！菜单打开权限 deluxemenus.guimenu.菜单名字（不是标题，是文件名）");
}

void MainWindow::GenerateItem() {
  GeneratedText = quillory::GenerateItem(ReadItemFields(), random_);
  AppendToOutput(*GeneratedText + "\r\n");
  SetText(Control(kHintBar), "生成物品完毕！");
}

void MainWindow::ClearOutput() {
  SetText(Control(kOutputBox), "");
  SetText(Control(kHintBar), "提示：输出栏已清空！");
}

void MainWindow::ClearHeaderFields() {
  for (const auto& [field, text] : kHeaderFieldsCleared) SetFieldText(field, text);
  // The form's own selection, so that the next header has a size.
  SelectItem(kMenuSizeList, kInitialMenuSize);
}

void MainWindow::ClearItemFields() {
  for (const auto& [field, text] : kItemFieldsCleared) SetFieldText(field, text);
  for (std::string_view list : kYesNoListsCleared) SelectItem(list, 0);
}

bool MainWindow::OutputBoxKeyDown(WPARAM key, int modifiers) const {
  if (key != 'A' || modifiers != kCtrlAlone) return false;
  SendMessageW(Control(kOutputBox), EM_SETSEL, 0, -1);
  return true;
}

void MainWindow::ReadPastedConfig() {
  std::optional<std::string> pasted = ShowPasteDialog(hwnd());
  if (!pasted) return;
  holders_.编辑框读取 = std::move(*pasted);
  const ParsedConfig parsed = ParsePastedConfig(holders_.编辑框读取);
  for (const auto& [field, value] : kParsedFields) SetFieldText(field, parsed.*value);
  if (parsed.组合框菜单大小) SelectItem(kMenuSizeList, *parsed.组合框菜单大小);
  if (parsed.编辑框左击被拒绝指令) holders_.编辑框左击被拒绝指令 = *parsed.编辑框左击被拒绝指令;
  if (parsed.编辑框右击被拒绝指令) holders_.编辑框右击被拒绝指令 = *parsed.编辑框右击被拒绝指令;
}

void MainWindow::ShowItemIds() { ShowItemIdPicture(ResourceBytes(IDR_ITEM_IDS)); }

}  // namespace quillory
