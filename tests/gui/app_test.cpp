#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/program.h"
#include "main_window/main_window.h"
#include "platform/hotkey_registry.h"
#include "platform/win_text.h"
#include "platform/window.h"

namespace quillory {
namespace {

TEST(Globals, FreeGlobalsReleasesTheGeneratedTextAndTheHotkeyTable) {
  InitGlobals();
  EXPECT_FALSE(GeneratedText.has_value());
  GeneratedText = std::string(100000, 'x');
  HotkeyTable.push_back({nullptr, 3136, nullptr});
  FreeGlobals();
  EXPECT_FALSE(GeneratedText.has_value());
  EXPECT_TRUE(HotkeyTable.empty());
  EXPECT_EQ(HotkeyTable.capacity(), 0u);
}

// A top-level window like an editor: it records the IDOK that dialog navigation sends on Enter.
class DialogLikeWindow : public Window {
 public:
  DialogLikeWindow() {
    Create(L"QuilloryLoopTestWindow", {"", WS_OVERLAPPED | WS_CAPTION, 0, 0, 200, 100});
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 20, hwnd(), nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  }
  HWND edit() const { return edit_; }
  bool sawOk() const { return sawOk_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) sawOk_ = true;
    return Window::HandleMessage(message, wParam, lParam);
  }

 private:
  HWND edit_ = nullptr;
  bool sawOk_ = false;
};

TEST(MessageLoop, GivesOtherWindowsDialogKeysLeavesTheMainWindowItsEnterAndEndsWhenItCloses) {
  DialogLikeWindow other;
  MainWindow main;
  ShowWindow(main.hwnd(), SW_SHOW);
  GeneratedText.reset();
  const auto postKey = [](HWND target, WPARAM key) {
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
  };
  postKey(other.edit(), VK_RETURN);
  postKey(main.Control("编辑框标题"), VK_RETURN);
  PostMessageW(main.hwnd(), WM_CLOSE, 0, 0);
  RunMessageLoop(main.hwnd());
  EXPECT_TRUE(other.sawOk()) << "Enter in another top-level window goes through dialog navigation";
  ASSERT_TRUE(GeneratedText.has_value()) << "Enter in a header field reaches the field's own handler";
  EXPECT_TRUE(GeneratedText->starts_with("menu_title: '菜单'\r\n")) << *GeneratedText;
  EXPECT_FALSE(IsWindow(main.hwnd()));
}

}  // namespace
}  // namespace quillory
