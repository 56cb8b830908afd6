#include "platform/system_library.h"

namespace quillory {

bool LoadRichEditLibrary() {
  static const HMODULE library = LoadLibraryExW(L"Msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return library != nullptr;
}

bool LoadRichEditOrSaySo(HWND owner) {
  if (LoadRichEditLibrary()) return true;
  MessageBoxW(owner, L"无法载入系统组件 Msftedit.dll，此窗口无法打开。", L"提示", MB_OK | MB_ICONWARNING);
  return false;
}

}  // namespace quillory
