#pragma once
// Multi-line values are kept as one text whose lines are separated (or each ended) by CR LF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// The number of LF bytes, plus one unless the text ends in LF; 0 for the empty text.
std::size_t CountLines(std::string_view text);

// Line n (from 1) of the text cut at every CR LF; the empty text when n is below 1 or past the end.
std::string GetLine(std::string_view text, std::int64_t n);

// Non-overlapping occurrences of part, each search starting behind the previous hit.
// Without caseSensitive, ASCII letters match either case.
std::size_t CountOccurrences(std::string_view text, std::string_view part, bool caseSensitive);

// The text cut once at every CR LF, as GetLine cuts it: element i is GetLine(text, i + 1).
// The views point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

// The entries of a LineList as a walk from 1 to CountLines with GetLine sees them: exactly
// CountLines(text) views into text, entry i being GetLine(text, i + 1).
std::vector<std::string_view> ListEntries(std::string_view text);

}  // namespace quillory
