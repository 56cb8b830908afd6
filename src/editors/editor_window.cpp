#include "editors/editor_window.h"

#include <memory>

#include "editors/caret_insertion.h"
#include "platform/control_table.h"
#include "platform/hotkey_registry.h"
#include "platform/shell.h"
#include "platform/system_library.h"
#include "platform/win_text.h"
#include "platform/window.h"
#include "text/find_by_name.h"

namespace quillory {
namespace {

constexpr int kSelectAllHotkeyId = 3136;
constexpr COLORREF kWarningRed = RGB(255, 0, 0);

// Carets are UTF-8 byte offsets; the box counts UTF-16 units.
int ByteOffset(std::string_view text, std::size_t utf16Offset) {
  return TextByteLength(Narrow(Widen(text).substr(0, utf16Offset)));
}

WPARAM Utf16Offset(std::string_view text, int byteOffset) {
  return Widen(text.substr(0, static_cast<std::size_t>(byteOffset))).size();
}

bool BoxIsRichEdit(const EditorForm& form) {
  return ControlTable(form.controls).Row(form.box)->kind == ControlKind::RichEdit;
}

LRESULT CALLBACK SelectAllLoreInput(HWND editor, UINT, WPARAM, LPARAM);

class EditorWindow : public Window {
 public:
  EditorWindow(const EditorForm& form, FormValues& holders, HWND mainWindow)
      : form_(form), controls_(form.controls), holders_(holders), mainWindow_(mainWindow) {}

  // Shows the editor for row's holder; false when its window could not be made. From a true on,
  // the editor owns itself until its window ends.
  bool Open(const HolderRow& row) {
    if (!Create(L"QuilloryEditor", {row.caption, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 50, 50, form_.width, form_.height}))
      return false;
    ownsItself_ = true;
    ShowWindow(hwnd(), SW_SHOW);
    FillBox();
    EnableWindow(mainWindow_, FALSE);
    return true;
  }

  void SelectWholeBox() const { SendMessageW(Control(form_.box), EM_SETSEL, 0, -1); }

  HWND Control(std::string_view name) const { return controls_.Control(hwnd(), name); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CREATE:
        if (!controls_.CreateAll(hwnd())) return -1;
        if (form_.holdsSelectAllHotkey) TakeSelectAllHotkey();
        break;
      case WM_COMMAND: OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
      case WM_CTLCOLORSTATIC:
        if (!form_.warning.empty() && reinterpret_cast<HWND>(lParam) == Control(form_.warning)) {
          const HDC dc = reinterpret_cast<HDC>(wParam);
          SetTextColor(dc, kWarningRed);
          SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
          return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
      case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE); break;
      case WM_CLOSE:
        // Only OK and Cancel end an editor: a plain close would leave the main window disabled.
        MessageBoxW(hwnd(), L"请点击确定或取消！关闭窗口", L"提示", MB_OK);
        return 0;
      default: break;
    }
    return Window::HandleMessage(message, wParam, lParam);
  }

  void OnDestroyed() override {
    if (ownsItself_) delete this;
  }

 private:

  std::string BoxText() const {
    const HWND box = Control(form_.box);
    return BoxIsRichEdit(form_) ? GetRichEditText(box) : GetText(box);
  }

  // The caption names the holder. An empty holder leaves the box as its form has it: the
  // template of the enchantment and banner editors, empty in the others.
  void FillBox() {
    if (const std::string* holder = CaptionedHolder(); holder && !holder->empty()) SetBoxText(*holder);
  }

  // The holder that the caption names, or nullptr.
  std::string* CaptionedHolder() {
    const HolderRow* row = FindByName(form_.holders, &HolderRow::caption, GetText(hwnd()));
    return row ? &(holders_.*row->holder) : nullptr;
  }

  void SetBoxText(std::string_view text) const {
    const HWND box = Control(form_.box);
    BoxIsRichEdit(form_) ? SetRichEditText(box, text) : SetText(box, text);
  }

  void WriteHolder() {
    if (std::string* holder = CaptionedHolder()) *holder = BoxText();
  }

  void Finish(bool keep) {
    if (keep) WriteHolder();
    // Enabled before the editor goes, so that the main window becomes the active one again.
    EnableWindow(mainWindow_, TRUE);
    DestroyWindow(hwnd());
  }

  void OnCommand(HWND control, int code) {
    const std::string_view name = controls_.NameOf(control);
    if (name.empty()) return;
    if (name == form_.box) {
      if (code == EN_KILLFOCUS && form_.savedCaret) SaveCaret();
      return;
    }
    if (code != BN_CLICKED) return;
    if (name == form_.ok) return Finish(true);
    if (name == form_.cancel) return Finish(false);
    if (const TextButton* token = FindByName(form_.tokens, &TextButton::button, name)) return InsertToken(token->text);
    if (const TextButton* append = FindByName(form_.appends, &TextButton::button, name)) return AppendToBox(append->text);
    if (const PageButton* page = FindByName(form_.pages, &PageButton::button, name))
      for (std::string_view address : page->addresses) OpenWebPage(address);
  }

  void SaveCaret() {
    DWORD start = 0;
    SendMessageW(Control(form_.box), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    *form_.savedCaret = ByteOffset(GetText(Control(form_.box)), start);
  }

  void InsertToken(std::string_view token) {
    const HWND box = Control(form_.box);
    const Insertion insertion = InsertAtCaret(GetText(box), *form_.savedCaret, token);
    SetText(box, insertion.text);
    SetFocus(box);
    const WPARAM caret = Utf16Offset(insertion.text, insertion.caret);
    SendMessageW(box, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    SendMessageW(box, EM_SCROLLCARET, 0, 0);  // the new text starts scrolled to its top
  }

  void AppendToBox(std::string_view text) {
    const HWND box = Control(form_.box);
    const int end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, end, end);
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Widen(text).c_str()));
  }

  // A system-wide Ctrl+A would take the key from every other program, so the editor holds it only
  // while it is the active window.
  void OnActivate(bool active) {
    if (!form_.holdsSelectAllHotkey) return;
    if (active && !holdsHotkey_) TakeSelectAllHotkey();
    if (!active && holdsHotkey_) {
      UnregisterWindowHotkey(hwnd(), kSelectAllHotkeyId);
      holdsHotkey_ = false;
    }
  }

  void TakeSelectAllHotkey() {
    holdsHotkey_ = RegisterWindowHotkey(hwnd(), MOD_CONTROL, 'A', &SelectAllLoreInput, kSelectAllHotkeyId);
  }

  const EditorForm& form_;
  const ControlTable controls_;
  FormValues& holders_;
  HWND mainWindow_;
  bool ownsItself_ = false;
  bool holdsHotkey_ = false;
};

// The hotkey reaches the window it was registered for: the lore editor that is open.
LRESULT CALLBACK SelectAllLoreInput(HWND editor, UINT, WPARAM, LPARAM) {
  if (auto* self = dynamic_cast<EditorWindow*>(Window::FromHandle(editor))) self->SelectWholeBox();
  return 0;
}

}  // namespace

void OpenEditorWindow(const EditorForm& form, const HolderRow& row, FormValues& holders, HWND mainWindow) {
  if (BoxIsRichEdit(form) && !LoadRichEditOrSaySo(mainWindow)) return;
  auto editor = std::make_unique<EditorWindow>(form, holders, mainWindow);
  if (!editor->Open(row)) return ReportWindowNotOpened(mainWindow);
  editor.release();  // it ends with its window
}

}  // namespace quillory
