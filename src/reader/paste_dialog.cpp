#include "reader/paste_dialog.h"

#include <array>
#include <utility>

#include "platform/control_table.h"
#include "platform/system_library.h"
#include "platform/win_text.h"
#include "platform/window.h"

namespace quillory {
namespace {

constexpr std::string_view kBox = "编辑框1";
constexpr std::string_view kOk = "按钮确定";
constexpr std::string_view kCancel = "按钮取消";

constexpr std::array kRows = {
    ControlRow{kBox, ControlKind::RichEdit, 32, 8, 248, 232, {}, ControlFont::Default, {}, WS_HSCROLL | ES_AUTOHSCROLL},
    ControlRow{kOk, ControlKind::Button, 24, 264, 104, 48, "确定"},
    ControlRow{kCancel, ControlKind::Button, 176, 264, 104, 48, "取消"},
};
constexpr ControlTable kControls{kRows};

class PasteDialog : public Window {
 public:
  // hwnd() is null when the dialog could not be made.
  explicit PasteDialog(HWND owner) {
    Create(L"QuilloryPasteDialog", {"", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 50, 50, 380, 349}, owner);
  }

  HWND Box() const { return kControls.Control(hwnd(), kBox); }

  bool finished() const { return finished_; }
  std::optional<std::string> TakeResult() { return std::move(result_); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CREATE:
        if (!kControls.CreateAll(hwnd())) return -1;
        break;
      case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
          const std::string_view button = kControls.NameOf(reinterpret_cast<HWND>(lParam));
          if (button == kOk) result_ = GetRichEditText(Box());
          if (button == kOk || button == kCancel) finished_ = true;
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
  if (!LoadRichEditOrSaySo(parent)) return std::nullopt;
  PasteDialog dialog(parent);
  if (!dialog.hwnd()) {
    ReportWindowNotOpened(parent);
    return std::nullopt;
  }
  ShowWindow(dialog.hwnd(), SW_SHOW);
  SetFocus(dialog.Box());  // ready for Ctrl+V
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
