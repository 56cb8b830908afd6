#include "platform/hotkey_registry.h"

namespace quillory {
namespace {

// A routed window whose former procedure differs from PreviousWindowProc keeps its own here.
constexpr wchar_t kOwnPreviousProc[] = L"QuilloryHotkeyPreviousProc";

WNDPROC PreviousProcOf(HWND window) {
  if (auto own = reinterpret_cast<WNDPROC>(GetPropW(window, kOwnPreviousProc))) return own;
  return PreviousWindowProc;
}

// Every registered window is routed once: PreviousWindowProc serves the first one and every later
// one with the same former procedure (all windows of one class).
void Route(HWND window) {
  const auto registry = reinterpret_cast<LONG_PTR>(&HotkeyWindowProc);
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == registry) return;
  const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, registry));
  if (!PreviousWindowProc)
    PreviousWindowProc = previous;
  else if (previous != PreviousWindowProc)
    SetPropW(window, kOwnPreviousProc, reinterpret_cast<HANDLE>(previous));
}

}  // namespace

bool RegisterWindowHotkey(HWND window, UINT modifiers, UINT virtualKey, WNDPROC routine, std::int32_t id) {
  for (const HotkeyEntry& entry : HotkeyTable)
    if (entry.id == id) HotkeySystem.unregisterHotKey(entry.window, entry.id);
  if (id == 0) return false;
  if (!HotkeySystem.registerHotKey(window, id, modifiers, virtualKey)) return false;
  HotkeyTable.push_back({window, id, routine});
  Route(window);
  return true;
}

void UnregisterWindowHotkey(HWND window, std::int32_t id) { HotkeySystem.unregisterHotKey(window, id); }

LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = PreviousProcOf(window);
  if (message == WM_HOTKEY) {
    if (const std::size_t position = FindHotkeyEntry(static_cast<std::int32_t>(wParam)))
      return CallWindowProcW(HotkeyTable[position - 1].routine, window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) RemovePropW(window, kOwnPreviousProc);
  return CallWindowProcW(previous, window, message, wParam, lParam);
}

std::size_t FindHotkeyEntry(std::int32_t id) {
  for (std::size_t i = 0; i < HotkeyTable.size(); ++i)
    if (HotkeyTable[i].id == id) return i + 1;
  return 0;
}

}  // namespace quillory
