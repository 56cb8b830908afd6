#pragma once
// Libraries of the system that are loaded on demand come from the system folder only: the
// program is run from folders such as Downloads, where a DLL of the same name may lie beside it.

#include <windows.h>

namespace quillory {

// Loads the rich-edit library once; false if it cannot be loaded. Without it, a rich-edit box
// cannot be created.
bool LoadRichEditLibrary();

// For a window about to create a rich-edit box: loads the library, or says in a message box over
// owner that the window cannot open and gives false.
bool LoadRichEditOrSaySo(HWND owner);

}  // namespace quillory
