#include "reader/reader_text.h"

#include <algorithm>

#include "text/line_list.h"

namespace quillory {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Only ASCII letters fold, so every byte keeps its place and offsets hold in both texts.
std::string FoldAscii(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

bool HasAsciiLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The reader's keys and markers begin with runs of blanks, and so do most lines of a paste: the
// search looks for the rest of the part and checks the blanks in front of each hit.
std::size_t FindIn(std::string_view text, std::string_view folded, std::string_view part,
                   bool caseSensitive, std::size_t from) {
  const std::string_view haystack = caseSensitive ? text : folded;
  const std::string needle = caseSensitive ? std::string(part) : FoldAscii(part);
  const std::size_t blanks = std::min(needle.find_first_not_of(' '), needle.size());
  if (blanks == 0 || blanks == needle.size()) return haystack.find(needle, from);
  const std::string_view rest = std::string_view(needle).substr(blanks);
  for (std::size_t hit = haystack.find(rest, from + blanks); hit != std::string_view::npos;
       hit = haystack.find(rest, hit + 1)) {
    if (haystack.substr(hit - blanks, blanks).find_first_not_of(' ') == std::string_view::npos) return hit - blanks;
  }
  return std::string_view::npos;
}

}  // namespace

IndexedText::IndexedText(std::string_view text)
    : text_(text), folded_(FoldAscii(text)), lines_(SplitLines(text)) {}

std::string_view IndexedText::Line(std::int64_t n) const {
  if (n < 1 || static_cast<std::uint64_t>(n) > lines_.size()) return {};
  return lines_[static_cast<std::size_t>(n - 1)];
}

std::size_t IndexedText::Find(std::string_view part, bool caseSensitive, std::size_t from) const {
  return FindIn(text_, folded_, part, caseSensitive, from);
}

std::size_t IndexedText::LineOf(std::size_t offset) const {
  const char* byte = text_.data() + offset;
  const auto after = std::upper_bound(lines_.begin(), lines_.end(), byte,
                                      [](const char* b, std::string_view line) { return b < line.data(); });
  return static_cast<std::size_t>(after - lines_.begin());
}

std::size_t FindLineContaining(const IndexedText& text, std::string_view key, bool caseSensitive,
                               std::size_t first) {
  if (first < 1 || first > text.LineCount()) return 0;
  const auto offsetOf = [&](std::string_view line) { return static_cast<std::size_t>(line.data() - text.Text().data()); };
  std::size_t from = offsetOf(text.Line(static_cast<std::int64_t>(first)));
  // One search over the whole text; a hit that runs into a line break belongs to no line, and
  // neither can a later hit that starts on the same line.
  for (std::size_t hit; (hit = text.Find(key, caseSensitive, from)) != std::string_view::npos;) {
    const std::size_t n = text.LineOf(hit);
    const std::string_view line = text.Line(static_cast<std::int64_t>(n));
    if (hit + key.size() <= offsetOf(line) + line.size()) return n;
    if (n == text.LineCount()) return 0;
    from = offsetOf(text.Line(static_cast<std::int64_t>(n + 1)));
  }
  return 0;
}

std::string CollectListBlock(const IndexedText& text, std::size_t k, std::string_view marker) {
  std::string block(text.Line(static_cast<std::int64_t>(k)));
  for (std::size_t n = k + 1; n <= text.LineCount(); ++n) {
    const std::string_view line = text.Line(static_cast<std::int64_t>(n));
    if (CountOccurrences(line, marker, false) != 1) break;
    block.append(kLineBreak).append(line);
  }
  return block;
}

std::string ReplaceChain(std::string_view text, std::initializer_list<FindReplace> pairs,
                         const ReplaceLimits& limits) {
  std::string result(text);
  const std::size_t start = limits.start == 0 ? 0 : limits.start - 1;
  for (const FindReplace& pair : pairs) {
    if (pair.find.empty() || start >= result.size()) continue;
    // Without a letter in the find text, case makes no difference and the fold can be spared.
    const bool caseSensitive = limits.caseSensitive || !HasAsciiLetter(pair.find);
    const std::string folded = caseSensitive ? std::string() : FoldAscii(result);
    std::string replaced(result, 0, start);
    std::size_t from = start;
    for (std::size_t done = 0; !limits.count || done < *limits.count; ++done) {
      const std::size_t hit = FindIn(result, folded, pair.find, caseSensitive, from);
      if (hit == std::string::npos) break;
      replaced.append(result, from, hit - from).append(pair.replacement);
      from = hit + pair.find.size();
    }
    replaced.append(result, from);
    result = std::move(replaced);
  }
  return result;
}

std::string ExpressionToLines(std::string_view value) {
  std::string lines;
  while (!value.empty()) {
    const std::size_t end = value.find(';');
    lines.append(value.substr(0, end)).append(kLineBreak);
    if (end == std::string_view::npos) break;
    value.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace quillory
