/*
 * Drives the real main window as a user would: finds controls by name, types, clicks, sends key
 * and mouse messages, then reads back texts, selections and pixels. A fixture object has its own
 * MainWindow and replaces the global ShellOpen, so pages are recorded and not opened. Generated
 * text is compared exactly, CR LF included, or by regular expression where a random key or command
 * occurs. Multi-line values without a field on the form sit in the FormValues from holders(),
 * which tests set directly. Reading a paste opens a modal dialog, which a ModalDriver callback
 * fills and closes while the click is still in progress.
 */
#include "main_window/main_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "caption_fit.h"
#include "clipboard.h"
#include "held_keys.h"
#include "main_window/layout.h"
#include "modal_driver.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/resource_bytes.h"
#include "platform/shell.h"
#include "platform/win_text.h"
#include "resource_ids.h"
#include "shell_test_support.h"
#include "state/program_state.h"

namespace quillory {
namespace {

// Expected in the hint bar at opening, and again as the hint of the output box and the two
// generate buttons.
constexpr std::string_view kGeneralTip =
    "提示：本软件分为两个生成部分，上面是菜单整体，下面是物品，在输入多行时不用输入- 和 '',"
    "在任何格子里输入回车都相当于按了生成按钮";
constexpr std::string_view kHeaderDone =
    "生成菜单完毕！菜单打开权限 deluxemenus.guimenu.菜单名字（不是标题，是文件名）";
constexpr std::string_view kItemDone = "生成物品完毕！";

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    ShowWindow(window_.hwnd(), SW_SHOW);
    // The lambda holds this fixture's address, so the destructor has to put the former function
    // back; a later call would otherwise write into a vector that is gone.
    ShellOpen = [this](std::string_view target) { opened_.emplace_back(target); };
  }
  ~MainWindowTest() override { ShellOpen = realShell_; }

  HWND Control(std::string_view name) {
    // EXPECT and not ASSERT, because the helper returns a value: an unknown name is reported and
    // the test goes on with a null handle.
    HWND control = window_.Control(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  std::string Text(std::string_view name) { return GetText(Control(name)); }
  void Type(std::string_view name, std::string_view text) { SetText(Control(name), text); }
  // SendMessageW returns after the window has handled the click, so results can be read on the
  // next line. For the same reason a click that opens a modal dialog does not return until the
  // dialog closes.
  void Click(std::string_view button) { SendMessageW(Control(button), BM_CLICK, 0, 0); }
  int Selected(std::string_view list) { return static_cast<int>(SendMessageW(Control(list), CB_GETCURSEL, 0, 0)); }
  // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so a choice that shows in generated text was
  // read from the list itself.
  void Select(std::string_view list, int index) { SendMessageW(Control(list), CB_SETCURSEL, index, 0); }
  void Send(std::string_view name, UINT message, WPARAM wParam) { SendMessageW(Control(name), message, wParam, 0); }
  std::string Output() { return Text("编辑框生成框"); }
  std::string Hint() { return Text("标签提示"); }

  // Declared ahead of window_, so it is constructed first and destroyed after the window has gone.
  QuitMessageDrain drain_;
  MainWindow window_;
  // Initialised before the constructor's body replaces ShellOpen, so it holds the value to
  // restore.
  const std::function<void(std::string_view)> realShell_ = ShellOpen;
  std::vector<std::string> opened_;
};

// regex_match has to cover the whole text, so a stray character before or behind the pattern fails
// the test.
bool Matches(const std::string& text, const char* pattern) { return std::regex_match(text, std::regex(pattern)); }

TEST_F(MainWindowTest, OpensWithTheFormsInitialState) {
  RECT frame;
  // This is the outer frame, title bar and borders included, and not the client area that the
  // control positions below refer to.
  GetWindowRect(window_.hwnd(), &frame);
  EXPECT_EQ(frame.right - frame.left, 830);
  EXPECT_EQ(frame.bottom - frame.top, 629);
  EXPECT_EQ(GetText(window_.hwnd()), "Quillory");
  EXPECT_NE(GetClassLongPtrW(window_.hwnd(), GCLP_HICON), 0) << "the window carries the program's icon";

  struct Initial {
    std::string_view field, text;
  };
  // Slot 0 and priority 1 are there from the start, so an untouched form already yields these two
  // lines in an item, while the empty quantity yields no amount line.
  const Initial texts[] = {
      {"标签提示", kGeneralTip}, {"编辑框标题", ""},        {"编辑框更新间隔", ""},     {"编辑框物品数量", ""},
      {"编辑框物品栏位", "0"},   {"编辑框物品优先等级", "1"}, {"编辑框生成框", ""},       {"按钮生成菜单头", "生成菜单头"},
      {"标签lore", "lore"},      {"按钮打开种类WIKI1", "打开WIKI"},
  };
  for (const Initial& initial : texts) EXPECT_EQ(Text(initial.field), initial.text) << initial.field;

  // The index counts rows of nine slots from zero: index 5 generates size (5 + 1) * 9 = 54, and
  // index 2 generates 27.
  EXPECT_EQ(Selected("组合框菜单大小"), 5);
  EXPECT_EQ(SendMessageW(Control("组合框菜单大小"), CB_GETCOUNT, 0, 0), 6);
  // Index 0 stands for leaving the line out, 1 generates true and 2 generates false.
  for (std::string_view list : {"组合框更新变量", "组合框隐藏耐久", "组合框隐藏附魔", "组合框隐藏效果", "组合框隐藏不可破坏"}) {
    EXPECT_EQ(Selected(list), 0) << list;
    EXPECT_EQ(SendMessageW(Control(list), CB_GETCOUNT, 0, 0), 3) << list;
  }
}

TEST_F(MainWindowTest, ControlsStandAtTheirPixelPlaces) {
  struct Place {
    std::string_view control;
    RECT expected;  // left, top, right, bottom in client pixels
  };
  // The last two numbers are edges and not sizes: 按钮清空2 from 16,32 to 56,88 is 40 by 56 pixels.
  const Place places[] = {
      {"标签提示", {1, 0, 833, 24}},          {"按钮清空2", {16, 32, 56, 88}},
      {"编辑框物品数量", {82, 360, 234, 384}}, {"按钮右击被拒绝指令", {406, 550, 454, 574}},
      {"按钮生成物品", {399, 344, 469, 546}},  {"编辑框生成框", {480, 26, 817, 408}},
      {"图片框2", {480, 416, 656, 600}},       {"图片框1", {664, 413, 816, 596}},
  };
  for (const Place& place : places) {
    RECT actual;
    GetWindowRect(Control(place.control), &actual);
    // A RECT has the layout of two POINTs, so a count of 2 converts both corners from screen to
    // client coordinates at once.
    MapWindowPoints(nullptr, window_.hwnd(), reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_TRUE(EqualRect(&actual, &place.expected))
        << place.control << ": " << actual.left << "," << actual.top << " to " << actual.right << "," << actual.bottom;
  }
}

TEST_F(MainWindowTest, SevenButtonsUseBoldKaiTiAndFiveFieldsTakeOnlyIntegers) {
  struct KaiButton {
    std::string_view button;
    LONG height;
  };
  const KaiButton buttons[] = {{"按钮清空", 21},  {"按钮清空1", 21},      {"按钮清空2", 21},   {"按钮清空3", 21},
                               {"按钮读取", 21}, {"按钮生成菜单头", 35}, {"按钮生成物品", 35}};
  for (const KaiButton& button : buttons) {
    LOGFONTW font{};
    // WM_GETFONT lends the handle that the button goes on drawing with, so it is not deleted here.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(button.button), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(Narrow(font.lfFaceName), "楷体") << button.button;
    // The sign of lfHeight tells whether cell or character height is meant; the test accepts
    // either.
    EXPECT_EQ(std::abs(font.lfHeight), button.height) << button.button;
    EXPECT_EQ(font.lfWeight, FW_BOLD) << button.button;
    EXPECT_EQ(font.lfCharSet, GB2312_CHARSET) << button.button;
  }
  struct Field {
    std::string_view field;
    bool integer;
  };
  const Field fields[] = {{"编辑框更新间隔", true},   {"编辑框物品数据值", true}, {"编辑框物品数量", true},
                          {"编辑框物品栏位", true},   {"编辑框物品优先等级", true}, {"编辑框物品材料", false},
                          {"编辑框物品标题", false},  {"编辑框打开命令", false}};
  // ES_NUMBER makes an edit control refuse typed characters that are not digits. The last three
  // rows check the reverse, that free text fields do not carry the style.
  for (const Field& field : fields)
    EXPECT_EQ((GetWindowLongW(Control(field.field), GWL_STYLE) & ES_NUMBER) != 0, field.integer) << field.field;
  const LONG output = GetWindowLongW(Control("编辑框生成框"), GWL_STYLE);
  for (LONG bit : {ES_MULTILINE, ES_NOHIDESEL, WS_HSCROLL, WS_VSCROLL}) EXPECT_TRUE(output & bit) << "style bit " << bit;
}

TEST_F(MainWindowTest, OneLineButtonCaptionsFitTheirButtons) { ExpectOneLineCaptionsFit(window_.hwnd()); }

// A white bitmap on a memory DC, to draw a caption into and look at its ink.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, and 32 bits a pixel leave no padding between
    // rows. Ink() depends on both when it computes y * width_ + x.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The pixel memory belongs to the bitmap, so this pointer is good for as long as bitmap_
    // lives.
    pixels_ = static_cast<const DWORD*>(bits);
    SelectObject(dc_.get(), bitmap_.get());
    PatBlt(dc_.get(), 0, 0, width, height, WHITENESS);
  }
  HDC dc() const { return dc_.get(); }
  // The size of the box around all ink; empty without ink.
  SIZE InkExtent() const {
    // GDI may still hold drawing calls in a batch; they must be finished before the memory is read
    // directly.
    GdiFlush();
    // The box starts inside out, and the first ink pixel sets all four edges. Without ink it stays
    // that way, and the clamping in the return turns the negative sizes into 0.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (Ink(x, y)) {
          left = std::min(left, x), top = std::min(top, y);
          // Right and bottom lie one past the ink: ink in columns 3 to 7 gives left 3, right 8 and
          // a width of 5.
          right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
        }
    return {std::max(0, right - left), std::max(0, bottom - top)};
  }

