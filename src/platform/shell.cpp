#include "platform/shell.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// Whether name is a file that holds exactly bytes. It reads beside any other reader or writer, so
// that a picture viewer that has the file open does not keep it from being reused.
bool HoldsExactly(const std::wstring& name, std::span<const std::byte> bytes) {
  HANDLE raw = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (raw == INVALID_HANDLE_VALUE) return false;
  std::unique_ptr<void, HandleCloser> file(raw);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(raw, &size) || static_cast<unsigned long long>(size.QuadPart) != bytes.size()) return false;
  // One byte more than expected is asked for, so that a file that grew meanwhile does not match.
  std::vector<std::byte> held(bytes.size() + 1);
  DWORD count = 0;
  return ReadFile(raw, held.data(), static_cast<DWORD>(held.size()), &count, nullptr) && count == bytes.size() &&
         std::equal(bytes.begin(), bytes.end(), held.begin());
}

}  // namespace

std::function<void(std::string_view target)> ShellOpen = OpenThroughShell;

void OpenWebPage(std::string_view address) { ShellOpen(address); }

void ShowItemIdPicture(std::span<const std::byte> picture) {
  // The chart is the same every time: one written before is opened as it is, even while a viewer
  // holds it or it is read-only, and only a missing or different one is written.
  const std::wstring name = Widen(kItemIdFile);
  if (HoldsExactly(name, picture) || ReplaceWithHiddenFile(name, picture)) ShellOpen(kItemIdFile);
}

}  // namespace quillory
