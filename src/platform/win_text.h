#pragma once
// The one place where UTF-8 texts meet the UTF-16 of the Win32 calls.

#include <windows.h>

#include <string>
#include <string_view>

namespace quillory {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

std::string GetText(HWND window);
void SetText(HWND window, std::string_view utf8);

// A rich-edit box's plain text with CR LF between lines (the box itself keeps a lone CR).
std::string GetRichEditText(HWND richEdit);
// Always plain text: a text that happens to begin like RTF ("{\rtf") must not be read as RTF.
void SetRichEditText(HWND richEdit, std::string_view utf8);

}  // namespace quillory
