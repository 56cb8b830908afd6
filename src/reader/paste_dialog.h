#pragma once
// The modal paste dialog of the "读取" button.

#include <windows.h>

#include <optional>
#include <string>

namespace quillory {

// Shows the dialog modally over parent; gives the pasted plain text (CR LF between lines) on OK,
// nothing on Cancel or a close through the title bar.
std::optional<std::string> ShowPasteDialog(HWND parent);

}  // namespace quillory
