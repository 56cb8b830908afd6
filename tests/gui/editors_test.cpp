/*
 * The tests drive live editor windows through messages: open one by the name of its main-window
 * button, fill its box, click a button by its caption, then compare the holders and the main
 * window's enabled state. A fixture supplies a bare main window and a form, and tables of cases
 * feed the parameterized suites. The saved carets are globals that outlive an editor, and Ctrl+A
 * is registered system-wide, so tests that depend on either set or probe that state themselves.
 */
#include <gtest/gtest.h>
#include <richedit.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "caption_fit.h"
#include "clipboard.h"
#include "editors/open_editor.h"
#include "main_window/main_window.h"
#include "modal_driver.h"
#include "platform/hotkey_registry.h"
#include "state/program_state.h"
#include "platform/shell.h"
#include "platform/win_text.h"
#include "platform/window.h"
#include "refused_windows.h"

namespace quillory {
namespace {

// The fixture hands an editor no more than this window's handle, which it disables and enables
// again, so a window without controls is enough.
class StandInMainWindow : public Window {
 public:
  StandInMainWindow() { Create(L"QuilloryEditorTestMain", {"主窗口", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200}); }
};

using Holder = std::string FormValues::*;

// A null class matches a control of any class, so this finds buttons and the warning label alike.
// The text must match in full, and the first match among the direct children wins.
HWND ChildWithText(HWND editor, std::string_view text) {
  return FindWindowExW(editor, nullptr, nullptr, Widen(text).c_str());
}

// The editor's box: its one edit or rich-edit control.
HWND BoxOf(HWND editor) {
  for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsOfClass(child, L"Edit") || IsOfClass(child, MSFTEDIT_CLASS)) return child;
  return nullptr;
}

// The two kinds of box are read through different routines, so the tests can compare either with
// the same UTF-8 literals.
std::string BoxText(HWND editor) {
  const HWND box = BoxOf(editor);
  return IsOfClass(box, MSFTEDIT_CLASS) ? GetRichEditText(box) : GetText(box);
}

// BM_CLICK acts like a mouse press: the button takes the focus, so a box that had it loses it and
// its caret is saved. SendMessageW returns after the handler has run, so callers can check the
// result at once. A missing button ends only this helper, and the calling test goes on.
void Click(HWND editor, std::string_view buttonText) {
  const HWND button = ChildWithText(editor, buttonText);
  ASSERT_NE(button, nullptr) << "no button " << buttonText;
  SendMessageW(button, BM_CLICK, 0, 0);
}

// The start comes back through the pointer because the message's return value has only 16 bits for
// each end. The null second pointer skips the end. Positions count UTF-16 units, not bytes.
DWORD SelectionStart(HWND box) {
  DWORD start = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return start;
}

class EditorTest : public ::testing::Test {
 protected:
  // The editor is looked up by its window class, so no more than one may be open at a time. Null
  // means that none was opened.
  HWND Open(std::string_view button) {
    OpenEditor(button, holders, main.hwnd());
    return FindWindowW(L"QuilloryEditor", nullptr);
  }
  // A failed assertion can leave an editor open, and the next Open could then find the wrong
  // window. DestroyWindow is used because WM_CLOSE is answered with a message box that would wait
  // for a user.
  void TearDown() override {
    while (HWND left = FindWindowW(L"QuilloryEditor", nullptr)) DestroyWindow(left);
  }

