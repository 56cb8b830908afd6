#include "app/program.h"

#include <commctrl.h>

#include <cstdlib>

#include "main_window/main_window.h"
#include "platform/com_apartment.h"
#include "state/program_state.h"

namespace quillory {

void RunMessageLoop(HWND mainWindow) {
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 on failure, so the comparison ends the loop in both
  // cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The main window's fields take Enter themselves; dialog navigation would turn it into IDOK.
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (top && top != mainWindow && IsDialogMessageW(top, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

int ProgramEntry() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);  // no library by name from beside the program
  InitGlobals();
  std::atexit(FreeGlobals);
  ComApartment com;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  MainWindow window;
  if (!window.hwnd()) {
    ReportWindowNotOpened(nullptr);
    return 1;
  }
  ShowWindow(window.hwnd(), SW_SHOWNORMAL);
  UpdateWindow(window.hwnd());
  RunMessageLoop(window.hwnd());
  return 0;
}

}  // namespace quillory
