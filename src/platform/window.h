#pragma once
// Base of every top-level window: binds the HWND to its object and forwards its messages.

#include <windows.h>

#include <string_view>

namespace quillory {

struct WindowFrame {
  std::string_view caption;
  DWORD style;
  int x, y, width, height;  // outer size, in 96 DPI pixels
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

  // The object behind a window made by Create, or nullptr for any other window.
  static Window* FromHandle(HWND window);

 protected:
  // Registers the class on first use and creates the window; nullptr parent for a top-level one.
  void Create(const wchar_t* className, const WindowFrame& frame, HWND parent = nullptr, HICON icon = nullptr);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Called for WM_NCDESTROY, after which the object no longer has a window.
  virtual void OnDestroyed() {}

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

}  // namespace quillory
