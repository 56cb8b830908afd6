#include "platform/control_table.h"

#include "text/find_by_name.h"

namespace quillory {
namespace {

// Ids from 100 up stay clear of IDOK and IDCANCEL, which dialog navigation sends on Enter and Esc.
constexpr int kFirstControlId = 100;

}  // namespace

bool ControlTable::CreateAll(HWND parent) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (!CreateControl(parent, rows_[i], kFirstControlId + static_cast<int>(i))) return false;
  return true;
}

const ControlRow* ControlTable::Row(std::string_view name) const { return FindByName(rows_, &ControlRow::name, name); }

HWND ControlTable::Control(HWND parent, std::string_view name) const {
  const ControlRow* row = Row(name);
  return row ? GetDlgItem(parent, kFirstControlId + static_cast<int>(row - rows_.data())) : nullptr;
}

std::string_view ControlTable::NameOf(HWND control) const {
  const auto index = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
  return index < rows_.size() ? rows_[index].name : std::string_view{};
}

}  // namespace quillory
