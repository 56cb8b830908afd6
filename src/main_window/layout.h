#pragma once
// The main window's fixed parts: its controls, one row each, the hints that the bar shows for
// them and the pages that its reference buttons open.

#include <optional>
#include <span>
#include <string_view>

#include "platform/control_table.h"

namespace quillory {

inline constexpr std::string_view kHintBar = "标签提示";
inline constexpr std::string_view kOutputBox = "编辑框生成框";
inline constexpr std::string_view kMenuSizeList = "组合框菜单大小";

// The row of a table whose key member holds that name, or nullptr.
template <typename Row>
const Row* FindByName(std::span<const Row> rows, std::string_view name, std::string_view Row::*key) {
  for (const Row& row : rows)
    if (row.*key == name) return &row;
  return nullptr;
}

// In table order, which is the Tab order.
extern const ControlTable kMainWindowControls;

// The hint for the control under the mouse; nothing for a control without one.
std::optional<std::string_view> HintOf(std::string_view control);

// The pages a reference button opens, in this order; none for any other button.
std::span<const std::string_view> PagesOf(std::string_view button);

}  // namespace quillory
