#pragma once
// The reader's text routines: finding a key's line, gathering a YAML list below it, deleting the
// YAML decoration and turning a requirement expression back into its lines.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// A text cut once at every CR LF, as GetLine cuts it, with an ASCII-lower-cased twin: the reader
// searches one paste for some twenty keys, and a paste may run to megabytes.
class IndexedText {
 public:
  explicit IndexedText(std::string_view text);

  std::string_view Text() const { return text_; }
  std::size_t LineCount() const { return lines_.size(); }
  // Line n from 1, as GetLine gives it: the empty text for n below 1 or past the last line.
  std::string_view Line(std::int64_t n) const;
  // The byte offset of the next occurrence of part at or behind from; npos when there is none.
  std::size_t Find(std::string_view part, bool caseSensitive, std::size_t from) const;
  // The number of the line that holds the byte at offset (below the text's length).
  std::size_t LineOf(std::size_t offset) const;

 private:
  std::string_view text_;
  std::string folded_;
  std::vector<std::string_view> lines_;
};

// The number of the first line, from line `first` on, that contains key (non-empty) as a run of
// bytes; 0 when none does.
std::size_t FindLineContaining(const IndexedText& text, std::string_view key, bool caseSensitive,
                               std::size_t first = 1);

// Line k, then each following line that holds marker exactly once (in any letter case), joined by
// CR LF.
std::string CollectListBlock(const IndexedText& text, std::size_t k, std::string_view marker);

struct FindReplace {
  std::string_view find;
  std::string_view replacement;
};

struct ReplaceLimits {
  std::optional<std::size_t> count;  // at most this many replacements per pair; all without it
  std::size_t start = 0;             // byte position (from 1) where each search begins; 0 as 1
  bool caseSensitive = false;
};

// Applies the pairs one after another, each to what the ones before it left. Occurrences are
// taken from left to right without overlap; a replacement is not searched again.
std::string ReplaceChain(std::string_view text, std::initializer_list<FindReplace> pairs,
                         const ReplaceLimits& limits = {});

// Every piece of the value cut at ";" followed by CR LF; the piece behind the last ";" only when
// it is not empty.
std::string ExpressionToLines(std::string_view value);

}  // namespace quillory
