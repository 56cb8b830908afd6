#pragma once
// The token buttons' insertion at an editor's saved caret. Carets are UTF-8 byte offsets.

#include <string>
#include <string_view>

namespace quillory {

int TextByteLength(std::string_view text);

struct Insertion {
  std::string text;  // the box's new text
  int caret;         // the new selection start: right behind the token
};

// A caret past the end puts the token at the end; one inside a character moves to its start.
Insertion InsertAtCaret(std::string_view boxText, int savedCaret, std::string_view token);

}  // namespace quillory