  StandInMainWindow main;
  // Each test gets a new fixture, so what one test writes into the holders does not reach the
  // next.
  FormValues holders;
};

// Every "编辑" button with the caption its editor shows and the holder it edits.
struct HolderCase {
  std::string_view button;
  std::string_view caption;
  Holder holder;
  std::string_view initialText;  // the box when the holder is empty
};

// There is no line break at the end, so an appended entry continues the sample line: SILK_TOUCH;1
// becomes SILK_TOUCH;1名称;等级.
constexpr std::string_view kEnchantmentTemplate = "附魔1;等级\r\n附魔2;等级\r\n如\r\nSILK_TOUCH;1";
constexpr std::string_view kBannerTemplate = "颜色;种类\r\n如\r\nWHITE;CREEPER";

// Twelve buttons lead to five editors: four requirement holders share one, five command holders
// share another, and lore, enchantments and banners have one each. Only the last two start with a
// template, and the lore editor has an empty caption.
const HolderCase kHolderCases[] = {
    {"按钮打开需求", "需求编辑", &FormValues::编辑框打开需求, ""},
    {"按钮物品可视需求", "可视需求", &FormValues::编辑框可视需求, ""},
    {"按钮物品左击需求", "左击需求", &FormValues::编辑框左击需求, ""},
    {"按钮物品右击需求", "右击需求", &FormValues::编辑框右击需求, ""},
    {"按钮被拒绝命令", "被拒绝命令", &FormValues::编辑框被拒绝命令, ""},
    {"按钮物品左击指令", "左击指令", &FormValues::编辑框左击指令, ""},
    {"按钮物品右击指令", "右击指令", &FormValues::编辑框右击指令, ""},
    {"按钮左击被拒绝指令", "左击被拒绝命令", &FormValues::编辑框左击被拒绝指令, ""},
    {"按钮右击被拒绝指令", "右击被拒绝命令", &FormValues::编辑框右击被拒绝指令, ""},
    {"按钮物品lore", "", &FormValues::编辑框lore, ""},
    {"按钮附魔", "附魔编辑窗", &FormValues::编辑框附魔, kEnchantmentTemplate},
    {"按钮旗帜数据值", "旗帜编辑窗", &FormValues::编辑框旗帜, kBannerTemplate},
};

// These are the same twelve holders as in the case table. One left out here would be neither
// filled nor checked for a stray write.
constexpr Holder kAllFormValues[] = {
    &FormValues::编辑框打开需求, &FormValues::编辑框被拒绝命令, &FormValues::编辑框可视需求,   &FormValues::编辑框lore,
    &FormValues::编辑框附魔,     &FormValues::编辑框旗帜,       &FormValues::编辑框左击指令,   &FormValues::编辑框右击指令,
    &FormValues::编辑框左击需求, &FormValues::编辑框右击需求,   &FormValues::编辑框左击被拒绝指令, &FormValues::编辑框右击被拒绝指令,
};

class EveryHolder : public EditorTest, public ::testing::WithParamInterface<HolderCase> {
 protected:
  // Each holder starts with a text of its own, so that a write to the wrong one shows.
  void FillAllFormValues() {
    // The index makes each text unique: entry 3, the lore holder, gets 第3行 &4It's and then [close]
    // on a second line. The Chinese characters, the apostrophe and the CR LF also show whether a
    // text changes on its way through the box.
    for (std::size_t i = 0; i < std::size(kAllFormValues); ++i)
      holders.*kAllFormValues[i] = "第" + std::to_string(i) + "行 &4It's\r\n[close]";
  }
};

TEST_P(EveryHolder, OpensWithItsCaptionAndHolderAndKeepsTheMainWindowDisabledUntilCancel) {
  const HolderCase& c = GetParam();
  FillAllFormValues();
  const FormValues before = holders;
  const HWND editor = Open(c.button);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(GetText(editor), c.caption);
  EXPECT_EQ(BoxText(editor), holders.*c.holder);
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_EQ(GetParent(editor), nullptr);
  // GetParent reports an owner only for popup windows, so the owner is asked for separately. With
  // neither, the editor is a top-level window of its own, and disabling the main window is what
  // makes it modal.
  EXPECT_EQ(GetWindow(editor, GW_OWNER), nullptr);
  EXPECT_FALSE(IsWindowEnabled(main.hwnd()));

  // The box must differ from the holder here, or Cancel would have nothing to discard and the
  // comparison below would prove nothing.
  SetText(BoxOf(editor), "typed");
  Click(editor, "取消");
  EXPECT_FALSE(IsWindow(editor));
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
  for (Holder h : kAllFormValues) EXPECT_EQ(holders.*h, before.*h);
}

TEST_P(EveryHolder, OkWritesTheBoxUnchangedIntoItsOwnHolderOnly) {
  const HolderCase& c = GetParam();
  FillAllFormValues();
  const FormValues before = holders;
  // The first text checks that a line break at the end survives. The second checks that OK can
  // empty a holder, which must not bring a template back.
  for (const std::string text : {"一\r\n二\r\n三\r\n", ""}) {
    const HWND editor = Open(c.button);
    SetText(BoxOf(editor), text);
    Click(editor, "确定");
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
    // The snapshot was taken before both rounds, so a stray write in the first round would still
    // show in the second.
    for (Holder h : kAllFormValues) EXPECT_EQ(holders.*h, h == c.holder ? text : before.*h);
  }
}

// For enchantments and banners this means that OK without any typing stores the template, sample
// line included. The other ten holders stay empty.
TEST_P(EveryHolder, AnEmptyHolderShowsTheFormsInitialTextWhichOkWrites) {
  const HolderCase& c = GetParam();
  FillAllFormValues();
  holders.*c.holder = "";
  const HWND editor = Open(c.button);
  EXPECT_EQ(BoxText(editor), c.initialText);
  Click(editor, "确定");
  EXPECT_EQ(holders.*c.holder, c.initialText);
}

INSTANTIATE_TEST_SUITE_P(EditorButtons, EveryHolder, ::testing::ValuesIn(kHolderCases));

// Unlike the fixture tests, this one goes through the main window's own buttons and holders, so it
// covers the wiring between a button and its editor.
TEST(MainWindowEditButtons, EachOpensTheEditorOfItsHolderAndOkWritesIt) {
  QuitMessageDrain drain;
  MainWindow mainWindow;
  for (const HolderCase& c : kHolderCases) {
    // A holder with text keeps the templates out of the box, so the same comparison fits each row.
    mainWindow.holders().*c.holder = "旧的";
    SendMessageW(mainWindow.Control(c.button), BM_CLICK, 0, 0);
    const HWND editor = FindWindowW(L"QuilloryEditor", nullptr);
    ASSERT_NE(editor, nullptr) << c.button;
    EXPECT_EQ(GetText(editor), c.caption);
    EXPECT_EQ(BoxText(editor), "旧的");
    EXPECT_FALSE(IsWindowEnabled(mainWindow.hwnd()));
    SetText(BoxOf(editor), "新的\r\n");
    Click(editor, "确定");
    EXPECT_EQ(mainWindow.holders().*c.holder, "新的\r\n") << c.button;
    EXPECT_TRUE(IsWindowEnabled(mainWindow.hwnd()));
  }
}

// Neither the editor's window nor one of its controls can be made: the user is told, the main
// window stays usable and no editor is left behind.
TEST_F(EditorTest, AnEditorThatCannotBeMadeSaysSoAndLeavesTheMainWindowEnabled) {
  // Refusing the editor's class fails at the first window; refusing Button fails later, when the
  // window exists already and has to be removed again. The driver must be in place before Open,
  // which does not return until the message box is dismissed.
  const auto expectNotOpened = [this](const wchar_t* refusedClass, std::string_view button) {
    RefusedWindows refused(refusedClass);
    MessageBoxSeen seen;
    ModalDriver driver([&] { return DismissMessageBox(seen); });
    EXPECT_EQ(Open(button), nullptr) << button;
    EXPECT_TRUE(IsWindowEnabled(main.hwnd())) << button;
    EXPECT_EQ(seen.owner, main.hwnd()) << button;
    EXPECT_EQ(seen.title, "提示") << button;
    EXPECT_EQ(seen.text, kNotOpenedText) << button;
  };
  for (const HolderCase& c : kHolderCases) {
    expectNotOpened(L"QuilloryEditor", c.button);
    expectNotOpened(L"Button", c.button);
  }
  // Only the lore editor is tried without the rich edit class, since its box is the one that needs
  // it.
  expectNotOpened(MSFTEDIT_CLASS, "按钮物品lore");
}

TEST_F(EditorTest, AnUnknownButtonOpensNothing) {
  EXPECT_EQ(Open("按钮生成物品"), nullptr);
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
}

TEST_F(EditorTest, TheLoreBoxKeepsEveryTextAsPlainTextThroughOpenAndOk) {
  // Long, with lines of varying length, so that the box's stream pieces end inside a CR LF too.
  std::string longLore;
  for (int i = 0; i < 3000; ++i) longLore += "&7第" + std::to_string(i) + "行 ♥ it's\r\n";
  // The first text is RTF source, which a box that read it as RTF would turn into a bold 粗. The
  // emoji takes four bytes in UTF-8 but two units in the box.
  for (const std::string text : {std::string("{\\rtf1 \\b 粗\\b0}"), std::string("&4♥ 第一行\r\n😀 it's\r\n"),
                                 std::string("\r\n"), longLore}) {
    holders.编辑框lore = text;
    const HWND editor = Open("按钮物品lore");
    EXPECT_EQ(BoxText(editor), text);
    Click(editor, "确定");
    EXPECT_EQ(holders.编辑框lore, text);
  }
}

// Only a holder of length zero gets the template: blanks and line breaks count as text and are not
// trimmed.
TEST_F(EditorTest, AHolderOfBlanksOrALineBreakReplacesTheTemplate) {
  for (const std::string text : {"\r\n", "  "}) {
    holders.编辑框附魔 = text;
    const HWND editor = Open("按钮附魔");
    EXPECT_EQ(BoxText(editor), text);
    Click(editor, "取消");
  }
}

// One button of each editor.
class EveryEditor : public EditorTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(EveryEditor, RefusesACloseRequestWithAMessageBoxItOwns) {
  const HWND editor = Open(GetParam());
  SetText(BoxOf(editor), "typed");
  MessageBoxSeen seen;
  {
    // SendMessageW stays inside the message box's own loop until the driver dismisses it, so the
    // driver has to exist first.
    ModalDriver driver([&] { return DismissMessageBox(seen); });
    SendMessageW(editor, WM_CLOSE, 0, 0);
  }
  EXPECT_EQ(seen.owner, editor);
  EXPECT_EQ(seen.title, "提示");
  EXPECT_EQ(seen.text, "请点击确定或取消！关闭窗口");
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_EQ(seen.icons, 0);
  EXPECT_TRUE(IsWindow(editor));
  EXPECT_EQ(BoxText(editor), "typed");
  EXPECT_FALSE(IsWindowEnabled(main.hwnd()));
}

TEST_P(EveryEditor, ButtonCaptionsFitTheirButtons) { ExpectOneLineCaptionsFit(Open(GetParam())); }

INSTANTIATE_TEST_SUITE_P(EditorButtons, EveryEditor,
                         ::testing::Values("按钮打开需求", "按钮被拒绝命令", "按钮物品lore", "按钮附魔", "按钮旗帜数据值"));

// Each editor's frame at 50,50, and the red bold 楷体 warning where the editor has one.
TEST_F(EditorTest, OpensAtItsPlaceAndSizeWithTheWarningWhereItHasOne) {
  struct Frame {
    std::string_view button;
    int width, height;
    // An all-zero rectangle counts as empty, which is how the rows without a warning are told
    // apart below.
    RECT warning;  // client pixels; empty when the editor has no warning
  };
  const Frame frames[] = {
      {"按钮打开需求", 380, 295, {256, 72, 368, 208}},
      {"按钮被拒绝命令", 399, 300, {}},
      {"按钮物品lore", 378, 457, {}},
      {"按钮附魔", 401, 370, {264, 104, 376, 240}},
      {"按钮旗帜数据值", 401, 370, {265, 105, 377, 241}},
  };
  // A memory device context is enough to ask the editor for the label's colour, so nothing has to
  // be painted.
  const HDC dc = CreateCompatibleDC(nullptr);
  for (const Frame& f : frames) {
    const HWND editor = Open(f.button);
    RECT outer;
    GetWindowRect(editor, &outer);
    const RECT expectedOuter{50, 50, 50 + f.width, 50 + f.height};
    EXPECT_TRUE(EqualRect(&outer, &expectedOuter)) << f.button << ": " << outer.right - outer.left << "x" << outer.bottom - outer.top;

    const HWND label = ChildWithText(editor, "不确定\r\n的话请\r\n不要点\r\n击确定");
    EXPECT_EQ(label != nullptr, !IsRectEmpty(&f.warning)) << f.button;
    if (label) {
      RECT place;
      GetWindowRect(label, &place);
      // The two points are the rectangle's corners, converted together from screen to client
      // coordinates.
      MapWindowPoints(nullptr, editor, reinterpret_cast<POINT*>(&place), 2);
      EXPECT_TRUE(EqualRect(&place, &f.warning)) << f.button << ": " << place.left << "," << place.top;
      // Black is set first, so that a red left over from an earlier editor cannot pass for this
      // one's answer.
      SetTextColor(dc, RGB(0, 0, 0));
      SendMessageW(editor, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
      EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0)) << f.button;
      LOGFONTW font{};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof font, &font);
      EXPECT_EQ(Narrow(font.lfFaceName), "楷体") << f.button;
      // A font height may be negative, for character height, or positive, for cell height. Only
      // its size is compared.
      EXPECT_EQ(std::abs(font.lfHeight), 35) << f.button;
      EXPECT_EQ(font.lfWeight, FW_BOLD) << f.button;
    }
    Click(editor, "取消");
  }
  DeleteDC(dc);
}

