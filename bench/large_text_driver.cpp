// Drives Quillory.exe as a user would with a large item: pastes it into the paste dialog and reads
// it, then opens its lore editor, and prints how long each step kept the program busy.
// Usage: large_text_driver <path to Quillory.exe>
//
// The windows are found by class and text, as a user finds them, not by control ids. A step ends
// when the program answers a sent message again (it is back in its message loop) and has painted.

#include <windows.h>
#include <richedit.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLoreLines = 10000;
constexpr DWORD kStepLimitMs = 180000;
constexpr wchar_t kItemKey[] = L"large_lore_item";

double NowMs() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / frequency;
}

std::string Utf8(const std::wstring& text) {
  std::string out(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  out.pop_back();
  return out;
}

[[noreturn]] void Fail(const std::wstring& what) { throw std::runtime_error(Utf8(what)); }

// About 90 characters, mixed as lore is: colour codes, Chinese, a symbol, placeholders, an apostrophe.
std::wstring LoreLine(int index) {
  return L"&7第 " + std::to_wstring(index) +
         L" 行 ❤ &eit's %player_name% at %server_name%: a line of lore for the players &a绿色";
}

// As a single-quoted YAML scalar writes it.
std::wstring Quoted(std::wstring text) {
  for (std::size_t at = text.find(L'\''); at != std::wstring::npos; at = text.find(L'\'', at + 2))
    text.insert(at, 1, L'\'');
  return text;
}

std::wstring ItemBlock(int lines) {
  std::wstring block = std::wstring(L"  '") + kItemKey +
                       L"':\r\n    material: PAPER\r\n    slot: 13\r\n    display_name: '&e说明'\r\n"
                       L"    priority: 1\r\n    lore:";
  for (int i = 0; i < lines; ++i) block += L"\r\n    - '" + Quoted(LoreLine(i)) + L"'";
  return block + L"\r\n";
}

std::wstring Lore(int lines) {
  std::wstring lore;
  for (int i = 0; i < lines; ++i) lore += (i ? L"\r\n" : L"") + LoreLine(i);
  return lore;
}

// The number of empty lines that shown has beyond the lore (which has none), or -1 when they
// differ otherwise. Wine's rich edit reads streamed text in chunks of 2048 characters and makes a
// CR LF that a chunk boundary splits into two line breaks, and the program streams the lore in.
int SpuriousEmptyLines(std::wstring shown, const std::wstring& lore) {
  int found = 0;
  for (std::size_t at = shown.find(L"\r\n\r\n"); at != std::wstring::npos; at = shown.find(L"\r\n\r\n", at)) {
    shown.erase(at, 2);
    ++found;
  }
  return shown == lore ? found : -1;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The caption as the system keeps it; enough for buttons and labels of another process.
std::wstring CaptionOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The text of an edit or rich-edit box of another process: only a sent WM_GETTEXT reaches it.
std::wstring BoxText(HWND box) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kStepLimitMs, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                      kStepLimitMs, &copied);
  text.resize(copied);
  return text;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND Child(HWND parent, const wchar_t* className, const wchar_t* caption = nullptr) {
  for (HWND child : Children(parent))
    if (_wcsicmp(ClassOf(child).c_str(), className) == 0 && (!caption || CaptionOf(child) == caption)) return child;
  return nullptr;
}

// The nearest control of the class right of a label, on the label's row: the main window's
// fields and "编辑" buttons stand right of the labels that name them.
HWND RightOfLabel(HWND window, const wchar_t* label, const wchar_t* className, const wchar_t* caption = nullptr) {
  const HWND labelWindow = Child(window, L"Static", label);
  if (!labelWindow) Fail(std::wstring(L"no label ") + label);
  RECT at;
  GetWindowRect(labelWindow, &at);
  HWND best = nullptr;
  LONG bestGap = LONG_MAX;
  for (HWND child : Children(window)) {
    if (_wcsicmp(ClassOf(child).c_str(), className) != 0 || (caption && CaptionOf(child) != caption)) continue;
    RECT r;
    GetWindowRect(child, &r);
    if (r.left < at.left || r.top >= at.bottom || r.bottom <= at.top) continue;
    if (r.left - at.right < bestGap) bestGap = r.left - at.right, best = child;
  }
  if (!best) Fail(std::wstring(L"nothing right of the label ") + label);
  return best;
}

std::vector<HWND> VisibleTopWindows(DWORD process) {
  struct Search {
    DWORD process;
    std::vector<HWND> found;
  } search{process, {}};
  EnumWindows(
      [](HWND window, LPARAM self) {
        auto& s = *reinterpret_cast<Search*>(self);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s.process && IsWindowVisible(window)) s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

template <typename Condition>
auto WaitFor(const wchar_t* what, Condition condition) {
  const double start = NowMs();
  for (;;) {
    if (auto result = condition()) return result;
    if (NowMs() - start > kStepLimitMs) Fail(std::wstring(L"timed out waiting for ") + what);
    Sleep(1);
  }
}

// The paste dialog and the lore editor: the program's other window with a rich-edit box.
HWND RichEditWindow(DWORD process, HWND mainWindow) {
  for (HWND window : VisibleTopWindows(process))
    if (window != mainWindow && Child(window, MSFTEDIT_CLASS)) return window;
  return nullptr;
}

// Returns once the window's thread is back in its message loop and the window has painted.
void WaitIdle(HWND window) {
  DWORD_PTR result;
  if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kStepLimitMs, &result))
    Fail(L"the program did not answer");
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The face that the dialog font of this prefix resolves to, as the program gets it too.
std::wstring DialogFace() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(screen, LF_FACESIZE, face);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return face;
}

// The program under test; ended when the run is over, however it ends.
class Program {
 public:
  explicit Program(const std::wstring& path) {
    std::wstring command = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_))
      Fail(L"cannot start " + path);
    WaitForInputIdle(info_.hProcess, kStepLimitMs);
  }
  ~Program() {
    if (WaitForSingleObject(info_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD id() const { return info_.dwProcessId; }

 private:
  PROCESS_INFORMATION info_{};
};

void Run(const std::wstring& exe, int lines) {
  const std::wstring lore = Lore(lines);

  Program program(exe);
  const HWND main = WaitFor(L"the main window", [&]() -> HWND {
    for (HWND window : VisibleTopWindows(program.id()))
      if (CaptionOf(window) == L"Quillory") return window;
    return nullptr;
  });
  const HWND readButton = Child(main, L"Button", L"读取");
  if (!readButton) Fail(L"no button 读取");
  const HWND loreButton = RightOfLabel(main, L"lore", L"Button", L"编辑");
  const HWND itemKeyField = RightOfLabel(main, L"物品标题", L"Edit");

  PostMessageW(readButton, BM_CLICK, 0, 0);
  const HWND dialog = WaitFor(L"the paste dialog", [&] { return RichEditWindow(program.id(), main); });
  WaitIdle(dialog);
  const HWND pasteBox = Child(dialog, MSFTEDIT_CLASS);
  const HWND okButton = Child(dialog, L"Button", L"确定");
  if (!okButton) Fail(L"no button 确定 in the paste dialog");

  // Set, not pasted from the clipboard: Wine's paste reads the clipboard text in chunks of 2048
  // characters and makes a CR LF that a chunk boundary splits into two line breaks.
  const std::wstring block = ItemBlock(lines);
  const double pasteStart = NowMs();
  DWORD_PTR result;
  SendMessageTimeoutW(pasteBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(block.c_str()), SMTO_NORMAL, kStepLimitMs,
                      &result);
  WaitIdle(dialog);
  const double readStart = NowMs();
  PostMessageW(okButton, BM_CLICK, 0, 0);
  WaitFor(L"the paste dialog to close", [&] { return !IsWindow(dialog); });
  WaitIdle(main);
  const double readEnd = NowMs();
  if (BoxText(itemKeyField) != kItemKey) Fail(L"the read did not fill the item key");

  const double editorStart = NowMs();
  PostMessageW(loreButton, BM_CLICK, 0, 0);
  const HWND editor = WaitFor(L"the lore editor", [&] { return RichEditWindow(program.id(), main); });
  const HWND loreBox = Child(editor, MSFTEDIT_CLASS);
  WaitFor(L"the whole lore in the lore editor", [&] {
    WaitIdle(editor);
    DWORD_PTR length = 0;
    SendMessageTimeoutW(loreBox, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kStepLimitMs, &length);
    return length >= lore.size() - static_cast<std::size_t>(lines - 1);  // CR alone between lines at least
  });
  const double editorEnd = NowMs();
  const int emptyLines = SpuriousEmptyLines(BoxText(loreBox), lore);
  if (emptyLines < 0) Fail(L"the lore editor does not show the pasted lore");

  std::printf("paste+read %.0f ms, lore editor %.0f ms "
              "(paste %.0f ms, read %.0f ms; %d lines, %zu bytes; dialog face %s)\n",
              readEnd - pasteStart, editorEnd - editorStart, readStart - pasteStart, readEnd - readStart, lines,
              Utf8(block).size(), Utf8(DialogFace()).c_str());
  std::fflush(stdout);
  if (emptyLines > 0)
    std::fprintf(stderr, "note: the lore editor shows %d empty lines that the lore does not have\n", emptyLines);

  if (const HWND cancel = Child(editor, L"Button", L"取消"))
    SendMessageTimeoutW(cancel, BM_CLICK, 0, 0, SMTO_NORMAL, kStepLimitMs, &result);
  PostMessageW(main, WM_CLOSE, 0, 0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: large_text_driver <Quillory.exe>\n");
    return 2;
  }
  try {
    Run(argv[1], kLoreLines);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "large_text_driver: %s\n", error.what());
    return 1;
  }
  return 0;
}
