#pragma once
// Whether a window's one-line button captions fit their buttons: a caption as wide as its button
// is cut at both edges by the button's own margins.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "modal_driver.h"
#include "platform/win_text.h"

namespace quillory {

inline void ExpectOneLineCaptionsFit(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsOfClass(child, L"Button") || (GetWindowLongW(child, GWL_STYLE) & BS_MULTILINE)) continue;
    const std::wstring caption = Widen(GetText(child));
    const HDC dc = GetDC(child);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(child, dc);
    RECT button{};
    GetClientRect(child, &button);
    const int margin = MulDiv(3, static_cast<int>(GetDpiForWindow(child)), 96);  // the theme's, about
    EXPECT_LE(extent.cx, button.right - 2 * margin) << "caption " << GetText(child);
  }
}

}  // namespace quillory