 private:
  // Dark in any channel: the edges of smoothed text are coloured.
  bool Ink(int x, int y) const {
    const DWORD pixel = pixels_[y * width_ + x];
    // One dark channel is enough: 0xFF40FF counts as ink for its green of 0x40, while white does
    // not.
    return (pixel & 0xFF) < 128 || ((pixel >> 8) & 0xFF) < 128 || ((pixel >> 16) & 0xFF) < 128;
  }
  int width_, height_;
  OwnedBitmap bitmap_;
  // Declared behind bitmap_, so the DC is deleted first and the bitmap is no longer selected into
  // it when its turn comes.
  std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)> dc_{CreateCompatibleDC(nullptr), &DeleteDC};
  const DWORD* pixels_ = nullptr;
};

// The theme's margins stay as many pixels at any DPI, so above 96 DPI two characters a line would
// fit in these buttons; their captions must keep one.
TEST(TallButtonCaption, StaysOneCharacterALineAtHigherDpi) {
  for (std::string_view name : {"按钮生成菜单头", "按钮生成物品", "按钮清空2"}) {
    // Text, font and size come from the window's own control table, so the test follows a changed
    // row without an edit here.
    const ControlRow& row = *kMainWindowControls.Row(name);
    // Counts UTF-16 units, which equals characters for these captions: 生成菜单头 gives 5.
    const int characters = static_cast<int>(Widen(row.text).size());
    for (UINT dpi : {96u, 120u, 144u}) {
      const OwnedFont font = MakeFont(row.font, dpi);
      const RECT button{0, 0, ScaleToDpi(row.width, dpi), ScaleToDpi(row.height, dpi)};
      Canvas canvas(button.right, button.bottom);
      DrawStackedCaption(canvas.dc(), button, row.text, font.get(), dpi);
      // The measurements need the font that the caption was drawn with, or the ink would be
      // compared with another character size.
      const HGDIOBJ previous = SelectObject(canvas.dc(), font.get());
      SIZE character{};
      GetTextExtentPoint32W(canvas.dc(), L"生", 1, &character);
      TEXTMETRICW metrics{};
      GetTextMetricsW(canvas.dc(), &metrics);
      SelectObject(canvas.dc(), previous);
      // One character wide, and all of them stacked: the last line starts below the others'.
      const SIZE ink = canvas.InkExtent();
      EXPECT_LE(ink.cx, character.cx) << name << " at " << dpi << " DPI";
      // Five characters set the bound at four line heights; ink taller than that must reach into a
      // fifth line. Two characters in a line would need three lines at most and fail.
      EXPECT_GT(ink.cy, (characters - 1) * metrics.tmHeight) << name << " at " << dpi << " DPI";
    }
  }
}

