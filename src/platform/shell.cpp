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

void WriteHiddenFile(const std::wstring& name, std::span<const std::byte> bytes) {
  // Windows refuses to replace a hidden file unless the new attributes say hidden too.
  HANDLE raw = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (raw == INVALID_HANDLE_VALUE) return;
  std::unique_ptr<void, HandleCloser> file(raw);
  DWORD written = 0;
  WriteFile(raw, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

std::function<void(std::string_view target)> ShellOpen = OpenThroughShell;

void OpenWebPage(std::string_view address) { ShellOpen(address); }

void ShowItemIdPicture(std::span<const std::byte> picture) {
  const std::wstring name = Widen(kItemIdFile);
  WriteHiddenFile(name, picture);
  // Hidden alone, also for an older copy that could not be replaced.
  SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_HIDDEN);
  ShellOpen(kItemIdFile);
}

}  // namespace quillory
