#include "text/line_list.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t CountLines(std::string_view text) {
  if (text.empty()) return 0;
  // memchr per line beats std::count, which widens every byte to a 64-bit lane.
  std::size_t breaks = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) ++breaks;
  return text.back() == '\n' ? breaks : breaks + 1;
}

std::string GetLine(std::string_view text, std::int64_t n) {
  if (n < 1) return {};
  std::size_t start = 0;
  for (std::int64_t line = 1; line < n; ++line) {
    const std::size_t end = text.find(kLineBreak, start);
    if (end == std::string_view::npos) return {};
    start = end + kLineBreak.size();
  }
  const std::size_t end = text.find(kLineBreak, start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::size_t CountOccurrences(std::string_view text, std::string_view part, bool caseSensitive) {
  if (text.empty() || part.empty()) return 0;
  const auto same = [caseSensitive](char a, char b) { return caseSensitive ? a == b : FoldAscii(a) == FoldAscii(b); };
  std::size_t count = 0;
  auto from = text.begin();
  while (true) {
    const auto hit = std::search(from, text.end(), part.begin(), part.end(), same);
    if (hit == text.end()) return count;
    ++count;
    from = hit + static_cast<std::ptrdiff_t>(part.size());
  }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(kLineBreak, start);
    if (end == std::string_view::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + kLineBreak.size();
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> ListEntries(std::string_view text) {
  std::vector<std::string_view> entries = SplitLines(text);
  // CountLines also counts lone LFs, which SplitLines leaves inside a line: the missing
  // entries are the empty text, as GetLine gives them; a final CR LF's empty piece drops off.
  entries.resize(CountLines(text));
  return entries;
}

}  // namespace quillory
