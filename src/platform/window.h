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
  // False when the window could not be made (also when its WM_CREATE gave -1); it has no window
  // then, and OnDestroyed may already have run.
  bool Create(const wchar_t* className, const WindowFrame& frame, HWND parent = nullptr, HICON icon = nullptr);
  // Destroys the window without telling the object. A window whose controls call back into it
  // calls this in its own destructor, while all of it still exists; the base does it for the rest.
  void Destroy();
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Called for WM_NCDESTROY, after which the object no longer has a window.
  virtual void OnDestroyed() {}

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

// Tells the user, in a message box over owner, that a window they asked for could not be opened.
void ReportWindowNotOpened(HWND owner);

}  // namespace quillory
