/*
 * Runs the main window: it builds the controls, paints them, and turns clicks and keys into
 * actions. Button clicks arrive through the window's own messages and Enter through a subclass on
 * each control, and both end in the same dispatcher. Generating reads the form into plain values,
 * passes them to a generator and appends the result to the output box; reading a pasted
 * configuration goes the other way. Long values live in holders_, which the editors change
 * directly. Controls must exist before anything looks them up by name, and the window must outlive
 * them because they call back into it.
 */
#include "main_window/main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "editors/open_editor.h"
#include "generator/generators.h"
#include "main_window/pictures.h"
#include "platform/resource_bytes.h"
#include "platform/shell.h"
#include "platform/win_text.h"
#include "reader/parse_pasted_config.h"
#include "reader/paste_dialog.h"
#include "reader/read_into_form.h"
#include "resource_ids.h"
#include "state/program_state.h"

namespace quillory {
namespace {

// Windows identifies a subclass by procedure and id together, so adding and removing must use the
// same value.
constexpr UINT_PTR kSubclassId = 1;
// The result of ModifierState when Ctrl is down without Shift or Alt.
constexpr int kCtrlAlone = 1;
constexpr COLORREF kHintBarColour = RGB(108, 189, 249);

// Packs the keys into bits: Ctrl 1, Shift 2, Alt 4, so Ctrl+Shift gives 3 and is not mistaken for
// Ctrl alone. GetKeyState is negative while a key is down, and it reports the state as of the
// message being handled.
int ModifierState() {
  return (GetKeyState(VK_CONTROL) < 0 ? 1 : 0) | (GetKeyState(VK_SHIFT) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

}  // namespace

// WM_CREATE is handled inside Create, so controls and pictures are ready when it returns. If it
// fails, the constructor ends early and there is no window to place.
MainWindow::MainWindow() {
  // Without a sizing border or maximize box the client area keeps its size, which the prepared
  // background relies on. WS_CLIPCHILDREN keeps background painting off the controls.
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLORY));
  if (!Create(L"QuilloryMainWindow", {"Quillory", style, 0, 0, 830, 629}, nullptr, icon)) return;
  // The frame is fixed in size; it opens centred on the primary screen's work area.
  RECT work{}, frame{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(hwnd(), &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // On a 1920 by 1040 work area an 830 by 629 frame lands at 545, 205. The lower limit of 0 keeps
  // the top left corner, and with it the title bar, in view when the area is smaller than the
  // frame.
  SetWindowPos(hwnd(), nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The controls call back into the window while they go, so it goes while all of it is there.
MainWindow::~MainWindow() { Destroy(); }

HWND MainWindow::Control(std::string_view name) const { return kMainWindowControls.Control(hwnd(), name); }

// A case that breaks out of the switch leaves the message to the base class; one that returns has
// answered it completely.
LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Returning -1 makes Windows destroy the window and fail its creation. WM_DESTROY then
      // arrives with created_ still false.
      if (!CreateControls()) return -1;
      PreparePictures();
      created_ = true;
      return 0;
    case WM_ERASEBKGND:
      // Without a background picture the base class erases the window.
      if (!backgroundScaled_) break;
      DrawStretched(reinterpret_cast<HDC>(wParam), {0, 0, backgroundSize_.cx, backgroundSize_.cy},
                    backgroundScaled_.get());
      // Non-zero tells Windows that the background has been drawn, so it is not erased again.
      return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HBRUSH brush = ControlBackground(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_DRAWITEM: {
      // Anything other than "图片框2" gets the colour codes, so a third owner-drawn control would
      // need a case of its own.
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const std::string_view name = kMainWindowControls.NameOf(item->hwndItem);
      DrawStretched(item->hDC, item->rcItem, name == "图片框2" ? slotMap_.get() : colourCodes_.get());
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code != NM_CUSTOMDRAW) break;
      // The row supplies the caption to draw, and the returned value tells the button how to go on
      // with its painting.
      if (const ControlRow* row = kMainWindowControls.Row(kMainWindowControls.NameOf(header->hwndFrom)))
        return DrawButtonCaption(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam), *row);
      break;
    }
    case WM_COMMAND:
      // Other notifications, such as those of the edit fields, are dropped here.
      if (HIWORD(wParam) == BN_CLICKED) OnClick(kMainWindowControls.NameOf(reinterpret_cast<HWND>(lParam)));
      return 0;
    case WM_ACTIVATE:
      // The message is not passed on, because the default handling would give the focus to the
      // frame itself instead of the remembered control.
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_DESTROY:
      // A window that failed half-made has ended no program.
      if (created_) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

// Subclassing needs existing handles, so it follows CreateAll. Every control gets this object's
// address as its callback data.
bool MainWindow::CreateControls() {
  if (!kMainWindowControls.CreateAll(hwnd())) return false;
  for (const ControlRow& row : kMainWindowControls.rows())
    SetWindowSubclass(Control(row.name), &MainWindow::ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  SelectItem(kMenuSizeList, kInitialMenuSize);
  // No focus is set yet; the first activation takes it from here and puts the caret in the menu
  // title.
  focus_ = Control("编辑框标题");
  return true;
}

void MainWindow::PreparePictures() {
  slotMap_ = DecodePicture(ResourceBytes(IDR_SLOT_MAP));
  colourCodes_ = DecodePicture(ResourceBytes(IDR_COLOUR_CODES));
  hintBrush_.reset(CreateSolidBrush(kHintBarColour));
  // The window never changes size: the background is decoded once at the client area's size, so
  // that painting is a plain copy and labels can take it as their brush.
  RECT client;
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  GetClientRect(hwnd(), &client);
  backgroundSize_ = {client.right, client.bottom};
  backgroundScaled_ = DecodePicture(ResourceBytes(IDR_BACKGROUND), backgroundSize_);
  // Without the picture there is no brush either, and ControlBackground then returns null for
  // everything but the hint bar.
  if (backgroundScaled_) backgroundBrush_.reset(CreatePatternBrush(backgroundScaled_.get()));
}

// Windows does not free a brush returned for these messages, so the window keeps ownership and can
// hand out the same one at each paint.
HBRUSH MainWindow::ControlBackground(HWND control, HDC dc) const {
  SetTextColor(dc, RGB(0, 0, 0));
  if (kMainWindowControls.NameOf(control) == kHintBar) {
    // Text is drawn on its own background colour, which has to match the brush or the letters
    // would stand in boxes.
    SetBkColor(dc, kHintBarColour);
    return hintBrush_.get();
  }
  if (!backgroundBrush_) return nullptr;
  // The label shows the piece of the window picture that lies under it.
  POINT origin{0, 0};
  // For a label at 72, 32 this gives 72, 32. Setting the brush origin to -72, -32 then puts that
  // point of the picture at the label's top left corner.
  MapWindowPoints(control, hwnd(), &origin, 1);
  SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
  SetBkMode(dc, TRANSPARENT);
  return backgroundBrush_.get();
}

// Remembers the focused control when the window loses activation and restores it on return, for
// instance after an editor closes. A minimized window is skipped, so focus_ keeps its value until
// it is restored.
void MainWindow::OnActivate(bool active) {
  if (!active) {
    HWND focused = GetFocus();
    if (focused && IsChild(hwnd(), focused)) focus_ = focused;
  } else if (focus_ && !IsIconic(hwnd())) {
    SetFocus(focus_);
  }
}

// Sees each control's messages before the control does. When OnControlMessage returns true the
// control never gets the message. WM_NCDESTROY is the last one, so the subclass is removed there
// and the message is still passed on.
LRESULT CALLBACK MainWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  if (message == WM_NCDESTROY)
    RemoveWindowSubclass(control, &MainWindow::ControlProc, kSubclassId);
  else if (reinterpret_cast<MainWindow*>(self)->OnControlMessage(control, message, wParam))
    return 0;
  return DefSubclassProc(control, message, wParam, lParam);
}

// Returns true to swallow the message. Tab is tested first, so it moves the focus from every
// control, including the fields with an Enter action.
bool MainWindow::OnControlMessage(HWND control, UINT message, WPARAM wParam) {
  const std::string_view name = kMainWindowControls.NameOf(control);
  // The window runs without dialog navigation (it would turn Enter into IDOK), so Tab is moved
  // here; nor may a tab character reach the output box, as YAML allows none.
  if (wParam == VK_TAB && (message == WM_KEYDOWN || message == WM_CHAR)) {
    // VK_TAB and the tab character are both 9, so one test covers both messages. The key press
    // moves the focus, backwards with Shift, and the character is only swallowed.
    if (message == WM_KEYDOWN) SetFocus(GetNextDlgTabItem(hwnd(), control, GetKeyState(VK_SHIFT) < 0));
    return true;
  }
  // The control still gets the mouse message. Where there is no hint, the bar keeps its text.
  if (message == WM_MOUSEMOVE) {
    if (const std::optional<std::string_view> hint = HintOf(name)) SetText(Control(kHintBar), *hint);
    return false;
  }
  if (const std::optional<EnterKey> enter = EnterKeyOf(name)) {
    // With Alt held the key arrives as its system twin; Enter generates whatever is held.
    const UINT event = message == WM_SYSKEYDOWN ? WM_KEYDOWN
                       : message == WM_SYSKEYUP ? WM_KEYUP
                       : message == WM_SYSCHAR  ? WM_CHAR
                                                : message;
    // The character of an Enter (CR, or LF with Ctrl) would only make the field beep.
    if (event == WM_CHAR) return wParam == '\r' || wParam == '\n';
    // In the material field the press of Enter passes through here and its release runs the
    // action; in the other fields it is the reverse.
    if (event != enter->event || wParam != VK_RETURN) return false;
    Run(enter->generate);
    return true;
  }
  if (name == kOutputBox) {
    if (message == WM_KEYDOWN) return OutputBoxKeyDown(wParam, ModifierState());
    // The character that Ctrl+A makes goes with the swallowed key.
    if (message == WM_CHAR) return wParam == 1 && ModifierState() == kCtrlAlone;
  }
  return false;
}

// The order is action, then pages, then editor. Editors come last because OpenEditor accepts any
// name and ignores those it does not know.
void MainWindow::OnClick(std::string_view button) {
  if (const std::optional<Action> action = ClickActionOf(button)) return Run(*action);
  if (const std::span<const std::string_view> pages = PagesOf(button); !pages.empty()) {
    for (std::string_view page : pages) OpenWebPage(page);
    return;
  }
  // The editors know which buttons open them; any other button opens nothing.
  OpenEditor(button, holders_, hwnd());
}

// Clicks and Enter meet here, so a new Action needs a case in this switch to have any effect.
void MainWindow::Run(Action action) {
  switch (action) {
    case Action::ClearOutput: return ClearOutput();
    case Action::ClearHeaderFields: return ClearHeaderFields();
    case Action::ClearItemFields: return ClearItemFields();
    case Action::GenerateMenuHeader: return GenerateMenuHeader();
    case Action::GenerateItem: return GenerateItem();
    case Action::ReadPastedConfig: return ReadPastedConfig();
    case Action::ShowItemIds: return ShowItemIds();
  }
}

// With a part given, fields of the other form keep their default values; without one, both forms
// are read. A field is a list when its list member pointer is set, otherwise text from a holder or
// a control.
FormValues MainWindow::ReadForm(std::optional<FormPart> part) const {
  FormValues form;
  for (const FormField& field : kFormFields) {
    if (part && field.form != *part) continue;
    if (field.list)
      form.*field.list = ReadList(field.name);
    else
      form.*field.text = field.place == FieldPlace::Holder ? holders_.*field.text : GetText(Control(field.name));
  }
  return form;
}

// Overwrites every field of both forms, so the caller must pass complete values. For lists just
// the index counts; the text in ListChoice is ignored.
void MainWindow::WriteForm(const FormValues& form) {
  for (const FormField& field : kFormFields) {
    if (field.list)
      SelectItem(field.name, (form.*field.list).index);
    else
      SetFieldText(field, form.*field.text);
  }
}

// Cleared does not have to mean empty: each field's table row says which text or index it goes
// back to.
void MainWindow::ClearForm(FormPart part) {
  for (const FormField& field : kFormFields) {
    if (field.form != part) continue;
    if (field.list)
      SelectItem(field.name, field.clearedIndex);
    else
      SetFieldText(field, field.cleared);
  }
}

void MainWindow::SetFieldText(const FormField& field, std::string_view text) {
  if (field.place == FieldPlace::Holder)
    (holders_.*field.text).assign(text);
  else
    SetText(Control(field.name), text);
}

// With nothing selected the index is CB_ERR, which is -1. The length query then fails too, and the
// result is that index with an empty text.
ListChoice MainWindow::ReadList(std::string_view name) const {
  HWND list = Control(name);
  ListChoice choice{static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)), {}};
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(choice.index), 0);
  if (length == CB_ERR) return choice;
  // The length leaves out the closing null that CB_GETLBTEXT writes, hence one extra character,
  // cut off again below. For "36" the buffer holds 3 and ends up as 2.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(choice.index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  choice.text = Narrow(text);
  return choice;
}

// CB_SETCURSEL sends no change notification, so setting a list from code triggers nothing else.
void MainWindow::SelectItem(std::string_view list, int index) const {
  SendMessageW(Control(list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void MainWindow::AppendToOutput(std::string_view text) const {
  HWND box = Control(kOutputBox);
  const int end = GetWindowTextLengthW(box);
  // An empty selection at the end makes the next message insert there, instead of replacing what
  // the user has selected.
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

void MainWindow::GenerateMenuHeader() {
  // The quillory:: prefix is needed: inside the class the plain name finds this member function
  // and hides the generator.
  GeneratedText = quillory::GenerateMenuHeader(ReadForm(FormPart::Header), random_);
  // GeneratedText keeps the block without the line end; CR LF is added just for the box, so that
  // the next block starts on a new line.
  AppendToOutput(*GeneratedText + "\r\n");
  SetText(Control(kHintBar), "生成菜单完毕！菜单打开权限 deluxemenus.guimenu.菜单名字（不是标题，是文件名）");
}

// Reads the item part alone, so whatever stands in the header form has no influence on the block.
void MainWindow::GenerateItem() {
  GeneratedText = quillory::GenerateItem(ReadForm(FormPart::Item), random_);
  AppendToOutput(*GeneratedText + "\r\n");
  SetText(Control(kHintBar), "生成物品完毕！");
}

// Empties the box only; GeneratedText still holds the last block.
void MainWindow::ClearOutput() {
  SetText(Control(kOutputBox), "");
  SetText(Control(kHintBar), "提示：输出栏已清空！");
}

void MainWindow::ClearHeaderFields() { ClearForm(FormPart::Header); }

void MainWindow::ClearItemFields() { ClearForm(FormPart::Item); }

// The key is a virtual key code, so 'A' matches with or without Caps Lock. Ctrl+Shift+A gives 3
// and goes on to the box.
bool MainWindow::OutputBoxKeyDown(WPARAM key, int modifiers) const {
  if (key != 'A' || modifiers != kCtrlAlone) return false;
  // The range 0 to -1 selects the whole text.
  SendMessageW(Control(kOutputBox), EM_SETSEL, 0, -1);
  return true;
}

void MainWindow::ReadPastedConfig() {
  std::optional<std::string> pasted = ShowPasteDialog(hwnd());
  // No result from the dialog leaves the form and the last pasted text as they were.
  if (!pasted) return;
  pastedText_ = std::move(*pasted);
  // The current values of both forms go in as the starting point, because WriteForm afterwards
  // writes every field of the result back.
  WriteForm(ReadIntoForm(ParsePastedConfig(pastedText_), ReadForm()));
}

void MainWindow::ShowItemIds() { ShowItemIdPicture(ResourceBytes(IDR_ITEM_IDS)); }

}  // namespace quillory
