#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "main_window/main_window.h"
#include "modal_driver.h"
#include "platform/hotkey_registry.h"
#include "platform/win_text.h"
#include "platform/window.h"
#include "refused_windows.h"
#include "state/program_state.h"

namespace quillory {
namespace {

BOOL WINAPI GrantHotkey(HWND, int, UINT, UINT) { return TRUE; }

TEST(Globals, FreeGlobalsReleasesTheGeneratedTextAndTheHotkeyTable) {
  InitGlobals();
  EXPECT_FALSE(GeneratedText.has_value());
  EXPECT_TRUE(HotkeyTable().empty());
  GeneratedText = std::string(100000, 'x');
  // Only the entry counts here: a registration that the system grants, for no window.
  HotkeySystem.registerHotKey = &GrantHotkey;
  const bool registered = RegisterWindowHotkey(nullptr, MOD_CONTROL, 'A', nullptr, 3136);
  HotkeySystem = {};  // the real calls again, even when the registration failed
  ASSERT_TRUE(registered);
  ASSERT_EQ(HotkeyTable().size(), 1u);
  FreeGlobals();
  EXPECT_FALSE(GeneratedText.has_value());
  EXPECT_TRUE(HotkeyTable().empty());
  EXPECT_EQ(HotkeyTable().capacity(), 0u);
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
    // A key release carries a repeat count of 1 plus the two top bits, for "was down before" and
    // "is going up".
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
  };
  // Posted messages are taken in the order they were queued, so both Enter keys are handled before
  // WM_CLOSE ends the loop.
  postKey(other.edit(), VK_RETURN);
  postKey(main.Control("编辑框标题"), VK_RETURN);
  PostMessageW(main.hwnd(), WM_CLOSE, 0, 0);
  RunMessageLoop(main.hwnd());
  EXPECT_TRUE(other.sawOk()) << "Enter in another top-level window goes through dialog navigation";
  ASSERT_TRUE(GeneratedText.has_value()) << "Enter in a header field reaches the field's own handler";
  EXPECT_TRUE(GeneratedText->starts_with("menu_title: '菜单'\r\n")) << *GeneratedText;
  EXPECT_FALSE(IsWindow(main.hwnd()));
}

// What a run of ProgramEntry showed, as one line for the test's parent to match.
void ReportRun(const MessageBoxSeen& seen) {
  MSG quit;
  const bool quitLeft = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  std::fprintf(stderr, "title=%s text=%s window=%s quit=%s\n", seen.title.c_str(), seen.text.c_str(),
               FindWindowW(L"QuilloryMainWindow", nullptr) ? "left" : "none", quitLeft ? "left" : "none");
  std::fflush(stderr);
}

// ProgramEntry changes its process for good (where libraries load from, a handler at exit), so
// each run has a child process of its own: a death test's.
TEST(ProgramDeathTest, EndsWithExitCodeOneAfterAMessageBoxWhenTheMainWindowCannotBeMade) {
  for (const wchar_t* className : {L"QuilloryMainWindow", L"Edit"}) {
    EXPECT_EXIT(
        {
          RefusedWindows refused(className);
          MessageBoxSeen seen;
          ModalDriver driver([&] { return DismissMessageBox(seen); });
          const int code = ProgramEntry();
          ReportRun(seen);
          std::exit(code);
        },
        ::testing::ExitedWithCode(1),
        // No window is left, nor a quit message from the half-made one.
        "title=提示 text=" + std::string(kNotOpenedText) + " window=none quit=none");
  }
}

// Quillory.exe as the build tree lays it out beside this test program.
std::wstring ProgramPath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  // Keeps the last backslash: in C:\b\t.exe it is at index 4, so five characters remain, C:\b\.
  path.resize(path.rfind(L'\\') + 1);
  return path + L"..\\..\\src\\app\\Quillory.exe";
}

struct ProgramWindowSearch {
  DWORD process;
  HWND window = nullptr;
};

TEST(Program, ShowsTheMainWindowAndEndsWithExitCodeZeroWhenItIsClosed) {
  // The quotes keep a path with blanks together, and CreateProcessW needs a writable buffer for
  // the command line.
  std::wstring command = L"\"" + ProgramPath() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      << Narrow(command);
  // Its message loop waits for input once the main window is up.
  EXPECT_EQ(WaitForInputIdle(process.hProcess, 20000), 0u);
  ProgramWindowSearch search{process.dwProcessId};
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        auto* s = reinterpret_cast<ProgramWindowSearch*>(found);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // TRUE goes on to the next window and FALSE stops, so the search ends at the first visible
        // top-level window of the process.
        if (owner != s->process || !IsWindowVisible(window)) return TRUE;
        s->window = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.window, nullptr);
  EXPECT_EQ(GetText(search.window), "Quillory");
  PostMessageW(search.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
  // Starts at 1 so that a failed query cannot pass for exit code zero.
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace
}  // namespace quillory
