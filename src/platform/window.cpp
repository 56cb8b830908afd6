#include "platform/window.h"

#include "platform/controls.h"
#include "platform/win_text.h"

namespace quillory {

Window::~Window() { Destroy(); }

void Window::Destroy() {
  if (!hwnd_) return;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
  hwnd_ = nullptr;
}

bool Window::Create(const wchar_t* className, const WindowFrame& frame, HWND parent, HICON icon) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExW(instance, className, &windowClass)) {
    windowClass.lpfnWndProc = &Window::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    if (!RegisterClassExW(&windowClass)) return false;
  }
  const UINT dpi = GetDpiForSystem();
  return CreateWindowCall(0, className, Widen(frame.caption).c_str(), frame.style, ScaleToDpi(frame.x, dpi),
                          ScaleToDpi(frame.y, dpi), ScaleToDpi(frame.width, dpi), ScaleToDpi(frame.height, dpi),
                          parent, nullptr, instance, this) != nullptr;
}

Window* Window::FromHandle(HWND window) {
  // Foreign windows may keep anything in their user data. The class's procedure is compared
  // because the window's own may be replaced, as hotkey routing does.
  if (GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&Window::Procedure)) return nullptr;
  return reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The handler still sees a valid hwnd_; self is not touched after OnDestroyed.
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->OnDestroyed();
    return result;
  }
  return self->HandleMessage(message, wParam, lParam);
}

void ReportWindowNotOpened(HWND owner) {
  MessageBoxW(owner, L"窗口无法打开，请关闭一些窗口后再试。", L"提示", MB_OK | MB_ICONERROR);
}

}  // namespace quillory
