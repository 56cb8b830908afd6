#include "platform/win_text.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace quillory {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // The first call only counts: the three bytes of 楷 give one UTF-16 unit. Because the size is
  // passed explicitly, no terminator is counted. Empty input has left already, as the API rejects
  // length 0.
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  std::string narrow(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  return narrow;
}

std::string GetText(HWND window) {
  // One extra unit for the terminator; the reported length may exceed the real one, hence the
  // resize afterwards.
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()))));
  return Narrow(wide);
}

void SetText(HWND window, std::string_view utf8) { SetWindowTextW(window, Widen(utf8).c_str()); }

std::string GetRichEditText(HWND richEdit) {
  GETTEXTLENGTHEX lengthOf{GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS, 1200};
  const auto length = SendMessageW(richEdit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthOf), 0);
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  // This size is in bytes, while the length above is in characters: 5 characters need 12 bytes
  // with the terminator. Both calls must ask for CR LF, or the buffer would be short by one unit
  // per line break.
  GETTEXTEX textOf{static_cast<DWORD>(wide.size() * sizeof(wchar_t)), GT_USECRLF, 1200, nullptr, nullptr};
  wide.resize(static_cast<std::size_t>(
      SendMessageW(richEdit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&textOf), reinterpret_cast<LPARAM>(wide.data()))));
  return Narrow(wide);
}

void SetRichEditText(HWND richEdit, std::string_view utf8) {
  // Lines end in a lone CR, as the box keeps them: Wine's box reads a stream in pieces and makes
  // two line breaks of a CR LF that a piece boundary cuts in two.
  const std::wstring wide = Widen(utf8);
  std::wstring text;
  text.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i)
    if (wide[i] != L'\n' || i == 0 || wide[i - 1] != L'\r') text += wide[i];
  struct Source {
    std::wstring text;
    std::size_t offset = 0;
  } source{std::move(text)};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = [](DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* written) -> DWORD {
    auto& from = *reinterpret_cast<Source*>(cookie);
    const std::size_t bytes = std::min(static_cast<std::size_t>(size) & ~std::size_t{1},
                                       (from.text.size() - from.offset) * sizeof(wchar_t));
    std::memcpy(buffer, from.text.data() + from.offset, bytes);
    from.offset += bytes / sizeof(wchar_t);
    *written = static_cast<LONG>(bytes);
    return 0;
  };
  SendMessageW(richEdit, EM_STREAMIN, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&stream));
}

}  // namespace quillory