// Token buttons: each puts its token byte for byte at the saved caret.
struct TokenCase {
  std::string_view button;
  std::string_view buttonText;
  std::string_view token;
};

// The blank behind tokens such as [player] belongs to the token and counts in the caret positions;
// [close] and the delay have none.
const TokenCase kTokenCases[] = {
    {"按钮打开需求", "添加需求变量", "%  % >=< 100"},
    {"按钮打开需求", "添加需求权限", "BukkitPlayer.hasPermission(\"permission\")"},
    {"按钮被拒绝命令", "添加控制台命令", "[console] "},
    {"按钮被拒绝命令", "添加玩家命令", "[player] "},
    {"按钮被拒绝命令", "添加发送信息", "[message] "},
    {"按钮被拒绝命令", "添加打开菜单命令", "[openguimenu] Name"},
    {"按钮被拒绝命令", "添加转服命令", "[connect] lobby"},
    {"按钮被拒绝命令", "添加关闭命令", "[close]"},
    {"按钮被拒绝命令", "添加添加延迟", "<delay=100>"},
};

class EveryToken : public EditorTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(EveryToken, FillsAnEmptyBoxWithTheCaretBehindIt) {
  const TokenCase& c = GetParam();
  // Both carets outlive an editor, so a position left by an earlier test would otherwise carry
  // over.
  RequirementCaret = CommandCaret = 0;
  const HWND editor = Open(c.button);
  Click(editor, c.buttonText);
  EXPECT_EQ(BoxText(editor), c.token);
  // The tokens are plain ASCII, so their byte count equals the box's count of UTF-16 units.
  EXPECT_EQ(SelectionStart(BoxOf(editor)), c.token.size());
  EXPECT_EQ(GetFocus(), BoxOf(editor));
}

