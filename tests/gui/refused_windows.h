#pragma once
// Makes the windows of one class fail to be made while the object lives, as they do when the
// desktop is out of handles.

#include <windows.h>

#include "platform/controls.h"

namespace quillory {

class RefusedWindows {
 public:
  explicit RefusedWindows(const wchar_t* className) {
    Refused() = className;
    CreateWindowCall = &Create;
  }
  ~RefusedWindows() {
    CreateWindowCall = &CreateWindowExW;
    Refused() = nullptr;
  }
  RefusedWindows(const RefusedWindows&) = delete;
  RefusedWindows& operator=(const RefusedWindows&) = delete;

 private:
  static const wchar_t*& Refused() {
    static const wchar_t* className = nullptr;
    return className;
  }
  static HWND WINAPI Create(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter) {
    if (!IS_INTRESOURCE(className) && lstrcmpiW(className, Refused()) == 0) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    return CreateWindowExW(exStyle, className, text, style, x, y, width, height, parent, menu, instance, parameter);
  }
};

}  // namespace quillory
