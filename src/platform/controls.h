#pragma once
// Every window builds its controls from a table, one row per control, through CreateControl.

#include <windows.h>
#include <commctrl.h>

#include <span>
#include <string_view>

#include "platform/gdi.h"

namespace quillory {

enum class ControlKind {
  Label,
  Button,
  Edit,           // single line
  IntegerEdit,    // single line, digits only
  MultiLineEdit,  // no scroll bars, Enter makes a new line
  ScrollingEdit,  // multi-line with both scroll bars
  DropDownList,   // items from the row, nothing typed
  Picture,        // drawn by its parent (WM_DRAWITEM), stretched to the box
  RichEdit,
};

// A button in a 楷体 font stacks its caption: the tall buttons one character a line.
enum class ControlFont {
  Default,  // the system's message font
  Kai21,    // 楷体, bold, 21 pixels
  Kai35,    // 楷体, bold, 35 pixels
};

struct ControlRow {
  std::string_view name;
  ControlKind kind;
  int x, y, width, height;
  std::string_view text = {};
  ControlFont font = ControlFont::Default;
  std::span<const std::string_view> items = {};  // drop-down lists only
  DWORD extraStyle = 0;
};

constexpr bool StacksCaption(const ControlRow& row) {
  return row.kind == ControlKind::Button && row.font != ControlFont::Default;
}

// Every window and control of the program is made through this call. Tests put a refusing one
// here to reach the paths of a window that cannot be made, as when the desktop is out of handles.
inline decltype(&CreateWindowExW) CreateWindowCall = &CreateWindowExW;

// Layout pixels are those of a 96 DPI screen; they scale with the window's DPI.
int ScaleToDpi(int pixels, UINT dpi);

// A new font of that kind for a screen of that DPI.
OwnedFont MakeFont(ControlFont font, UINT dpi);

// Creates the control as a child of parent with the given id, its font set and (for edit boxes)
// no length limit; nullptr when it cannot be made. A drop-down list starts with its first item
// selected.
HWND CreateControl(HWND parent, const ControlRow& row, int id);

// Draws a stacked caption (that of a tall 楷体 button) centred in the button's rectangle of dc, in
// font, broken into the lines it has at 96 DPI when the button stands on a screen of that dpi.
void DrawStackedCaption(HDC dc, const RECT& button, std::string_view caption, HFONT font, UINT dpi);

// Draws the caption of a button that stacks it broken into the lines it has at 96 DPI; other
// controls draw their own. Parents pass the NM_CUSTOMDRAW of a control with its row here and
// return the result.
LRESULT DrawButtonCaption(const NMCUSTOMDRAW& draw, const ControlRow& row);

}  // namespace quillory
