#pragma once
// Puts text on the clipboard, as a copy in another program does.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win_text.h"

namespace quillory {

inline void CopyToClipboard(HWND owner, const std::string& text) {
  const std::wstring wide = Widen(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

}  // namespace quillory
