#pragma once
// A window's controls as one table: creates them all and finds them by their names.

#include <windows.h>

#include <span>
#include <string_view>

#include "platform/controls.h"

namespace quillory {

class ControlTable {
 public:
  constexpr explicit ControlTable(std::span<const ControlRow> rows) : rows_(rows) {}

  std::span<const ControlRow> rows() const { return rows_; }

  // Creates every row's control in parent, in table order (which is the Tab order); false as soon
  // as one cannot be made.
  bool CreateAll(HWND parent) const;

  // The row with that name, or nullptr.
  const ControlRow* Row(std::string_view name) const;
  // parent's control of that row, or nullptr.
  HWND Control(HWND parent, std::string_view name) const;
  // The row name of a control made by CreateAll; empty for any other.
  std::string_view NameOf(HWND control) const;

 private:
  std::span<const ControlRow> rows_;
};

}  // namespace quillory
