#pragma once
// A scratch current directory and a file reader for the tests of the item-ID picture file.

#include <windows.h>

#include <string>

namespace quillory {

// A fresh directory that is the current one while the object lives.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"quillory-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count_);
    CreateDirectoryW(path_.c_str(), nullptr);
    GetCurrentDirectoryW(MAX_PATH, previous_);
    SetCurrentDirectoryW(path_.c_str());
  }
  ~ScratchDirectory() {
    SetCurrentDirectoryW(previous_);
    const std::wstring file = path_ + L"\\ID.png";
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(file.c_str());
    RemoveDirectoryW(file.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

 private:
  static inline int count_ = 0;
  std::wstring path_;
  wchar_t previous_[MAX_PATH];
};

// The whole file, or "(missing)".
inline std::string FileBytes(const wchar_t* name) {
  HANDLE file = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(missing)";
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  return bytes;
}

}  // namespace quillory
