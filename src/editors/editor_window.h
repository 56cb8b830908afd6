#pragma once
// The one implementation behind the five editor windows; each editor is a set of tables.

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "generator/form.h"
#include "platform/controls.h"

namespace quillory {

// One holder an editor edits: the caption that names it and the main window's button that opens it.
struct HolderRow {
  std::string_view caption;
  std::string FormValues::*holder;
  std::string_view openedBy;
};

// Every editor's OK and Cancel buttons.
inline constexpr std::string_view kOkButton = "按钮确定";
inline constexpr std::string_view kCancelButton = "按钮取消";

// A button that puts a fixed text into the box: at the saved caret (tokens) or at the end (appends).
struct TextButton {
  std::string_view button;
  std::string_view text;
};

struct PageButton {
  std::string_view button;
  std::span<const std::string_view> addresses;  // opened in this order
};

struct EditorForm {
  int width, height;  // outer size; every editor opens at 50,50
  std::span<const ControlRow> controls;
  std::string_view box;  // control names
  std::string_view ok = kOkButton, cancel = kCancelButton;
  std::string_view warning = {};  // the red label, where the editor has one
  std::span<const HolderRow> holders;
  std::span<const TextButton> tokens = {};
  std::int32_t* savedCaret = nullptr;  // saved on the box's focus loss; with tokens only
  std::span<const TextButton> appends = {};
  std::span<const PageButton> pages = {};
  bool holdsSelectAllHotkey = false;  // Ctrl+A selects the whole box while the editor is active
};

// Opens form's editor for one of its holder rows, over the values of the main window's holders:
// modeless, no parent, mainWindow disabled until OK or Cancel. An editor that cannot be made says
// so and leaves mainWindow enabled.
void OpenEditorWindow(const EditorForm& form, const HolderRow& row, FormValues& holders, HWND mainWindow);

}  // namespace quillory
