#include "platform/program_state.h"

namespace quillory {

void InitGlobals() {
  GeneratedText.reset();
  HotkeyTable.clear();
}

void FreeGlobals() {
  GeneratedText.reset();
  // The entries go without a call to the system: their hotkeys ended with their windows.
  HotkeyTable.clear();
  HotkeyTable.shrink_to_fit();
}

}  // namespace quillory
