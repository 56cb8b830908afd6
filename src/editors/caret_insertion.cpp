/*
 * Splices a token into UTF-8 text at a saved byte offset, first clamped to the text and moved back
 * to a character boundary, and gives the joined text with the caret behind the token.
 */
#include "editors/caret_insertion.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quillory {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int TextByteLength(std::string_view text) { return static_cast<int>(text.size()); }

Insertion InsertAtCaret(std::string_view boxText, int savedCaret, std::string_view token) {
  const int length = TextByteLength(boxText);
  // With "a❤b" (5 bytes) and a saved caret of 3, the loop below steps back to 1; a 7-byte token
  // then leaves the caret at 8.
  int at = std::clamp(savedCaret, 0, length);
  // A caret saved for another text may fall inside a character of this one.
  while (at > 0 && at < length && IsContinuationByte(boxText[static_cast<std::size_t>(at)])) --at;
  const std::size_t cut = static_cast<std::size_t>(at);
  std::string text;
  text.reserve(boxText.size() + token.size());
  text.append(boxText.substr(0, cut)).append(token).append(boxText.substr(cut));
  return {std::move(text), at + TextByteLength(token)};
}

}  // namespace quillory