// The window asks its buttons to let it draw; only the tall ones' captions are drawn by it.
TEST_F(MainWindowTest, DrawsTheTallButtonsCaptionsAndLeavesTheOthersTheirOwnDrawing) {
  struct Case {
    std::string_view button;
    DWORD stage;
    LRESULT answer;
    bool drawn;
  };
  // CDRF_SKIPDEFAULT tells the button not to draw itself, CDRF_DODEFAULT leaves it to do so. The
  // third row is a tall button at a later stage, where nothing more is to be drawn; the fourth is
  // an ordinary button at the stage where a tall one is drawn.
  const Case cases[] = {
      {"按钮生成菜单头", CDDS_PREPAINT, CDRF_SKIPDEFAULT, true},
      {"按钮清空2", CDDS_PREPAINT, CDRF_SKIPDEFAULT, true},
      {"按钮生成物品", CDDS_POSTPAINT, CDRF_DODEFAULT, false},
      {"按钮打开需求", CDDS_PREPAINT, CDRF_DODEFAULT, false},
  };
  for (const Case& c : cases) {
    NMCUSTOMDRAW draw{};
    // Filled in as the button itself would do it, because the window has to recognise the sender
    // from this header.
    draw.hdr = {Control(c.button), static_cast<UINT_PTR>(GetDlgCtrlID(Control(c.button))), static_cast<UINT>(NM_CUSTOMDRAW)};
    draw.dwDrawStage = c.stage;
    GetClientRect(draw.hdr.hwndFrom, &draw.rc);
    Canvas canvas(draw.rc.right, draw.rc.bottom);
    draw.hdc = canvas.dc();
    // The notification goes straight to the window and the button paints nothing into this canvas,
    // so ink on it comes from the window's handler.
    EXPECT_EQ(SendMessageW(window_.hwnd(), WM_NOTIFY, draw.hdr.idFrom, reinterpret_cast<LPARAM>(&draw)), c.answer) << c.button;
    EXPECT_EQ(canvas.InkExtent().cy > 0, c.drawn) << c.button;
  }
}

TEST_F(MainWindowTest, LabelsShowTheWindowPictureAndTheHintBarItsOwnBlue) {
  const HDC dc = CreateCompatibleDC(nullptr);
  // The answer to WM_CTLCOLORSTATIC is a brush, but the handler also sets colours and mode on the
  // DC it is given. The checks of dc must therefore follow the call for their own label, since the
  // next call may change them.
  const auto brushOf = [&](std::string_view label) {
    return reinterpret_cast<HBRUSH>(
        SendMessageW(window_.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Control(label))));
  };
  LOGBRUSH hint{};
  GetObjectW(brushOf("标签提示"), sizeof hint, &hint);
  EXPECT_EQ(hint.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(hint.lbColor, RGB(108, 189, 249));
  // The colour behind the letters has to equal the brush, or the text would stand in boxes of
  // another shade.
  EXPECT_EQ(GetBkColor(dc), RGB(108, 189, 249));
  LOGBRUSH label{};
  GetObjectW(brushOf("标签标题"), sizeof label, &label);
  EXPECT_EQ(label.lbStyle, static_cast<UINT>(BS_PATTERN)) << "the label takes the background picture as its brush";
  // Lets the picture show between the letters; an opaque mode would fill their cells with the
  // background colour.
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  DeleteDC(dc);
}

TEST_F(MainWindowTest, HeaderFromEmptyFieldsHasTheDefaultTitleARandomCommandAndSize54) {
  Click("按钮生成菜单头");
  const std::string first = Output();
  EXPECT_TRUE(Matches(first, "menu_title: '菜单'\r\nopen_command: [a-z]{4}\r\nsize: 54\r\nitems:\r\n")) << first;
  EXPECT_EQ(Hint(), kHeaderDone);
  ASSERT_TRUE(GeneratedText.has_value());
  // GeneratedText holds the block without its last line end, which the output box adds.
  EXPECT_EQ(*GeneratedText + "\r\n", first);

  Click("按钮生成菜单头");
  const std::string both = Output();
  // ASSERT, because the next check cuts off first.size() characters, and substr throws when the
  // text is shorter than that.
  ASSERT_EQ(both.substr(0, first.size()), first) << "a second header goes behind the first";
  EXPECT_TRUE(Matches(both.substr(first.size()), "menu_title: '菜单'\r\nopen_command: [a-z]{4}\r\nsize: 54\r\nitems:\r\n"))
      << both;
  EXPECT_EQ(Text("编辑框打开命令"), "") << "the random command is not written into the field";
}

TEST_F(MainWindowTest, HeaderTakesEveryHeaderField) {
  // The apostrophe has to come out doubled, as YAML wants it inside single quotes.
  Type("编辑框标题", "It's 商店");
  Type("编辑框打开命令", "shop");
  Select("组合框菜单大小", 2);
  // Lines become one expression with a semicolon behind each: r1 and r2 give 'r1;r2;'. The final
  // line end adds no empty part, and a text without one, as in the item test below, gets its last
  // semicolon all the same.
  window_.holders().编辑框打开需求 = "r1\r\nr2\r\n";
  window_.holders().编辑框被拒绝命令 = "d1";
  Type("编辑框更新间隔", "20");
  Click("按钮生成菜单头");
  EXPECT_EQ(Output(),
            "menu_title: 'It''s 商店'\r\nopen_command: shop\r\nsize: 27\r\nopen_requirement:\r\n  expression: 'r1;r2;'\r\n"
            "  deny_commands:\r\n  - 'd1'\r\nupdate_interval: 20\r\nitems:\r\n");
}

TEST_F(MainWindowTest, ItemFromTheInitialFormHasARandomKeyMaterial2AndSlot0) {
  Click("按钮生成物品");
  const std::string block = Output();
  // The random key has five digits and no leading zero. Material 2 appears although its field is
  // empty, whereas the empty data and quantity fields produce no line.
  EXPECT_TRUE(Matches(block, "  '[1-9][0-9]{4}':\r\n    material: 2\r\n    slot: 0\r\n    display_name: ''\r\n"
                             "    priority: 1\r\n"))
      << block;
  EXPECT_EQ(Hint(), kItemDone);
  EXPECT_EQ(Text("编辑框物品标题"), "") << "the random key is not written into the field";
}

