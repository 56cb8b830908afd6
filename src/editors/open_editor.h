#pragma once
// Opens the editor behind one of the main window's "编辑" buttons for that button's holder.

#include <windows.h>

#include <string_view>

#include "generator/form.h"

namespace quillory {

// buttonName is the button's control name (for example "按钮物品左击需求"); holders holds the
// values of the main window's holders. The editor is modeless and has no parent; it disables
// mainWindow until its OK or Cancel enables it again.
void OpenEditor(std::string_view buttonName, FormValues& holders, HWND mainWindow);

}  // namespace quillory