INSTANTIATE_TEST_SUITE_P(TokenButtons, EveryToken, ::testing::ValuesIn(kTokenCases));

// The user leaves the caret (or a selection) in the box and clicks a token button.
struct CaretCase {
  std::string_view name;
  std::string_view box;
  DWORD selectionStart, selectionEnd;  // UTF-16, as the box counts
  std::string_view expected;
  std::int32_t savedCaret;  // UTF-8 bytes
  DWORD caretAfter;         // UTF-16
};

// The token [player] with its blank is 9 long, so the caret ends 9 units behind its old place.
// Behind 需 the box counts 1 unit and the saved caret 3 bytes, which gives 10 afterwards. Behind
// the emoji it is 2 units and 4 bytes, which gives 11.
const CaretCase kCaretCases[] = {
    {"AtTheStart", "say hi", 0, 0, "[player] say hi", 0, 9},
    {"InTheMiddle", "say hi", 3, 3, "say[player]  hi", 3, 12},
    {"AtTheEnd", "say hi", 6, 6, "say hi[player] ", 6, 15},
    {"BeforeASelectionItKeeps", "say hi", 4, 6, "say [player] hi", 4, 13},
    {"BetweenChineseCharacters", "需求", 1, 1, "需[player] 求", 3, 10},
    {"BehindACharacterOfTwoUnits", "😀x", 2, 2, "😀[player] x", 4, 11},
    {"OnTheSecondLine", "一\r\n二", 3, 3, "一\r\n[player] 二", 5, 12},
};

