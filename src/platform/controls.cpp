#include "platform/controls.h"

#include <commctrl.h>
#include <richedit.h>

#include <array>

#include "platform/gdi.h"
#include "platform/system_library.h"
#include "platform/win_text.h"

namespace quillory {
namespace {

// How tall a drop-down list's open list may grow; the row's height is that of the closed box.
constexpr int kDropDownListHeight = 160;

struct ClassAndStyle {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

ClassAndStyle ClassFor(ControlKind kind) {
  constexpr DWORD editBase = WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD multiLine = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  switch (kind) {
    case ControlKind::Label: return {L"STATIC", SS_LEFT, 0};
    case ControlKind::Button: return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::Edit: return {L"EDIT", editBase, WS_EX_CLIENTEDGE};
    case ControlKind::IntegerEdit: return {L"EDIT", editBase | ES_NUMBER, WS_EX_CLIENTEDGE};
    case ControlKind::MultiLineEdit: return {L"EDIT", multiLine, WS_EX_CLIENTEDGE};
    case ControlKind::ScrollingEdit:
      return {L"EDIT", multiLine | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::DropDownList: return {L"COMBOBOX", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0};
    case ControlKind::Picture: return {L"STATIC", SS_OWNERDRAW, 0};
    case ControlKind::RichEdit: return {MSFTEDIT_CLASS, multiLine | WS_VSCROLL, WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", 0, 0};
}

OwnedFont MakeFont(ControlFont font, UINT dpi) {
  if (font == ControlFont::Default) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // Asked for at the window's DPI: the plain call already answers at the system DPI, so
    // scaling its font again would make it too large on any screen above 96 DPI.
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return OwnedFont(CreateFontIndirectW(&metrics.lfMessageFont));
  }
  LOGFONTW kai{};
  // A cell height, not an em height: 楷体 has no internal leading, so on Windows both agree, and
  // where a substitute font with a taller line stands in, five stacked characters still fit.
  kai.lfHeight = ScaleToDpi(font == ControlFont::Kai21 ? 21 : 35, dpi);
  kai.lfWeight = FW_BOLD;
  kai.lfCharSet = GB2312_CHARSET;
  kai.lfQuality = CLEARTYPE_QUALITY;
  lstrcpyW(kai.lfFaceName, L"楷体");
  return OwnedFont(CreateFontIndirectW(&kai));
}

// Fonts live for the whole run; one per kind, made at the DPI of the first window that asks.
HFONT FontFor(ControlFont font, UINT dpi) {
  static std::array<OwnedFont, 3> fonts;
  auto& slot = fonts[static_cast<std::size_t>(font)];
  if (!slot) slot = MakeFont(font, dpi);
  return slot.get();
}

}  // namespace

int ScaleToDpi(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HWND CreateControl(HWND parent, const ControlRow& row, int id) {
  // Without its library the rich-edit class is missing and the creation below fails.
  if (row.kind == ControlKind::RichEdit) LoadRichEditLibrary();
  const UINT dpi = GetDpiForWindow(parent);
  auto [className, style, exStyle] = ClassFor(row.kind);
  // The tall 楷体 buttons stack their captions; every other caption stays on one line.
  if (row.kind == ControlKind::Button && row.font != ControlFont::Default) style |= BS_MULTILINE;
  const int height = row.kind == ControlKind::DropDownList ? row.height + kDropDownListHeight : row.height;
  HWND control = CreateWindowCall(exStyle, className, Widen(row.text).c_str(), WS_CHILD | WS_VISIBLE | style | row.extraStyle,
                                 ScaleToDpi(row.x, dpi), ScaleToDpi(row.y, dpi), ScaleToDpi(row.width, dpi),
                                 ScaleToDpi(height, dpi), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) return nullptr;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(row.font, dpi)), FALSE);
  switch (row.kind) {
    case ControlKind::Edit:
    case ControlKind::IntegerEdit:
    case ControlKind::MultiLineEdit:
    case ControlKind::ScrollingEdit: SendMessageW(control, EM_SETLIMITTEXT, 0, 0); break;
    case ControlKind::RichEdit: SendMessageW(control, EM_EXLIMITTEXT, 0, 0x7FFFFFFE); break;
    case ControlKind::DropDownList:
      for (std::string_view item : row.items) SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
      SendMessageW(control, CB_SETCURSEL, 0, 0);
      break;
    default: break;
  }
  return control;
}

}  // namespace quillory
