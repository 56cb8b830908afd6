#include "reader/paste_dialog.h"

#include <array>
#include <utility>

#include "platform/controls.h"
#include "platform/win_text.h"
#include "platform/window.h"

namespace quillory {
namespace {

// Ids from 100 up stay clear of IDOK and IDCANCEL, which dialog navigation sends on Enter and Esc.
constexpr int kFirstControlId = 100;

constexpr std::array kControls = {
    ControlRow{"编辑框1", ControlKind::RichEdit, 32, 8, 248, 232},
    ControlRow{"按钮确定", ControlKind::Button, 24, 264, 104, 48, "确定"},
    ControlRow{"按钮取消", ControlKind::Button, 176, 264, 104, 48, "取消"},
};
enum ControlIndex { kBox, kOk, kCancel };

class PasteDialog : public Window {
 public:
  explicit PasteDialog(HWND owner) {
    Create(L"QuilloryPasteDialog", {"", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 50, 50, 380, 349}, owner);
  }

  bool finished() const { return finished_; }
  std::optional<std::string> TakeResult() { return std::move(result_); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CREATE:
        for (std::size_t i = 0; i < kControls.size(); ++i)
          CreateControl(hwnd(), kControls[i], kFirstControlId + static_cast<int>(i));
        break;
      case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
          if (LOWORD(wParam) == kFirstControlId + kOk) {
            result_ = GetRichEditText(GetDlgItem(hwnd(), kFirstControlId + kBox));
            finished_ = true;
          }
          if (LOWORD(wParam) == kFirstControlId + kCancel) finished_ = true;
        }
        return 0;
      case WM_CLOSE: finished_ = true; return 0;  // like Cancel; the window goes after the loop
      default: break;
    }
    return Window::HandleMessage(message, wParam, lParam);
  }

 private:
  bool finished_ = false;
  std::optional<std::string> result_;
};

}  // namespace

std::optional<std::string> ShowPasteDialog(HWND parent) {
  PasteDialog dialog(parent);
  ShowWindow(dialog.hwnd(), SW_SHOW);
  SetFocus(GetDlgItem(dialog.hwnd(), kFirstControlId + kBox));  // ready for Ctrl+V
  EnableWindow(parent, FALSE);
  MSG message;
  while (!dialog.finished()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: leave the quit message for the main loop.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (IsDialogMessageW(dialog.hwnd(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Enabled before the dialog goes, so that the owner becomes the active window again.
  EnableWindow(parent, TRUE);
  return dialog.TakeResult();
}

}  // namespace quillory
