#include "platform/shell.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "platform/win_text.h"

namespace quillory {
namespace {

constexpr std::string_view kItemIdFile = "ID.png";

void OpenThroughShell(std::string_view target) {
  // ShellExecuteW shows no error box of its own, so a missing browser or file ends quietly.
  ShellExecuteW(nullptr, L"open", Widen(target).c_str(), L"", L"", SW_SHOWNORMAL);
}

struct HandleCloser {
  void operator()(HANDLE file) const { CloseHandle(file); }
};

// Writes bytes to a hidden temporary file beside name and moves it over name, so that a write
// that fails leaves an older copy whole; gives whether name now holds bytes.
bool ReplaceWithHiddenFile(const std::wstring& name, std::span<const std::byte> bytes) {
  const std::wstring temporary = name + L".tmp";
  bool written = false;
  {
    // Hidden from the start: the moved file keeps these attributes, and Windows replaces a hidden
    // leftover only if the new attributes say hidden too.
    HANDLE raw = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return false;
    std::unique_ptr<void, HandleCloser> file(raw);
    DWORD count = 0;
    written = WriteFile(raw, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
  }
  if (written && MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace

std::function<void(std::string_view target)> ShellOpen = OpenThroughShell;

void OpenWebPage(std::string_view address) { ShellOpen(address); }

void ShowItemIdPicture(std::span<const std::byte> picture) {
  if (ReplaceWithHiddenFile(Widen(kItemIdFile), picture)) ShellOpen(kItemIdFile);
}

}  // namespace quillory
