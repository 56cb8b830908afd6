#pragma once
// The main window's fixed parts: its controls, one row each, what its buttons and Enter keys run,
// the hints that the bar shows for them and the pages that its reference buttons open.

#include <optional>
#include <span>
#include <string_view>

#include "platform/control_table.h"

namespace quillory {

inline constexpr std::string_view kHintBar = "标签提示";
inline constexpr std::string_view kOutputBox = "编辑框生成框";
inline constexpr std::string_view kMenuSizeList = "组合框菜单大小";

// In table order, which is the Tab order.
extern const ControlTable kMainWindowControls;

enum class Action {
  ClearOutput,
  ClearHeaderFields,
  ClearItemFields,
  GenerateMenuHeader,
  GenerateItem,
  ReadPastedConfig,
  ShowItemIds,
};

// What a click on the button runs; nothing for the reference and "编辑" buttons.
std::optional<Action> ClickActionOf(std::string_view button);

// Enter in a form field generates its form's block, on the key's WM_KEYDOWN or WM_KEYUP.
struct EnterKey {
  Action generate;
  UINT event;
};

// Nothing for a control in which Enter generates nothing.
std::optional<EnterKey> EnterKeyOf(std::string_view field);

// The hint for the control under the mouse; nothing for a control without one.
std::optional<std::string_view> HintOf(std::string_view control);

// The pages a reference button opens, in this order; none for any other button.
std::span<const std::string_view> PagesOf(std::string_view button);

}  // namespace quillory