TEST_F(MainWindowTest, ItemTakesEveryItemFieldHolderAndList) {
  FormValues& holders = window_.holders();
  const std::pair<std::string_view, std::string_view> fields[] = {
      {"编辑框物品标题", "k1"}, {"编辑框物品材料", "STONE"}, {"编辑框物品数据值", "3"}, {"编辑框物品数量", "4"},
      {"编辑框物品栏位", "5"},  {"编辑框物品显示名字", "It's 名字"}, {"编辑框物品优先等级", "6"},
  };
  for (const auto& [field, text] : fields) Type(field, text);
  holders.编辑框可视需求 = "v1\r\nv2";
  holders.编辑框旗帜 = "b1";
  holders.编辑框lore = "l1\r\nl2";
  holders.编辑框附魔 = "e1";
  holders.编辑框左击指令 = "lc";
  holders.编辑框左击需求 = "lr";
  holders.编辑框左击被拒绝指令 = "ld";
  holders.编辑框右击指令 = "rc";
  holders.编辑框右击需求 = "rr";
  holders.编辑框右击被拒绝指令 = "rd";
  // 组合框隐藏效果 is deliberately left out here and stays at index 0, so the expected text has no line
  // for it between hide_enchantments and hide_unbreakable.
  Select("组合框更新变量", 1);
  Select("组合框隐藏耐久", 2);
  Select("组合框隐藏附魔", 1);
  Select("组合框隐藏不可破坏", 2);
  Click("按钮生成物品");
  EXPECT_EQ(Output(),
            "  'k1':\r\n    material: STONE\r\n    data: 3\r\n    amount: 4\r\n    slot: 5\r\n"
            "    display_name: 'It''s 名字'\r\n    priority: 6\r\n    view_requirement: 'v1;v2;'\r\n"
            "    update: true\r\n    hide_attributes: false\r\n    hide_enchantments: true\r\n"
            "    hide_unbreakable: false\r\n    banner_meta:\r\n    - 'b1'\r\n    lore:\r\n    - 'l1'\r\n    - 'l2'\r\n"
            "    enchantments:\r\n    - 'e1'\r\n    left_click_commands:\r\n    - 'lc'\r\n"
            "    left_click_requirement:\r\n        expression: 'lr;'\r\n        deny_commands:\r\n        - 'ld'\r\n"
            "    right_click_commands:\r\n    - 'rc'\r\n    right_click_requirement:\r\n        expression: 'rr;'\r\n"
            "        deny_commands:\r\n        - 'rd'\r\n");
}

TEST_F(MainWindowTest, LongTextsStayWholeInFieldsHoldersAndOutput) {
  const std::string name(200000, 'n');
  std::string lore;
  // The character takes three bytes in UTF-8, so the lore has 600000 bytes. With the 200000 of the
  // name a block passes 800000 bytes, and two of them fill the output box with more than 1.6
  // million.
  for (int i = 0; i < 200000; ++i) lore += "字";
  Type("编辑框物品标题", "k");
  Type("编辑框物品显示名字", name);
  window_.holders().编辑框lore = lore;
  EXPECT_EQ(Text("编辑框物品显示名字"), name);
  Click("按钮生成物品");
  Click("按钮生成物品");
  const std::string block = "  'k':\r\n    material: 2\r\n    slot: 0\r\n    display_name: '" + name +
                            "'\r\n    priority: 1\r\n    lore:\r\n    - '" + lore + "'\r\n";
  const std::string output = Output();
  EXPECT_EQ(output.size(), 2 * block.size());
  // Compared inside EXPECT_TRUE so that a failure does not print both huge strings; the size check
  // above already tells how much is missing.
  EXPECT_TRUE(output == block + block) << "the output box lost or changed characters";
}

TEST_F(MainWindowTest, AppendingKeepsWhatTheUserTypedIntoTheOutput) {
  Type("编辑框生成框", "# my menu\r\n");
  SendMessageW(Control("编辑框生成框"), EM_SETSEL, 0, 3);  // a selection must not be replaced
  Type("编辑框物品标题", "k");
  Click("按钮生成物品");
  EXPECT_EQ(Output(), "# my menu\r\n  'k':\r\n    material: 2\r\n    slot: 0\r\n    display_name: ''\r\n    priority: 1\r\n");
}

struct EnterCase {
  std::string_view field;
  UINT event;               // the key message on which Enter generates
  const char* output;       // what one generation appends
};

// A row of the table runs as a test of its own with a fresh window, so no output carries over from
// one field to the next.
class EnterKey : public MainWindowTest, public ::testing::WithParamInterface<EnterCase> {};

// A regular expression and not literal text, like kItemBlock; the test also wraps it in a group to
// count repetitions.
constexpr const char* kHeaderLine = "menu_title: '菜单'\r\nopen_command: [a-z]{4}\r\nsize: 54\r\nitems:\r\n";
constexpr const char* kItemBlock =
    "  '[0-9]{5}':\r\n    material: 2\r\n    slot: 0\r\n    display_name: ''\r\n    priority: 1\r\n";

TEST_P(EnterKey, GeneratesOnItsKeyEventWithAnyModifierAndLetsOtherKeysThrough) {
  const EnterCase& c = GetParam();
  const UINT other = c.event == WM_KEYDOWN ? WM_KEYUP : WM_KEYDOWN;
  Send(c.field, other, VK_RETURN);
  EXPECT_EQ(Output(), "") << "Enter on the other key event generates nothing";

  Send(c.field, c.event, VK_RETURN);
  EXPECT_TRUE(Matches(Output(), c.output)) << Output();
  {
    // The block releases the key at its end, before the next modifier is pressed, so the modifiers
    // are tried one at a time.
    HeldKeys shift{VK_SHIFT};
    Send(c.field, c.event, VK_RETURN);
  }
  {
    HeldKeys ctrl{VK_CONTROL};
    Send(c.field, c.event, VK_RETURN);
  }
  {
    // Alt makes the key message a system one.
    HeldKeys alt{VK_MENU};
    // Sent first and expected to add nothing: the system form of the other key event must be
    // ignored just like its plain form.
    Send(c.field, other == WM_KEYDOWN ? WM_SYSKEYDOWN : WM_SYSKEYUP, VK_RETURN);
    Send(c.field, c.event == WM_KEYDOWN ? WM_SYSKEYDOWN : WM_SYSKEYUP, VK_RETURN);
  }
  // Four blocks in all: one without a modifier and one each for Shift, Ctrl and Alt.
  EXPECT_TRUE(Matches(Output(), (std::string("(") + c.output + "){4}").c_str())) << "Shift, Ctrl or Alt held: " << Output();

  Click("按钮清空");
  Type(c.field, "");
  // Enter arrives as '\r', and with Ctrl held as '\n'; both have to be swallowed.
  for (WPARAM enterCharacter : {WPARAM{'\r'}, WPARAM{'\n'}}) Send(c.field, WM_CHAR, enterCharacter);
  // Sent messages bypass TranslateMessage, so the key down produces no character and WM_CHAR is
  // sent by hand. A digit is used because the integer fields would refuse a letter.
  Send(c.field, WM_KEYDOWN, '7');
  Send(c.field, WM_CHAR, '7');
  Send(c.field, WM_KEYUP, '7');
  EXPECT_EQ(Text(c.field), "7") << "other keys reach the field, the Enter characters do not";
  EXPECT_EQ(Output(), "");
}

