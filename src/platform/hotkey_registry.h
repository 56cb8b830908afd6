#pragma once
// Binds system-wide hotkeys to routines: the registry registers the hotkey for a window and puts
// its own window procedure in front of that window's, which hands WM_HOTKEY to the routine.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/program_state.h"

namespace quillory {

// The two system calls, replaceable by tests for the refusals that cannot be arranged for real.
struct HotkeySystemCalls {
  BOOL(WINAPI* registerHotKey)(HWND, int, UINT, UINT) = &RegisterHotKey;
  BOOL(WINAPI* unregisterHotKey)(HWND, int) = &UnregisterHotKey;
};
inline HotkeySystemCalls HotkeySystem;

// Unregisters every earlier entry's hotkey with the same id, then registers and records the new
// one. Fails for id 0 or when the system refuses; nothing is recorded then.
bool RegisterWindowHotkey(HWND window, UINT modifiers, UINT virtualKey, WNDPROC routine, std::int32_t id);

// Ends the window's registration of that id; its entry stays in the table.
void UnregisterWindowHotkey(HWND window, std::int32_t id);

LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Position (from 1) of the first entry with that id, or 0.
std::size_t FindHotkeyEntry(std::int32_t id);

}  // namespace quillory
