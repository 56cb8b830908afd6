#pragma once
// Drives a window that runs its own modal loop (a message box, the paste dialog): a thread timer
// fires inside that loop and runs the test's step until the step says it is done.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win_text.h"

namespace quillory {

// The quit message that the main window posts when it goes must not end a later modal loop.
struct QuitMessageDrain {
  ~QuitMessageDrain() {
    MSG message;
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
};

class ModalDriver {
 public:
  // step gives true once it has done its work; it is tried every few milliseconds until then.
  explicit ModalDriver(std::function<bool()> step) {
    Step() = std::move(step);
    timer_ = SetTimer(nullptr, 0, 10, &Tick);
  }
  ~ModalDriver() {
    KillTimer(nullptr, timer_);
    Step() = nullptr;
  }
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

 private:
  static std::function<bool()>& Step() {
    static std::function<bool()> step;
    return step;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (Step() && Step()()) Step() = nullptr;
  }
  UINT_PTR timer_;
};

// What every window says when it cannot be made.
inline constexpr std::string_view kNotOpenedText = "窗口无法打开，请关闭一些窗口后再试。";

// What a message box showed, read from its window before it is dismissed.
struct MessageBoxSeen {
  HWND owner = nullptr;
  std::string title;
  std::string text;  // the texts of its labels, joined
  int buttons = 0;
  int icons = 0;
};

inline bool IsOfClass(HWND window, const wchar_t* className) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return lstrcmpiW(name, className) == 0;
}

// Finds a message box of that thread, records it and presses its OK button.
inline bool DismissMessageBox(MessageBoxSeen& seen, DWORD thread = GetCurrentThreadId()) {
  HWND box = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM found) -> BOOL {
        if (!IsOfClass(window, L"#32770") || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&box));
  if (!box) return false;
  seen.owner = GetWindow(box, GW_OWNER);
  seen.title = GetText(box);
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    if (IsOfClass(child, L"Button")) ++seen.buttons;
    if (!IsOfClass(child, L"Static")) continue;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      if (SendMessageW(child, STM_GETICON, 0, 0)) ++seen.icons;
    } else {
      seen.text += GetText(child);
    }
  }
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return true;
}

}  // namespace quillory
