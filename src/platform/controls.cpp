#include "platform/controls.h"

#include <commctrl.h>
#include <richedit.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/gdi.h"
#include "platform/system_library.h"
#include "platform/win_text.h"

namespace quillory {
namespace {

// How tall a drop-down list's open list may grow; the row's height is that of the closed box.
constexpr int kDropDownListHeight = 160;
// The room a button's caption leaves to each edge, in 96 DPI pixels: a little more than the
// theme's own margin.
constexpr int kCaptionMargin = 4;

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

// Fonts live for the whole run; one per kind, made at the DPI of the first window that asks.
HFONT FontFor(ControlFont font, UINT dpi) {
  static std::array<OwnedFont, 3> fonts;
  auto& slot = fonts[static_cast<std::size_t>(font)];
  if (!slot) slot = MakeFont(font, dpi);
  return slot.get();
}

// The font the caption is drawn in: its kind's, made smaller where the caption would not fit the
// button on one line (添加打开菜单命令 is as wide as its button in the message font).
HFONT CaptionFont(const ControlRow& row, UINT dpi) {
  const HFONT font = FontFor(row.font, dpi);
  if (row.kind != ControlKind::Button || row.font != ControlFont::Default) return font;
  const int room = ScaleToDpi(row.width - 2 * kCaptionMargin, dpi);
  const std::wstring caption = Widen(row.text);
  const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)> dc(CreateCompatibleDC(nullptr), &DeleteDC);
  const HGDIOBJ previous = SelectObject(dc.get(), font);
  SIZE extent{};
  GetTextExtentPoint32W(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
  SelectObject(dc.get(), previous);
  if (extent.cx <= room) return font;
  LOGFONTW smaller{};
  GetObjectW(font, sizeof smaller, &smaller);
  smaller.lfHeight = smaller.lfHeight * room / extent.cx;  // towards zero: the smaller size fits
  // Like the kinds' fonts, these live for the whole run; one per height.
  static std::map<LONG, OwnedFont> fitted;
  OwnedFont& slot = fitted[smaller.lfHeight];
  if (!slot) slot.reset(CreateFontIndirectW(&smaller));
  return slot.get();
}

// Text whose CR LF line ends were converted once more has CR CR LF for each, which a rich-edit
// box makes a single blank of; taken as one line end, the text keeps the lines the user sees in
// the editor it came from. Every other CR and LF stays as it is.
std::wstring WithDoubledLineEndsUndone(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == L"\r\r\n") ++i;
    result += text[i];
  }
  return result;
}

void PasteClipboardText(HWND box) {
  if (!OpenClipboard(box)) return;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = WithDoubledLineEndsUndone(locked);
      GlobalUnlock(data);
    }
  }
  // Closed before the box takes the text: the clipboard is the whole desktop's.
  CloseClipboard();
  if (text) SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text->c_str()));
}

// A rich-edit box pastes the clipboard's text as plain text, in one piece. Its own paste takes
// formatting along and streams the text in pieces, and Wine's then makes two line breaks wherever
// a piece ends between CR and LF: lines of a long paste went missing from the read.
LRESULT CALLBACK PastePlainText(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  const auto held = [](int key) { return GetKeyState(key) < 0; };
  const bool pasteKey = message == WM_KEYDOWN && ((wParam == 'V' && held(VK_CONTROL)) ||
                                                  (wParam == VK_INSERT && held(VK_SHIFT)));
  if (message == WM_PASTE || pasteKey) {
    PasteClipboardText(box);
    return 0;
  }
  if (message == WM_CHAR && wParam == 0x16 && held(VK_CONTROL)) return 0;  // the character of Ctrl+V
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, &PastePlainText, id);
  return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

int ScaleToDpi(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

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

HWND CreateControl(HWND parent, const ControlRow& row, int id) {
  // Without its library the rich-edit class is missing and the creation below fails.
  if (row.kind == ControlKind::RichEdit) LoadRichEditLibrary();
  const UINT dpi = GetDpiForWindow(parent);
  auto [className, style, exStyle] = ClassFor(row.kind);
  // Every other caption stays on one line.
  if (StacksCaption(row)) style |= BS_MULTILINE;
  const int height = row.kind == ControlKind::DropDownList ? row.height + kDropDownListHeight : row.height;
  HWND control = CreateWindowCall(exStyle, className, Widen(row.text).c_str(), WS_CHILD | WS_VISIBLE | style | row.extraStyle,
                                 ScaleToDpi(row.x, dpi), ScaleToDpi(row.y, dpi), ScaleToDpi(row.width, dpi),
                                 ScaleToDpi(height, dpi), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) return nullptr;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(CaptionFont(row, dpi)), FALSE);
  switch (row.kind) {
    case ControlKind::Edit:
    case ControlKind::IntegerEdit:
    case ControlKind::MultiLineEdit:
    case ControlKind::ScrollingEdit: SendMessageW(control, EM_SETLIMITTEXT, 0, 0); break;
    case ControlKind::RichEdit:
      SendMessageW(control, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
      // A box that scrolls sideways keeps each line on one row: pasted YAML reads by its
      // indents, and a long paste lays out several times faster unwrapped.
      if (row.extraStyle & ES_AUTOHSCROLL) SendMessageW(control, EM_SETTARGETDEVICE, 0, 1);
      SetWindowSubclass(control, &PastePlainText, 0, 0);
      break;
    case ControlKind::DropDownList:
      for (std::string_view item : row.items) SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
      SendMessageW(control, CB_SETCURSEL, 0, 0);
      break;
    default: break;
  }
  return control;
}

void DrawStackedCaption(HDC dc, const RECT& button, std::string_view caption, HFONT font, UINT dpi) {
  // The button would break its caption inside the theme's margins, which stay as many pixels at
  // any DPI: above 96 DPI two characters a line would fit. With margins that grow with the DPI,
  // the lines stay those of 96 DPI.
  const int margin = ScaleToDpi(kCaptionMargin, dpi);
  RECT box = button;
  InflateRect(&box, -margin, -margin);
  const std::wstring text = Widen(caption);
  const HGDIOBJ previousFont = SelectObject(dc, font);
  RECT lines = box;
  DrawTextW(dc, text.c_str(), -1, &lines, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
  OffsetRect(&box, 0, (box.bottom - box.top - (lines.bottom - lines.top)) / 2);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextW(dc, text.c_str(), -1, &box, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
  SelectObject(dc, previousFont);
}

LRESULT DrawButtonCaption(const NMCUSTOMDRAW& draw, const ControlRow& row) {
  if (draw.dwDrawStage != CDDS_PREPAINT || !StacksCaption(row)) return CDRF_DODEFAULT;
  const HWND button = draw.hdr.hwndFrom;
  const UINT dpi = GetDpiForWindow(button);
  DrawStackedCaption(draw.hdc, draw.rc, GetText(button), reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)), dpi);
  // Skipping the button's own drawing skips its focus rectangle too.
  if ((draw.uItemState & CDIS_FOCUS) && !(SendMessageW(button, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    const int margin = ScaleToDpi(kCaptionMargin, dpi);
    RECT focus = draw.rc;
    InflateRect(&focus, -margin, -margin);
    DrawFocusRect(draw.hdc, &focus);
  }
  return CDRF_SKIPDEFAULT;
}

}  // namespace quillory
