#include "reader/parse_pasted_config.h"

#include <array>
#include <cstdint>
#include <vector>

#include "generator/form.h"
#include "reader/reader_text.h"
#include "text/line_list.h"

namespace quillory {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// What the generators put around a quoted value besides its key or list marker: removed once
// each, after which the apostrophes that they doubled inside the value are single again.
struct Quoting {
  std::string_view open;
  std::string_view close;
};

constexpr Quoting kUnquoted = {};
constexpr Quoting kClosed = {"", "'"};          // the key or marker carries the opening apostrophe
constexpr Quoting kOpenAndClosed = {"'", "'"};  // the expressions' keys end before it
constexpr Quoting kItemKey = {"", "':"};

using Strips = std::array<std::string_view, 3>;  // deleted in this order, in any letter case

enum class StepKind { kLine, kExpression, kClickRequirement, kList };

struct Step {
  std::string_view key;
  StepKind kind;
  Strips strips;
  Quoting quoting;
  std::string ParsedConfig::*target;
  std::string_view marker = {};  // the list lines of a list step
  // The header's expression and deny list stand two blanks deep; an item's click requirements
  // hold the same keys eight blanks deep and must not be taken for them.
  bool twoBlankLinesOnly = false;
};

constexpr std::string_view kItemMarker = "    - '";

constexpr Step kSteps[] = {
    {"menu_title: '", StepKind::kLine, {"menu_title: '"}, kClosed, &ParsedConfig::编辑框标题},
    {"open_command: ", StepKind::kLine, {"open_command: "}, kUnquoted, &ParsedConfig::编辑框打开命令},
    {"  expression: ", StepKind::kExpression, {"  expression: "}, kOpenAndClosed,
     &ParsedConfig::编辑框打开需求, {}, true},
    {"  deny_commands:", StepKind::kList, {"  deny_commands:\r\n", "  deny_commands:", "  - '"}, kClosed,
     &ParsedConfig::编辑框被拒绝命令, "  - '", true},
    {"update_interval: ", StepKind::kLine, {"update_interval: "}, kUnquoted, &ParsedConfig::编辑框更新间隔},
    {"  '", StepKind::kLine, {"  '"}, kItemKey, &ParsedConfig::编辑框物品标题},
    {"    material: ", StepKind::kLine, {"    material: "}, kUnquoted, &ParsedConfig::编辑框物品材料},
    {"    data: ", StepKind::kLine, {"    data: "}, kUnquoted, &ParsedConfig::编辑框物品数据值},
    {"    slot: ", StepKind::kLine, {"    slot: "}, kUnquoted, &ParsedConfig::编辑框物品栏位},
    {"    display_name: '", StepKind::kLine, {"    display_name: '"}, kClosed,
     &ParsedConfig::编辑框物品显示名字},
    {"    priority: ", StepKind::kLine, {"    priority: "}, kUnquoted, &ParsedConfig::编辑框物品优先等级},
    {"    view_requirement: '", StepKind::kExpression, {"    view_requirement: '"}, kClosed,
     &ParsedConfig::编辑框可视需求},
    {"    left_click_requirement:", StepKind::kClickRequirement, {"        expression: "}, kOpenAndClosed,
     &ParsedConfig::编辑框左击需求},
    {"    right_click_requirement:", StepKind::kClickRequirement, {"        expression: "}, kOpenAndClosed,
     &ParsedConfig::编辑框右击需求},
    {"    banner_meta:", StepKind::kList, {"    banner_meta:\r\n", kItemMarker}, kClosed,
     &ParsedConfig::编辑框旗帜, kItemMarker},
    {"    enchantments:", StepKind::kList, {"    enchantments:\r\n", kItemMarker}, kClosed,
     &ParsedConfig::编辑框附魔, kItemMarker},
    {"    lore:", StepKind::kList, {"    lore:\r\n", kItemMarker}, kClosed, &ParsedConfig::编辑框lore,
     kItemMarker},
};

// Read like the other line steps, then matched against the size list's items.
constexpr Step kSizeStep = {"size: ", StepKind::kLine, {"size: "}, kUnquoted, nullptr};

constexpr std::string_view kLeftClickLine = "    left_click_commands:";
constexpr std::string_view kRightRequirementLine = "    right_click_requirement:";
constexpr std::string_view kDenyHeader = "        deny_commands:";
constexpr std::string_view kDenyMarker = "        - '";
constexpr Strips kDenyStrips = {"        deny_commands:\r\n", kDenyHeader, kDenyMarker};

std::string Strip(std::string_view text, const Strips& strips) {
  return ReplaceChain(text, {{strips[0], ""}, {strips[1], ""}, {strips[2], ""}});
}

std::string Unquote(std::string_view value, Quoting quoting) {
  if (quoting.close.empty()) return std::string(value);
  if (value.starts_with(quoting.open)) value.remove_prefix(quoting.open.size());
  if (value.ends_with(quoting.close)) value.remove_suffix(quoting.close.size());
  return ReplaceChain(value, {{"''", "'"}});
}

std::string_view LineAt(const IndexedText& text, std::size_t n) { return text.Line(static_cast<std::int64_t>(n)); }

std::size_t IndentOf(std::string_view line) {
  const std::size_t end = line.find_first_not_of(' ');
  return end == std::string_view::npos ? line.size() : end;
}

std::size_t FindKeyLine(const IndexedText& text, const Step& step) {
  std::size_t k = FindLineContaining(text, step.key, false);
  while (step.twoBlankLinesOnly && k != 0 && IndentOf(LineAt(text, k)) != 2) {
    k = FindLineContaining(text, step.key, false, k + 1);
  }
  return k;
}

// The entries of the list whose key stands on line k, one per line; none when no list line
// follows the key.
std::string ReadList(const IndexedText& text, std::size_t k, std::string_view marker, const Strips& strips,
                     Quoting quoting) {
  if (k == 0) return {};
  const std::string block = CollectListBlock(text, k, marker);
  if (block.size() == LineAt(text, k).size()) return {};
  const std::string stripped = Strip(block, strips);
  const std::vector<std::string_view> lines = SplitLines(stripped);
  std::string entries;
  std::string entry;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) entries.append(kLineBreak);
    entry = Unquote(lines[i], quoting);
    entries.append(entry);
  }
  // Entries are separated, not ended, by CR LF, so a last empty entry needs a CR LF of its own
  // to remain an entry.
  if (entry.empty()) entries.append(kLineBreak);
  return entries;
}

