// A stand-in for a DLL planted beside the program under a system library's name: when it is
// loaded it leaves a marker file beside itself.
#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH];
  std::wstring marker(path, GetModuleFileNameW(self, path, MAX_PATH));
  marker.resize(marker.rfind(L'\\') + 1);
  marker += L"planted-dll-ran";
  HANDLE file = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return TRUE;
}