// 编辑框物品材料 is the one row that generates when Enter is released; the others do so when it is
// pressed.
constexpr EnterCase kEnterCases[] = {
    {"编辑框标题", WM_KEYDOWN, kHeaderLine},         {"编辑框打开命令", WM_KEYDOWN, kHeaderLine},
    {"编辑框更新间隔", WM_KEYDOWN, kHeaderLine},     {"编辑框物品标题", WM_KEYDOWN, kItemBlock},
    {"编辑框物品材料", WM_KEYUP, kItemBlock},       {"编辑框物品数据值", WM_KEYDOWN, kItemBlock},
    {"编辑框物品数量", WM_KEYDOWN, kItemBlock},     {"编辑框物品栏位", WM_KEYDOWN, kItemBlock},
    {"编辑框物品显示名字", WM_KEYDOWN, kItemBlock}, {"编辑框物品优先等级", WM_KEYDOWN, kItemBlock},
};

INSTANTIATE_TEST_SUITE_P(Fields, EnterKey, ::testing::ValuesIn(kEnterCases));

TEST_F(MainWindowTest, EnterInOtherControlsGeneratesNothing) {
  // Both key events are sent, since the fields that do generate differ in which one they answer.
  for (std::string_view control : {"编辑框生成框", "组合框菜单大小", "组合框更新变量"}) {
    Send(control, WM_KEYDOWN, VK_RETURN);
    Send(control, WM_KEYUP, VK_RETURN);
  }
  EXPECT_EQ(GetText(Control("标签提示")), kGeneralTip);
  EXPECT_FALSE(Matches(Output(), ".*(menu_title|material).*")) << Output();
}

TEST_F(MainWindowTest, CtrlAloneWithASelectsTheWholeOutput) {
  const HWND box = Control("编辑框生成框");
  using Selection = std::pair<DWORD, DWORD>;
  const auto selection = [&] {
    DWORD start = 0, end = 0;
    // Positions are fetched through pointers, because the message's return value has just 16 bits
    // for each.
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return Selection(start, end);
  };
  Type("编辑框生成框", "");
  {
    HeldKeys ctrl{VK_CONTROL};
    Send("编辑框生成框", WM_KEYDOWN, 'A');
    // Character 1 is what Ctrl+A produces on a keyboard; the box must not take it as text.
    Send("编辑框生成框", WM_CHAR, 1);
  }
  EXPECT_EQ(Output(), "") << "Ctrl+A on an empty box";

  Type("编辑框生成框", "abc\r\ndef");
  // A bare caret away from the start makes an unwanted selection or caret move visible.
  SendMessageW(box, EM_SETSEL, 1, 1);
  Send("编辑框生成框", WM_KEYDOWN, 'A');
  EXPECT_EQ(selection(), Selection(1, 1)) << "A without Ctrl selects nothing";
  {
    HeldKeys ctrl{VK_CONTROL};
    Send("编辑框生成框", WM_KEYDOWN, 'A');
    Send("编辑框生成框", WM_CHAR, 1);
  }
  // Both characters of the line end count: 3 + 2 + 3 = 8.
  EXPECT_EQ(selection(), Selection(0, 8));
  EXPECT_EQ(Output(), "abc\r\ndef");
}

TEST_F(MainWindowTest, TabMovesTheFocusAlongTheFormAndNeverTypesATab) {
  SetFocus(Control("编辑框标题"));
  Send("编辑框标题", WM_KEYDOWN, VK_TAB);
  EXPECT_EQ(GetFocus(), Control("编辑框打开命令"));
  {
    HeldKeys shift{VK_SHIFT};
    // The same key message as above; the held Shift alone turns the direction round.
    Send("编辑框打开命令", WM_KEYDOWN, VK_TAB);
  }
  EXPECT_EQ(GetFocus(), Control("编辑框标题"));
  Type("编辑框生成框", "a");
  // The focus moves on key down, so the character that follows it has to be dropped, or a
  // multi-line box would insert it.
  Send("编辑框生成框", WM_CHAR, '\t');
  EXPECT_EQ(Output(), "a");
}

// Every control with a hint, and its text byte for byte.
struct HintCase {
  std::string_view control, hint;
};

// Compared exactly, so spaces count: the hint of 编辑框物品材料 ends in one.
constexpr HintCase kHintCases[] = {
    {"编辑框标题", "提示：打开菜单显示的标题，可省略"},
    {"编辑框打开命令",
     "提示：打开菜单的命令（杜蕾斯必须指定一个，但是可以直接用open命令）连中文命令都可以！不输入系统会随机四个字母作为指令！"},
    {"组合框菜单大小", "提示：菜单的大小1-6行"},
    {"按钮打开需求", "提示：点击按钮编辑打开需求编辑框"},
    {"按钮被拒绝命令", "提示：点击按钮编辑打开被拒绝命令编辑框"},
    {"编辑框更新间隔", "提示：更新的时间单位：tick，20tick=1，可省略"},
    {"编辑框物品标题",
     "提示：物品的标题（只是在配置中使用的，必须输入）请用英文或数字！！！！不输入系统会自动生成一个5位数字的随机数字作为标题！"},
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
    {"编辑框生成框", kGeneralTip},
    {"按钮生成物品", kGeneralTip},
    {"按钮生成菜单头", kGeneralTip},
    {"按钮读取", "提示：请先清空后将配置中的配置复制粘贴到生成栏，一次只能识别一个物品或菜单头！"},
    {"按钮变量扩展包", "提示：相当于papi download 再也不用指令了，直接是网页全部的扩展包"},
};

TEST_F(MainWindowTest, MouseOverAControlShowsItsHint) {
  for (const HintCase& c : kHintCases) {
    // Neighbouring rows share a text, such as the two deny buttons, so a move that did nothing
    // would pass if the previous hint were still showing.
    SetText(Control("标签提示"), "");
    SendMessageW(Control(c.control), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(Hint(), c.hint) << c.control;
  }
}

TEST_F(MainWindowTest, ControlsWithoutAHintLeaveTheBarAlone) {
  // Puts a known hint into the bar first, so that both clearing it and replacing it would be
  // noticed.
  SendMessageW(Control("编辑框标题"), WM_MOUSEMOVE, 0, 0);
  for (std::string_view control :
       {"按钮清空", "按钮清空1", "按钮清空2", "按钮清空3", "按钮物品WIKI", "按钮物品图片", "按钮附魔WIKI", "按钮变量大全",
        "按钮打开种类WIKI1", "组合框更新变量", "组合框隐藏不可破坏", "标签标题", "图片框1", "图片框2", "标签提示"})
    SendMessageW(Control(control), WM_MOUSEMOVE, 0, 0);
  // The window's own surface counts as well: a move that is over no control must leave the bar as
  // it is.
  SendMessageW(window_.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 590));
  EXPECT_EQ(Hint(), "提示：打开菜单显示的标题，可省略");
}