std::string ReadStep(const IndexedText& text, const Step& step) {
  const std::size_t k = FindKeyLine(text, step);
  switch (step.kind) {
    case StepKind::kLine:
      return Unquote(Strip(LineAt(text, k), step.strips), step.quoting);
    case StepKind::kExpression:
      return ExpressionToLines(Unquote(Strip(LineAt(text, k), step.strips), step.quoting));
    case StepKind::kClickRequirement:
      // The item generator writes the requirement's expression on the line below its key.
      if (k == 0) return {};
      return ExpressionToLines(Unquote(Strip(LineAt(text, k + 1), step.strips), step.quoting));
    case StepKind::kList:
      return ReadList(text, k, step.marker, step.strips, step.quoting);
  }
  return {};
}

std::optional<int> ReadMenuSize(const IndexedText& text) {
  const std::string size = ReadStep(text, kSizeStep);
  for (std::size_t i = 0; i < kMenuSizes.size(); ++i) {
    if (kMenuSizes[i] == size) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Both click requirements write the same deny header and marker, so a block's side is told only
// by where it stands among the left-click line and the right-click requirement line.
void ReadClickDenyBlocks(const IndexedText& text, ParsedConfig& config) {
  const std::size_t l = FindLineContaining(text, kLeftClickLine, false);
  const std::size_t r = FindLineContaining(text, kRightRequirementLine, false);
  const std::size_t d1 = FindLineContaining(text, kDenyHeader, false);
  if (d1 == 0) return;
  const auto block = [&](std::size_t k) { return ReadList(text, k, kDenyMarker, kDenyStrips, kClosed); };
  std::optional<std::string>& left = config.编辑框左击被拒绝指令;
  std::optional<std::string>& right = config.编辑框右击被拒绝指令;
  if (l == 0 || r == 0) {
    if (l == 0) right = block(d1);
    if (r == 0) left = block(d1);
    return;
  }
  const std::size_t headers = CountOccurrences(text.Text(), kDenyHeader, false);
  if (headers == 1) {
    const bool leftAbove = l < d1;
    const bool rightAbove = r < d1;
    if (leftAbove && (!rightAbove || l > r)) {
      left = block(d1);
    } else if (rightAbove) {
      right = block(d1);
    }
  } else if (headers == 2) {
    const std::size_t first = text.Find(kDenyHeader, false, 0);
    const std::size_t d2 = text.LineOf(text.Find(kDenyHeader, false, first + kDenyHeader.size()));
    const bool leftFirst = l < d1 && d1 < r;
    (leftFirst ? left : right) = block(d1);
    (leftFirst ? right : left) = block(d2);
  }
}

}  // namespace

ParsedConfig ParsePastedConfig(std::string_view pasted) {
  const IndexedText text(pasted);
  ParsedConfig config;
  for (const Step& step : kSteps) config.*step.target = ReadStep(text, step);
  config.组合框菜单大小 = ReadMenuSize(text);
  ReadClickDenyBlocks(text, config);
  return config;
}

}  // namespace quillory
