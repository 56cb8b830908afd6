// Creates a rich-edit box the way the program's windows do; the planting test starts it from a
// folder that holds a planted DLL. Exit code: 0 the box was made, 1 the library was refused,
// 2 no box. With the argument "bare" it only loads the library by its bare name, to show that
// the folder would plant it.
#include <windows.h>

#include <string_view>

#include "platform/controls.h"
#include "platform/system_library.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  using namespace quillory;
  if (arguments == std::wstring_view(L"bare")) return LoadLibraryW(L"Msftedit.dll") ? 0 : 2;
  if (!LoadRichEditOrSaySo(nullptr)) return 1;
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  HWND box = CreateControl(parent, ControlRow{"box", ControlKind::RichEdit, 0, 0, 200, 200}, 100);
  return box ? 0 : 2;
}