TEST_F(MainWindowTest, CompletionMessageStaysUntilTheMouseMovesOverAControlWithAHint) {
  Click("按钮生成物品");
  EXPECT_EQ(Hint(), kItemDone);
  // The button that was clicked also has a hint, and it takes the move, not the click, to bring it
  // up.
  SendMessageW(Control("按钮生成物品"), WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(Hint(), kGeneralTip);
}

TEST_F(MainWindowTest, BothClearOutputButtonsEmptyTheBoxAndSaySo) {
  for (std::string_view button : {"按钮清空", "按钮清空1"}) {
    Click("按钮生成菜单头");
    Click(button);
    EXPECT_EQ(Output(), "") << button;
    EXPECT_EQ(Hint(), "提示：输出栏已清空！") << button;
    // Emptied so that the second click has to write the message again, although the box has
    // nothing left to clear.
    SetText(Control("标签提示"), "");
    Click(button);
    EXPECT_EQ(Hint(), "提示：输出栏已清空！") << button << " on an empty box";
  }
}

// Every field set to something other than its cleared value.
void FillEveryField(MainWindow& window, FormValues& holders) {
  // The 9 is accepted by integer fields and differs from both cleared texts, empty and 1.
  for (std::string_view field : {"编辑框标题", "编辑框打开命令", "编辑框更新间隔", "编辑框物品标题", "编辑框物品材料",
                                 "编辑框物品数据值", "编辑框物品数量", "编辑框物品栏位", "编辑框物品显示名字",
                                 "编辑框物品优先等级", "编辑框生成框"})
    SetText(window.Control(field), "9");
  // pastedText() is filled along with the holders, so the clearing tests can show that it
  // survives.
  for (std::string* holder : {&holders.编辑框打开需求, &holders.编辑框被拒绝命令, &holders.编辑框可视需求, &holders.编辑框lore,
                              &holders.编辑框附魔, &holders.编辑框旗帜, &holders.编辑框左击指令, &holders.编辑框右击指令,
                              &holders.编辑框左击需求, &holders.编辑框右击需求, &holders.编辑框左击被拒绝指令,
                              &holders.编辑框右击被拒绝指令, &window.pastedText()})
    *holder = "h";
  // Index 2 exists in all six lists and differs from the cleared selections, 5 for the menu size
  // and 0 for the others.
  for (std::string_view list : {"组合框菜单大小", "组合框更新变量", "组合框隐藏耐久", "组合框隐藏附魔", "组合框隐藏效果",
                                "组合框隐藏不可破坏"})
    SendMessageW(window.Control(list), CB_SETCURSEL, 2, 0);
  SetText(window.Control("标签提示"), "bar");
}

TEST_F(MainWindowTest, ClearingTheHeaderResetsOnlyTheHeaderForm) {
  FormValues& h = window_.holders();
  FillEveryField(window_, h);
  Click("按钮清空2");
  for (std::string_view field : {"编辑框标题", "编辑框打开命令", "编辑框更新间隔"}) EXPECT_EQ(Text(field), "") << field;
  EXPECT_EQ(h.编辑框打开需求, "");
  EXPECT_EQ(h.编辑框被拒绝命令, "");
  EXPECT_EQ(Selected("组合框菜单大小"), 5);
  for (std::string_view field : {"编辑框物品标题", "编辑框物品数量", "编辑框物品栏位", "编辑框生成框"})
    EXPECT_EQ(Text(field), "9") << field;
  for (const std::string* holder : {&h.编辑框可视需求, &h.编辑框lore, &h.编辑框右击被拒绝指令, &window_.pastedText()})
    EXPECT_EQ(*holder, "h");
  EXPECT_EQ(Selected("组合框隐藏效果"), 2);
  // Unlike the buttons that clear the output, this one reports nothing in the hint bar.
  EXPECT_EQ(Hint(), "bar");

  // The box still holds the 9 from the filling, and Matches has to cover the whole text. The
  // header that follows shows that generating sees the form as freshly opened.
  Click("按钮清空");
  Click("按钮生成菜单头");
  EXPECT_TRUE(Matches(Output(), "menu_title: '菜单'\r\nopen_command: [a-z]{4}\r\nsize: 54\r\nitems:\r\n")) << Output();
}

TEST_F(MainWindowTest, ClearingTheItemResetsOnlyTheItemFormAndItsHolders) {
  FormValues& h = window_.holders();
  FillEveryField(window_, h);
  Click("按钮清空3");
  // Clearing does not restore the opening state: the quantity becomes 1 where it was empty, and
  // the slot becomes empty where it was 0. That is why the item generated below has an amount line
  // and nothing behind "slot: ".
  const std::pair<std::string_view, std::string_view> cleared[] = {
      {"编辑框物品标题", ""}, {"编辑框物品材料", ""},     {"编辑框物品数据值", ""},   {"编辑框物品数量", "1"},
      {"编辑框物品栏位", ""}, {"编辑框物品显示名字", ""}, {"编辑框物品优先等级", "1"},
  };
  for (const auto& [field, text] : cleared) EXPECT_EQ(Text(field), text) << field;
  for (const std::string* holder : {&h.编辑框可视需求, &h.编辑框lore, &h.编辑框附魔, &h.编辑框旗帜, &h.编辑框左击指令,
                                    &h.编辑框右击指令, &h.编辑框左击需求, &h.编辑框右击需求, &h.编辑框左击被拒绝指令,
                                    &h.编辑框右击被拒绝指令})
    EXPECT_EQ(*holder, "");
  for (std::string_view list : {"组合框更新变量", "组合框隐藏耐久", "组合框隐藏附魔", "组合框隐藏效果", "组合框隐藏不可破坏"})
    EXPECT_EQ(Selected(list), 0) << list;
  for (std::string_view field : {"编辑框标题", "编辑框打开命令", "编辑框更新间隔", "编辑框生成框"}) EXPECT_EQ(Text(field), "9") << field;
  EXPECT_EQ(h.编辑框打开需求, "h");
  EXPECT_EQ(h.编辑框被拒绝命令, "h");
  EXPECT_EQ(window_.pastedText(), "h");
  EXPECT_EQ(Selected("组合框菜单大小"), 2);
  EXPECT_EQ(Hint(), "bar");

  // As in the header test, the 9 has to leave the output before the whole text can be matched.
  Click("按钮清空");
  Click("按钮生成物品");
  EXPECT_TRUE(Matches(Output(), "  '[0-9]{5}':\r\n    material: 2\r\n    amount: 1\r\n    slot: \r\n    display_name: ''\r\n"
                                "    priority: 1\r\n"))
      << Output();
}

TEST_F(MainWindowTest, ReferenceButtonsOpenTheirPagesInOrderOnEveryClick) {
  struct Case {
    std::string_view button;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {"按钮物品WIKI", {"https://zh.minecraft.wiki/Minecraft_Wiki:%E8%AF%91%E5%90%8D%E6%A0%87%E5%87%86%E5%8C%96"}},
      {"按钮附魔WIKI", {"https://hub.spigotmc.org/javadocs/spigot/org/bukkit/enchantments/Enchantment.html"}},
      {"按钮变量大全", {"https://www.spigotmc.org/wiki/placeholderapi-placeholders/#wikiContent"}},
      {"按钮变量扩展包", {"https://api.extendedclip.com/all/"}},
      {"按钮打开种类WIKI1",
       {"https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/DyeColor.html",
        "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/block/banner/PatternType.html"}},
  };
  for (const Case& c : cases) {
    // The recorder keeps adding up, so the pages of the previous button are dropped first.
    opened_.clear();
    Click(c.button);
    Click(c.button);
    // For the button with two pages this expects first, second, first, second: a click opens its
    // full list in order, and the next click starts over.
    std::vector<std::string> twice = c.pages;
    twice.insert(twice.end(), c.pages.begin(), c.pages.end());
    EXPECT_EQ(opened_, twice) << c.button;
  }
}

TEST_F(MainWindowTest, ItemPictureButtonWritesTheEmbeddedPictureAsHiddenIdPngAndHandsItToTheShell) {
  ScratchDirectory scratch;
  const std::span<const std::byte> picture = ResourceBytes(IDR_ITEM_IDS);
  // Stops the test on an empty or tiny resource, with which the comparisons below would prove
  // little.
  ASSERT_GT(picture.size(), 1000u);
  const std::string expected(reinterpret_cast<const char*>(picture.data()), picture.size());
  EXPECT_EQ(expected.substr(0, 2), "\xFF\xD8") << "JPEG data, unchanged";
  // The second click meets a file that exists and is hidden. Windows refuses to recreate such a
  // file with CREATE_ALWAYS unless the hidden attribute is given again, so overwriting is a case
  // of its own.
  for (int click = 1; click <= 2; ++click) {
    Click("按钮物品图片");
    EXPECT_TRUE(FileBytes(L"ID.png") == expected) << "click " << click;
    EXPECT_TRUE(GetFileAttributesW(L"ID.png") & FILE_ATTRIBUTE_HIDDEN) << "click " << click;
  }
  EXPECT_EQ(opened_, (std::vector<std::string>{"ID.png", "ID.png"}));
}

// A control that makes the window generate an item while the window is being destroyed: Enter in
// the item key field, sent at the control's WM_DESTROY, then what the output box holds.
struct EnterWhileGoing {
  HWND keyField, output;
  // Stays empty if the callback does not run, and then differs from any expected string.
  std::optional<std::string> seen;

  // The last parameter carries the address of the probe, which must therefore outlive the window.
  static LRESULT CALLBACK Proc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) {
    auto& probe = *reinterpret_cast<EnterWhileGoing*>(self);
    if (message == WM_DESTROY) {
      // A parent receives WM_DESTROY before its children do, so the window has already handled its
      // own when this key arrives.
      SendMessageW(probe.keyField, WM_KEYDOWN, VK_RETURN, 0);
      // Read here, inside the callback, because the output box does not exist any more once the
      // window is gone.
      probe.seen = GetText(probe.output);
    }
    // WM_NCDESTROY is the last message a window gets, so the subclass is taken off here and the
    // message still passed on.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, &Proc, id);
    return DefSubclassProc(control, message, wParam, lParam);
  }
};

