#include "platform/hotkey_registry.h"

namespace quillory {
namespace {

std::vector<HotkeyEntry> table;
WNDPROC previousWindowProc = nullptr;

// A routed window whose former procedure differs from previousWindowProc keeps its own here.
constexpr wchar_t kOwnPreviousProc[] = L"QuilloryHotkeyPreviousProc";

WNDPROC PreviousProcOf(HWND window) {
  if (auto own = reinterpret_cast<WNDPROC>(GetPropW(window, kOwnPreviousProc))) return own;
  return previousWindowProc;
}

// Every registered window is routed once: previousWindowProc serves the first one and every later
// one with the same former procedure (all windows of one class).
void Route(HWND window) {
  const auto registry = reinterpret_cast<LONG_PTR>(&HotkeyWindowProc);
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == registry) return;
  const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, registry));
  if (!previousWindowProc)
    previousWindowProc = previous;
  else if (previous != previousWindowProc)
    SetPropW(window, kOwnPreviousProc, reinterpret_cast<HANDLE>(previous));
}

}  // namespace

bool RegisterWindowHotkey(HWND window, UINT modifiers, UINT virtualKey, WNDPROC routine, std::int32_t id) {
  for (const HotkeyEntry& entry : table)
    if (entry.id == id) HotkeySystem.unregisterHotKey(entry.window, entry.id);
  if (id == 0) return false;
  if (!HotkeySystem.registerHotKey(window, id, modifiers, virtualKey)) return false;
  table.push_back({window, id, routine});
  Route(window);
  return true;
}

void UnregisterWindowHotkey(HWND window, std::int32_t id) { HotkeySystem.unregisterHotKey(window, id); }

LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = PreviousProcOf(window);
  if (message == WM_HOTKEY) {
    if (const std::size_t position = FindHotkeyEntry(static_cast<std::int32_t>(wParam)))
      return CallWindowProcW(table[position - 1].routine, window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) RemovePropW(window, kOwnPreviousProc);
  return CallWindowProcW(previous, window, message, wParam, lParam);
}

const std::vector<HotkeyEntry>& HotkeyTable() { return table; }

std::size_t FindHotkeyEntry(std::int32_t id) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].id == id) return i + 1;
  return 0;
}

WNDPROC PreviousWindowProc() { return previousWindowProc; }

void ResetHotkeyRegistry() {
  ReleaseHotkeyTable();
  previousWindowProc = nullptr;
}

void ReleaseHotkeyTable() {
  table.clear();
  table.shrink_to_fit();
}

}  // namespace quillory
