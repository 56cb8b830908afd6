#pragma once
// The values that the windows share and that outlive a single event handler. The form's own
// values live in the main window's controls and holders (state/form_fields.h).

#include <cstdint>
#include <optional>
#include <string>

namespace quillory {

inline std::optional<std::string> GeneratedText;  // the latest generated header or item block
inline std::int32_t CommandCaret = 0;              // saved caret of the command editor's box
inline std::int32_t RequirementCaret = 0;          // saved caret of the requirement editor's box

void InitGlobals();
void FreeGlobals();  // releases the generated text and the hotkey table; unregisters nothing

}  // namespace quillory
