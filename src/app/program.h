#pragma once
// The process entry behind wWinMain.

#include <windows.h>

namespace quillory {

// Dispatches every window's messages until the quit message; top-level windows other than
// mainWindow (the modeless editors) get dialog keyboard navigation.
void RunMessageLoop(HWND mainWindow);

// Sets up the global state, shows the main window and runs until it is closed; gives 0, or 1
// after a message box when the main window cannot be made.
int ProgramEntry();

}  // namespace quillory