// The window goes while all of it is there: a control that calls back still finds the other
// controls through the window's handle, and the holders not yet freed.
TEST(MainWindowDestruction, ControlsThatCallBackWhileTheWindowGoesFindItWhole) {
  QuitMessageDrain drain;
  std::string lore;  // long enough to live on the heap
  for (int i = 0; i < 300; ++i) lore += "字";
  EnterWhileGoing probe{};
  {
    // The window is destroyed at the end of this block, while lore and probe live on for the check
    // after it.
    MainWindow window;
    SetText(window.Control("编辑框物品标题"), "k");
    window.holders().编辑框lore = lore;
    // Filled before the subclass is installed, since the callback reads both handles through the
    // probe's address.
    probe = {window.Control("编辑框物品标题"), window.Control("编辑框生成框"), {}};
    SetWindowSubclass(window.Control("标签提示"), &EnterWhileGoing::Proc, 1, reinterpret_cast<DWORD_PTR>(&probe));
  }
  EXPECT_EQ(probe.seen, "  'k':\r\n    material: 2\r\n    slot: 0\r\n    display_name: ''\r\n    priority: 1\r\n"
                        "    lore:\r\n    - '" + lore + "'\r\n");
}

// Pastes text into the paste dialog that the "读取" button opens, then presses its button.
void ReadThroughPasteDialog(HWND readButton, const std::string& text, std::string_view press) {
  // Set up before the click, because the click does not return while the dialog is open. The
  // callback answers false until the dialog exists and is visible, and true when it has done its
  // work.
  ModalDriver driver([&] {
    const HWND dialog = FindWindowW(L"QuilloryPasteDialog", nullptr);
    if (!dialog || !IsWindowVisible(dialog)) return false;
    SetText(FindWindowExW(dialog, nullptr, MSFTEDIT_CLASS, nullptr), text);
    // The button is found by its caption, so press has to be the exact text, such as 确定 or 取消.
    SendMessageW(FindWindowExW(dialog, nullptr, nullptr, Widen(press).c_str()), BM_CLICK, 0, 0);
    return true;
  });
  SendMessageW(readButton, BM_CLICK, 0, 0);
}

// Text whose CR LF line ends were converted once more, all of it or only its lore, pasted with
// Ctrl+V: it reads as the lines the user sees.
TEST_F(MainWindowTest, APasteWhoseLineEndsWereConvertedTwiceReadsLineByLine) {
  // Turning each LF of a CR LF into CR LF again gives CR CR LF. Read naively, that is a line
  // followed by an empty one.
  const std::string wholeBlock = "  'k':\r\r\n    material: STONE\r\r\n    lore:\r\r\n    - 'l1'\r\r\n    - 'l2'\r\r\n";
  const std::string loreOnly = "  'k':\r\n    material: STONE\r\n    lore:\r\n    - 'l1'\r\r\n    - 'l2'\r\r\n";
  for (const std::string& block : {wholeBlock, loreOnly}) {
    CopyToClipboard(window_.hwnd(), block);
    ModalDriver driver([&] {
      const HWND dialog = FindWindowW(L"QuilloryPasteDialog", nullptr);
      if (!dialog || !IsWindowVisible(dialog)) return false;
      const HWND box = FindWindowExW(dialog, nullptr, MSFTEDIT_CLASS, nullptr);
      // Ctrl stays held until the callback returns, so it covers the paste key and its character.
      HeldKeys control{VK_CONTROL};
      // Goes through the box's own paste from the clipboard, which the SetText in
      // ReadThroughPasteDialog would bypass; 0x16 is the character that Ctrl+V produces.
      SendMessageW(box, WM_KEYDOWN, 'V', 1);
      SendMessageW(box, WM_CHAR, 0x16, 1);
      SendMessageW(FindWindowExW(dialog, nullptr, nullptr, L"确定"), BM_CLICK, 0, 0);
      return true;
    });
    Click("按钮读取");
    EXPECT_EQ(Text("编辑框物品标题"), "k");
    EXPECT_EQ(Text("编辑框物品材料"), "STONE");
    // Two lines and no empty one between them, from either form of the paste.
    EXPECT_EQ(window_.holders().编辑框lore, "l1\r\nl2");
  }
}

