/*
 * Start-up and shutdown both drop the generated text; the saved carets stay.
 */
#include "state/program_state.h"

#include "platform/hotkey_registry.h"

namespace quillory {

void InitGlobals() {
  GeneratedText.reset();
  ResetHotkeyRegistry();
}

void FreeGlobals() {
  GeneratedText.reset();
  ReleaseHotkeyTable();
}

}  // namespace quillory