class CaretPlaces : public EditorTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(CaretPlaces, TheTokenGoesWhereTheBoxLostTheFocus) {
  const CaretCase& c = GetParam();
  holders.编辑框左击指令 = std::string(c.box);
  const HWND editor = Open("按钮物品左击指令");
  const HWND box = BoxOf(editor);
  // The box must hold the focus before the click, since losing it is what saves the caret.
  SetFocus(box);
  SendMessageW(box, EM_SETSEL, c.selectionStart, c.selectionEnd);
  Click(editor, "添加玩家命令");
  // Inserting does not move the saved caret: it still marks where the token went in, while the
  // box's own caret stands behind the token.
  EXPECT_EQ(CommandCaret, c.savedCaret);
  EXPECT_EQ(BoxText(editor), c.expected);
  EXPECT_EQ(SelectionStart(box), c.caretAfter);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Carets, CaretPlaces, ::testing::ValuesIn(kCaretCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, TokensClickedOneAfterAnotherStandSideBySide) {
  CommandCaret = 0;
  HWND editor = Open("按钮被拒绝命令");
  Click(editor, "添加关闭命令");
  // The first click gave the focus back with the caret at 7, behind [close]. This click takes it
  // away again, which saves 7, and the 11 characters of the delay end at 18.
  Click(editor, "添加添加延迟");
  EXPECT_EQ(BoxText(editor), "[close]<delay=100>");
  EXPECT_EQ(SelectionStart(BoxOf(editor)), 18u);
  Click(editor, "取消");

  RequirementCaret = 0;
  editor = Open("按钮物品可视需求");
  Click(editor, "添加需求变量");
  Click(editor, "添加需求权限");
  EXPECT_EQ(BoxText(editor), "%  % >=< 100BukkitPlayer.hasPermission(\"permission\")");
  EXPECT_EQ(SelectionStart(BoxOf(editor)), 52u);
}

TEST_F(EditorTest, WithoutAFocusLossTheTokenGoesToTheCaretOfAnEarlierOpening) {
  holders.编辑框左击需求 = "需求abc";
  HWND editor = Open("按钮物品左击需求");
  SetFocus(BoxOf(editor));
  SendMessageW(BoxOf(editor), EM_SETSEL, 1, 1);
  // Moving the focus by hand saves the caret without inserting anything: one unit into the text,
  // behind 需, is byte 3.
  SetFocus(ChildWithText(editor, "确定"));
  Click(editor, "取消");
  ASSERT_EQ(RequirementCaret, 3);

  // Another holder of the same editor: the saved caret still counts, in bytes of the new text.
  holders.编辑框右击需求 = "abcdef";
  editor = Open("按钮物品右击需求");
  Click(editor, "添加需求变量");
  EXPECT_EQ(BoxText(editor), "abc%  % >=< 100def");
  Click(editor, "取消");

  // A caret beyond the text appends; one inside a character does not split it.
  for (const auto& [caret, expected] : {std::pair{100, "abcd%  % >=< 100"}, std::pair{4, "需%  % >=< 100求"}}) {
    // In 需求 the second character takes bytes 3 to 5, so a caret of 4 falls inside it and the token
    // goes in front, at 3. In abcd a caret of 100 lies past the end and the token is appended.
    RequirementCaret = caret;
    holders.编辑框打开需求 = caret == 100 ? "abcd" : "需求";
    editor = Open("按钮打开需求");
    Click(editor, "添加需求变量");
    EXPECT_EQ(BoxText(editor), expected) << "caret " << caret;
    // The adjustment applies to the insertion alone; the saved value is not corrected.
    EXPECT_EQ(RequirementCaret, caret);
    Click(editor, "取消");
  }
}

// The enchantment and banner editors append their template entry at the end of the box.
struct AppendCase {
  std::string_view button;
  Holder holder;
  std::string_view buttonText;
  std::string_view entry;
  std::string_view templateText;
};

const AppendCase kAppendCases[] = {
    {"按钮附魔", &FormValues::编辑框附魔, "添加附魔", "名称;等级", kEnchantmentTemplate},
    {"按钮旗帜数据值", &FormValues::编辑框旗帜, "添加旗帜", "颜色;种类", kBannerTemplate},
};

class Appends : public EditorTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(Appends, ContinueTheLastLineWhateverTheCaretAndLeaveTheHolderOnCancel) {
  const AppendCase& c = GetParam();
  const HWND editor = Open(c.button);
  SetFocus(BoxOf(editor));
  // With the first three characters selected, an insertion at the caret or over the selection
  // would damage the template's start and fail the comparison.
  SendMessageW(BoxOf(editor), EM_SETSEL, 0, 3);
  Click(editor, c.buttonText);
  // The second click shows that no line break is added between entries: the last line grows to
  // SILK_TOUCH;1名称;等级名称;等级.
  Click(editor, c.buttonText);
  const std::string entry(c.entry);
  EXPECT_EQ(BoxText(editor), std::string(c.templateText) + entry + entry);
  Click(editor, "取消");
  EXPECT_EQ(holders.*c.holder, "");
}

// Here the text already ends in CR LF, so the entry lands on a line of its own. The filled holder
// also keeps the template out.
TEST_P(Appends, MakeANewLastLineAfterALineBreak) {
  const AppendCase& c = GetParam();
  holders.*c.holder = "SHARPNESS;5\r\n";
  const HWND editor = Open(c.button);
  Click(editor, c.buttonText);
  Click(editor, "确定");
  EXPECT_EQ(holders.*c.holder, "SHARPNESS;5\r\n" + std::string(c.entry));
}

INSTANTIATE_TEST_SUITE_P(AppendButtons, Appends, ::testing::ValuesIn(kAppendCases));

TEST_F(EditorTest, ReferenceButtonsOpenTheirPagesInOrder) {
  struct Case {
    std::string_view button, buttonText;
    std::vector<std::string_view> pages;
  };
  const Case cases[] = {
      {"按钮附魔", "附魔WIKI", {kEnchantmentPage}},
      {"按钮旗帜数据值", "旗帜WIKI", {kDyeColourPage, kBannerPatternPage}},
  };
  std::vector<std::string> opened;
  const auto shell = ShellOpen;
  // Recording the targets keeps the test from opening a browser. The opener is shared by the whole
  // program, so the real one is put back at the end.
  ShellOpen = [&](std::string_view target) { opened.emplace_back(target); };
  for (const Case& c : cases) {
    opened.clear();
    const HWND editor = Open(c.button);
    Click(editor, c.buttonText);
    EXPECT_EQ(opened, std::vector<std::string>(c.pages.begin(), c.pages.end())) << c.buttonText;
    EXPECT_TRUE(IsWindow(editor));
    Click(editor, "取消");
  }
  ShellOpen = shell;
}

// The lore editor's Ctrl+A: a system-wide hotkey, held only while the editor is the active window.
bool SomeoneHoldsCtrlA(HWND probe) {
  // Windows grants a key combination to one holder at a time, so a refused registration means that
  // it is taken. A granted one is released at once, or the probe itself would hold the key.
  if (!RegisterHotKey(probe, 1, MOD_CONTROL, 'A')) return true;
  UnregisterHotKey(probe, 1);
  return false;
}

// A hotkey arrives as a posted message, so it has no effect until the queue is emptied. Key
// presses are dispatched without translation and therefore type no characters.
void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void PressCtrlA() {
  INPUT keys[4] = {};
  for (INPUT& key : keys) key.type = INPUT_KEYBOARD;
  // The order is Ctrl down, A down, A up, Ctrl up. Entries 0 and 1 keep zero flags, which means a
  // press.
  keys[0].ki.wVk = keys[3].ki.wVk = VK_CONTROL;
  keys[1].ki.wVk = keys[2].ki.wVk = 'A';
  keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, keys, sizeof(INPUT));
  PumpMessages();
}

