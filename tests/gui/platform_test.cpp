/*
 * Checks the window and control helpers against real Win32 windows: text reads back from a control
 * unchanged, a drop-down list comes filled, and a window object still knows its handle while its
 * controls are destroyed. Each test makes its own PlainWindow and puts a control on it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/controls.h"
#include "platform/win_text.h"
#include "platform/window.h"

namespace quillory {
namespace {

class PlainWindow : public Window {
 public:
  PlainWindow() { Create(L"QuilloryPlatformTest", {"测试", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200}); }
};

constexpr std::array<std::string_view, 3> kItems = {"", "是", "否"};

TEST(WinText, KeepsEveryCharacterThroughAControl) {
  PlainWindow window;
  HWND edit = CreateControl(window.hwnd(), {"编辑框", ControlKind::Edit, 0, 0, 100, 20}, 1);
  // The emoji is four bytes in UTF-8 but two units in UTF-16, so a buffer sized by the wrong count
  // would cut or pad it.
  for (const std::string& text : std::array<std::string, 5>{"", "abc", "菜单标题", "It''s &4♥ 😀", std::string(200000, 'x')}) {
    SetText(edit, text);
    EXPECT_EQ(GetText(edit), text) << "length " << text.size();
  }
  EXPECT_EQ(GetText(window.hwnd()), "测试");
}

TEST(CreateControl, FillsADropDownListAndSelectsItsFirstItem) {
  PlainWindow window;
  HWND list = CreateControl(window.hwnd(), {"组合框", ControlKind::DropDownList, 0, 0, 45, 20, {}, ControlFont::Default, kItems}, 2);
  EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(GetDlgCtrlID(list), 2);
}

// A control that looks up its window while the window goes, as the main window's controls do.
struct HandleWhileGoing {
  const Window* window;
  HWND seen = nullptr;

  static LRESULT CALLBACK Proc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) {
    auto& probe = *reinterpret_cast<HandleWhileGoing*>(self);
    // Windows sends WM_DESTROY to the parent first and then to its children, so a window that
    // cleared its handle at its own WM_DESTROY would give null here.
    if (message == WM_DESTROY) probe.seen = probe.window->hwnd();
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, &Proc, id);
    return DefSubclassProc(control, message, wParam, lParam);
  }
};

TEST(Window, KeepsItsHandleWhileItsControlsGo) {
  HWND handle = nullptr;
  // Declared outside the block because the label's subclass writes to it while the window is being
  // destroyed.
  HandleWhileGoing probe{nullptr};
  {
    PlainWindow window;
    handle = window.hwnd();
    probe.window = &window;
    HWND label = CreateControl(window.hwnd(), {"标签", ControlKind::Label, 0, 0, 50, 20}, 1);
    SetWindowSubclass(label, &HandleWhileGoing::Proc, 1, reinterpret_cast<DWORD_PTR>(&probe));
  }
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(probe.seen, handle);
}

}  // namespace
}  // namespace quillory
