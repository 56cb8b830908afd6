#pragma once
// The values that the windows share and that outlive a single event handler, below every window
// so that each of them can reach them.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillory {

// The main window's holders: multi-line values that are never shown, one copy each. The main
// window owns them; the editors and the reader write them through it.
struct Holders {
  std::string 编辑框打开需求;
  std::string 编辑框被拒绝命令;
  std::string 编辑框可视需求;
  std::string 编辑框lore;
  std::string 编辑框附魔;
  std::string 编辑框旗帜;
  std::string 编辑框左击指令;
  std::string 编辑框右击指令;
  std::string 编辑框左击需求;
  std::string 编辑框右击需求;
  std::string 编辑框左击被拒绝指令;
  std::string 编辑框右击被拒绝指令;
  std::string 编辑框读取;  // the last pasted text that was read
};

inline std::optional<std::string> GeneratedText;  // the latest generated header or item block
inline std::int32_t CommandCaret = 0;              // saved caret of the command editor's box
inline std::int32_t RequirementCaret = 0;          // saved caret of the requirement editor's box

struct HotkeyEntry {
  HWND window;  // only to unregister the hotkey again
  std::int32_t id;
  WNDPROC routine;  // called with the four arguments of the WM_HOTKEY message
};

// One entry per successful registration, in that order; entries stay when their hotkey is
// unregistered or their window is gone.
inline std::vector<HotkeyEntry> HotkeyTable;

// The procedure that the hotkey registry replaced in the first window it routed.
inline WNDPROC PreviousWindowProc = nullptr;

void InitGlobals();
void FreeGlobals();  // releases the generated text and the hotkey table; unregisters nothing

}  // namespace quillory