// Every kind of line end that a pasted text may have makes one lore line; CR CR LF is a CR LF that
// was converted once more.
TEST_F(EditorTest, TheLoreBoxPastesEachKindOfLineEndAsOneLine) {
  const std::pair<std::string_view, std::string> lineEnds[] = {
      {"CR", "\r"}, {"LF", "\n"}, {"CR LF", "\r\n"}, {"CR CR LF", "\r\r\n"}};
  for (const auto& [name, lineEnd] : lineEnds) {
    holders.编辑框lore = "";
    const HWND editor = Open("按钮物品lore");
    // For CR CR LF the paste holds two CRs before each LF, and the expected text has no empty line
    // between a and b.
    CopyToClipboard(editor, "a" + lineEnd + "b" + lineEnd + "c");
    SendMessageW(BoxOf(editor), WM_PASTE, 0, 0);
    Click(editor, "确定");
    EXPECT_EQ(holders.编辑框lore, "a\r\nb\r\nc") << name;
  }
}

// Replacing the selection by nothing empties the box only when the selection was the whole text.
bool WholeTextSelected(HWND box) {
  // This check consumes the selected text, so the box has to be filled again before the next one.
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
  return GetWindowTextLengthW(box) == 0;
}

TEST_F(EditorTest, CtrlASelectsTheWholeLoreInputInEveryLoreEditorOfARun) {
  ResetHotkeyRegistry();  // as at the start of a run
  // The second round shows that the hotkey is registered anew for an editor opened after the first
  // one closed.
  for (int opening = 1; opening <= 2; ++opening) {
    const HWND editor = Open("按钮物品lore");
    const HWND box = BoxOf(editor);
    EXPECT_EQ(HotkeyTable().back().window, editor);
    EXPECT_EQ(HotkeyTable().back().id, 3136);
    // With the focus on a button, the rich edit's own handling of Ctrl+A cannot make the
    // selection, so only the hotkey can pass this test.
    SetFocus(ChildWithText(editor, "确定"));

    SetText(box, "&4第一行\r\n第二行");
    SendMessageW(box, EM_SETSEL, 2, 2);
    // Sending the message directly tests the handler alone; the key press further down also needs
    // the system registration to be in force.
    SendMessageW(editor, WM_HOTKEY, 3136, MAKELPARAM(MOD_CONTROL, 'A'));
    EXPECT_TRUE(WholeTextSelected(box)) << "opening " << opening;

    SetText(box, "&4第一行\r\n第二行");
    SendMessageW(box, EM_SETSEL, 2, 2);
    PressCtrlA();
    EXPECT_TRUE(WholeTextSelected(box)) << "opening " << opening << ", a real key press";
    Click(editor, "取消");
  }
}

TEST_F(EditorTest, TheLoreEditorGivesCtrlABackWhenItIsInactiveOrClosed) {
  StandInMainWindow other;
  ShowWindow(other.hwnd(), SW_SHOW);
  const HWND editor = Open("按钮物品lore");
  // The hotkey is tied to activation, so the probes below mean something only if the editor became
  // the active window.
  ASSERT_EQ(GetActiveWindow(), editor);
  EXPECT_TRUE(SomeoneHoldsCtrlA(other.hwnd()));

  SetActiveWindow(other.hwnd());
  EXPECT_FALSE(SomeoneHoldsCtrlA(other.hwnd()));
  SetText(BoxOf(editor), "lore");
  PressCtrlA();  // Ctrl+A belongs to the active window again
  // Nothing was selected, so the replacement removes nothing and the text lore stays in the box.
  EXPECT_FALSE(WholeTextSelected(BoxOf(editor)));

  SetActiveWindow(editor);
  EXPECT_TRUE(SomeoneHoldsCtrlA(other.hwnd()));

  Click(editor, "取消");
  EXPECT_FALSE(SomeoneHoldsCtrlA(other.hwnd()));
}

}  // namespace
}  // namespace quillory