TEST_F(MainWindowTest, ReadingAPasteWritesTheFieldsItFindsAndKeepsSizeAndDenyHoldersItLacks) {
  FormValues& h = window_.holders();
  h.编辑框左击被拒绝指令 = "kept left";
  h.编辑框右击被拒绝指令 = "kept right";
  h.编辑框左击指令 = "left commands";
  h.编辑框右击指令 = "right commands";
  // Preset values of three kinds follow: one that the paste overwrites though it lacks the key,
  // some that are kept, and some that reading does not touch.
  Type("编辑框物品标题", "old key");
  Type("编辑框物品数量", "4");
  Select("组合框隐藏附魔", 1);
  Type("编辑框生成框", "output");
  SetText(Control("标签提示"), "bar");
  const std::string header =
      "menu_title: 'It''s 商店'\r\nopen_command: shop\r\nsize: 27\r\nopen_requirement:\r\n  expression: 'r1;r2;'\r\n"
      "  deny_commands:\r\n  - 'd1'\r\nupdate_interval: 20\r\nitems:\r\n";
  ReadThroughPasteDialog(Control("按钮读取"), header, "确定");
  // Kept as pasted, CR LF included, whatever form the rich edit uses for line ends inside.
  EXPECT_EQ(window_.pastedText(), header);
  EXPECT_EQ(Text("编辑框标题"), "It's 商店");
  EXPECT_EQ(Text("编辑框打开命令"), "shop");
  // The reverse of generating: 27 / 9 - 1 = 2.
  EXPECT_EQ(Selected("组合框菜单大小"), 2);
  // Each semicolon of the expression turns back into a line end, so the last one leaves a CR LF
  // behind r2.
  EXPECT_EQ(h.编辑框打开需求, "r1\r\nr2\r\n");
  EXPECT_EQ(h.编辑框被拒绝命令, "d1");
  EXPECT_EQ(Text("编辑框更新间隔"), "20");
  EXPECT_EQ(Text("编辑框物品标题"), "") << "a field whose key the paste lacks is overwritten";
  EXPECT_EQ(h.编辑框左击被拒绝指令, "kept left");
  EXPECT_EQ(h.编辑框右击被拒绝指令, "kept right");
  // What the reader never reads back, and what is no field at all, stay as they were.
  EXPECT_EQ(h.编辑框左击指令, "left commands");
  EXPECT_EQ(h.编辑框右击指令, "right commands");
  EXPECT_EQ(Text("编辑框物品数量"), "4");
  EXPECT_EQ(Selected("组合框隐藏附魔"), 1);
  EXPECT_EQ(Output(), "output");
  EXPECT_EQ(Hint(), "bar");

  // Has click commands, which are not read back, and both deny lists, which the header lacked.
  // Size is missing, so the menu size must keep its selection from the first paste.
  const std::string item =
      "  'k1':\r\n    material: STONE\r\n    data: 3\r\n    slot: 5\r\n    display_name: '名字'\r\n    priority: 6\r\n"
      "    view_requirement: 'vr;'\r\n    banner_meta:\r\n    - 'RED;STRIPE_TOP'\r\n"
      "    lore:\r\n    - 'l1'\r\n    enchantments:\r\n    - 'DAMAGE_ALL;5'\r\n"
      "    left_click_commands:\r\n    - 'lc'\r\n    left_click_requirement:\r\n        expression: 'lr;'\r\n"
      "        deny_commands:\r\n        - 'ld'\r\n"
      "    right_click_commands:\r\n    - 'rc'\r\n    right_click_requirement:\r\n"
      "        expression: 'rr;'\r\n        deny_commands:\r\n        - 'rd'\r\n";
  ReadThroughPasteDialog(Control("按钮读取"), item, "确定");
  EXPECT_EQ(Text("编辑框物品标题"), "k1");
  EXPECT_EQ(Text("编辑框物品材料"), "STONE");
  EXPECT_EQ(Text("编辑框物品数据值"), "3");
  EXPECT_EQ(Text("编辑框物品栏位"), "5");
  EXPECT_EQ(Text("编辑框物品显示名字"), "名字");
  EXPECT_EQ(Text("编辑框物品优先等级"), "6");
  EXPECT_EQ(h.编辑框可视需求, "vr\r\n");
  // A semicolon inside a list entry is data and stays, whereas the one in the requirement above
  // became a line end.
  EXPECT_EQ(h.编辑框旗帜, "RED;STRIPE_TOP");
  EXPECT_EQ(h.编辑框lore, "l1");
  EXPECT_EQ(h.编辑框附魔, "DAMAGE_ALL;5");
  EXPECT_EQ(h.编辑框左击需求, "lr\r\n");
  // Now that the paste has a deny list, the value that the header paste left alone is replaced.
  EXPECT_EQ(h.编辑框左击被拒绝指令, "ld");
  EXPECT_EQ(h.编辑框右击需求, "rr\r\n");
  EXPECT_EQ(h.编辑框右击被拒绝指令, "rd");
  EXPECT_EQ(h.编辑框左击指令, "left commands") << "the paste's click commands are not read";
  EXPECT_EQ(h.编辑框右击指令, "right commands") << "the paste's click commands are not read";
  EXPECT_EQ(Text("编辑框物品数量"), "4");
  EXPECT_EQ(Selected("组合框隐藏附魔"), 1);
  EXPECT_EQ(Selected("组合框菜单大小"), 2) << "no size in the paste keeps the selection";
  // The item paste has no header keys, so the fields filled by the first paste are emptied again.
  for (std::string_view field : {"编辑框标题", "编辑框打开命令", "编辑框更新间隔"}) EXPECT_EQ(Text(field), "") << field;
  EXPECT_EQ(h.编辑框打开需求, "");
  EXPECT_EQ(h.编辑框被拒绝命令, "");

  // The dialog does receive a text before Cancel is pressed, so it is the button and not an empty
  // box that keeps the old values.
  ReadThroughPasteDialog(Control("按钮读取"), "menu_title: 'x'\r\n", "取消");
  EXPECT_EQ(window_.pastedText(), item) << "Cancel reads nothing";
  EXPECT_EQ(Text("编辑框物品标题"), "k1");
}

}  // namespace
}  // namespace quillory
