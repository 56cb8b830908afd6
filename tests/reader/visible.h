#pragma once
// Texts in failure messages, with their line breaks and NUL bytes shown.

#include <string>
#include <string_view>

namespace quillory {

inline std::string Visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "<CR>";
    else if (c == '\n') out += "<LF>";
    else if (c == '\0') out += "<NUL>";
    else out += c;
  }
  return out;
}

}  // namespace quillory
