#pragma once
// Binds system-wide hotkeys to routines: the registry registers the hotkey for a window and puts
// its own window procedure in front of that window's, which hands WM_HOTKEY to the routine.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillory {

// The two system calls, replaceable by tests for the refusals that cannot be arranged for real.
struct HotkeySystemCalls {
  BOOL(WINAPI* registerHotKey)(HWND, int, UINT, UINT) = &RegisterHotKey;
  BOOL(WINAPI* unregisterHotKey)(HWND, int) = &UnregisterHotKey;
};
inline HotkeySystemCalls HotkeySystem;

struct HotkeyEntry {
  HWND window;  // only to unregister the hotkey again
  std::int32_t id;
  WNDPROC routine;  // called with the four arguments of the WM_HOTKEY message
};

// Unregisters every earlier entry's hotkey with the same id, then registers and records the new
// one. Fails for id 0 or when the system refuses; nothing is recorded then.
bool RegisterWindowHotkey(HWND window, UINT modifiers, UINT virtualKey, WNDPROC routine, std::int32_t id);

// Ends the window's registration of that id; its entry stays in the table.
void UnregisterWindowHotkey(HWND window, std::int32_t id);

LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// One entry per successful registration, in that order; entries stay when their hotkey is
// unregistered or their window is gone.
const std::vector<HotkeyEntry>& HotkeyTable();

// Position (from 1) of the first entry with that id, or 0.
std::size_t FindHotkeyEntry(std::int32_t id);

// The procedure that the registry replaced in the first window it routed; null before that.
WNDPROC PreviousWindowProc();

// As at the start of a run: no entry and no replaced procedure. Unregisters nothing and gives no
// window its procedure back, so no routed window may be left.
void ResetHotkeyRegistry();

// Releases every entry and the table's memory; unregisters nothing (the hotkeys end with their
// windows) and keeps the replaced procedure.
void ReleaseHotkeyTable();

}  // namespace quillory
