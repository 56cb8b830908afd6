/*
 * Exercises the hotkey registry on real windows and compares its table, the procedure installed on
 * a window, and the messages that reached the callbacks. The window procedures and routines log
 * into shared vectors and answer with distinct numbers (501, 502, 77, 78), so the result of a
 * SendMessageW tells who handled it. Calls to the system go through HotkeySystem, which the
 * fixture points at two logging fakes; systemRefuses makes the registering one fail. The logs are
 * globals and outlive a test, so the fixture clears them and resets the registry before the next
 * one runs.
 */
#include "platform/hotkey_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillory {
namespace {

// What the windows' own procedures and the hotkey routines saw.
struct Call {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Call&) const = default;
};
std::vector<Call> formerSaw, otherFormerSaw, routineSaw, otherRoutineSaw;

// Lies in the WM_APP range, which Windows leaves to applications, so DefWindowProcW gives it no
// meaning of its own.
constexpr UINT kProbe = WM_APP + 7;

LRESULT CALLBACK FormerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Creation, sizing and destruction messages pass by unrecorded; otherwise the exact comparisons
  // of formerSaw would fail.
  if (message == WM_HOTKEY || message == kProbe) {
    formerSaw.push_back({window, message, wParam, lParam});
    return 501;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK OtherFormerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY || message == kProbe) {
    otherFormerSaw.push_back({window, message, wParam, lParam});
    return 502;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Routine(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logs without a filter, so a message wrongly routed here shows up in the vector's size.
  routineSaw.push_back({window, message, wParam, lParam});
  return 77;
}

LRESULT CALLBACK OtherRoutine(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  otherRoutineSaw.push_back({window, message, wParam, lParam});
  return 78;
}

// A second call with a known class name makes RegisterClassW fail, which is ignored: the class
// from the first call is used. A name must therefore come with the same procedure each time.
// Without WS_VISIBLE the window stays hidden.
HWND MakeWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, className, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
}

// The W form matches the W registration. Asked in the other character set, Windows may return a
// handle in place of the address, and comparisons with a function would fail.
WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }

// The system calls as the registry made them, through a seam that grants or refuses.
struct SystemCall {
  bool isRegister;
  HWND window;
  int id;
  bool operator==(const SystemCall&) const = default;
};
std::vector<SystemCall> systemCalls;
bool systemRefuses = false;

// Logs before answering, so a refused registration appears in systemCalls too.
BOOL WINAPI FakeRegister(HWND window, int id, UINT, UINT) {
  systemCalls.push_back({true, window, id});
  return !systemRefuses;
}
// Succeeds even while systemRefuses is set; a refusal concerns registering alone.
BOOL WINAPI FakeUnregister(HWND window, int id) {
  systemCalls.push_back({false, window, id});
  return TRUE;
}

class HotkeyRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHotkeyRegistry();
    HotkeySystem = {&FakeRegister, &FakeUnregister};
    formerSaw.clear();
    otherFormerSaw.clear();
    routineSaw.clear();
    otherRoutineSaw.clear();
    systemCalls.clear();
    systemRefuses = false;
  }
  void TearDown() override {
    // The windows go before the registry is reset, because a routed one still runs
    // HotkeyWindowProc for its destruction messages. A window that a test has already destroyed
    // just makes this call fail.
    for (HWND window : {first, second, stranger}) DestroyWindow(window);
    HotkeySystem = {};
    ResetHotkeyRegistry();
  }

  HWND first = MakeWindow(L"HotkeyTestWindow", &FormerProc);
  HWND second = MakeWindow(L"HotkeyTestWindow", &FormerProc);
  HWND stranger = MakeWindow(L"HotkeyTestOtherWindow", &OtherFormerProc);
};

TEST_F(HotkeyRegistry, TheFirstRegistrationRecordsItsEntryAndRoutesItsWindow) {
  HotkeySystem = {};  // the real calls, with a combination nobody holds
  EXPECT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F9, &Routine, 41));
  ASSERT_EQ(HotkeyTable().size(), 1u);
  EXPECT_EQ(HotkeyTable()[0].window, first);
  EXPECT_EQ(HotkeyTable()[0].id, 41);
  EXPECT_EQ(HotkeyTable()[0].routine, &Routine);
  EXPECT_EQ(ProcedureOf(first), &HotkeyWindowProc);
  EXPECT_EQ(PreviousWindowProc(), &FormerProc);
  // The system holds the combination now, for that window.
  EXPECT_FALSE(RegisterHotKey(stranger, 42, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F9));
  UnregisterWindowHotkey(first, 41);
  // The call that failed above now succeeds, which shows that unregistering released the
  // combination in the system and not just in the table.
  EXPECT_TRUE(RegisterHotKey(stranger, 42, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F9));
  // This registration bypassed the registry, so it is undone by hand.
  UnregisterHotKey(stranger, 42);
}

TEST_F(HotkeyRegistry, HandsItsHotkeyToTheRoutineAndEverythingElseToTheFormerProcedure) {
  ASSERT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL, 'A', &Routine, 3136));
  // A WM_HOTKEY lParam has the modifiers in the low word and the key in the high word: 0x0002 is
  // MOD_CONTROL and 0x41 is 'A'.
  EXPECT_EQ(SendMessageW(first, WM_HOTKEY, 3136, 0x410002), 77);
  EXPECT_EQ(routineSaw, (std::vector<Call>{{first, WM_HOTKEY, 3136, 0x410002}}));
  EXPECT_TRUE(formerSaw.empty());

  EXPECT_EQ(SendMessageW(first, kProbe, 5, 6), 501);
  EXPECT_EQ(SendMessageW(first, WM_HOTKEY, 99, 7), 501);  // an id no entry has
  EXPECT_EQ(formerSaw, (std::vector<Call>{{first, kProbe, 5, 6}, {first, WM_HOTKEY, 99, 7}}));
  EXPECT_EQ(routineSaw.size(), 1u);
}

TEST_F(HotkeyRegistry, IdZeroIsRefusedWithoutAskingTheSystem) {
  EXPECT_FALSE(RegisterWindowHotkey(first, MOD_CONTROL, 'A', &Routine, 0));
  EXPECT_TRUE(systemCalls.empty());
  EXPECT_TRUE(HotkeyTable().empty());
  EXPECT_EQ(ProcedureOf(first), &FormerProc);
  // Null as long as no window has been routed; the first routing sets it.
  EXPECT_EQ(PreviousWindowProc(), nullptr);
}

TEST_F(HotkeyRegistry, ARefusedRegistrationRecordsNothingButHasUnregisteredTheSameId) {
  ASSERT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL, 'A', &Routine, 9));
  systemRefuses = true;
  systemCalls.clear();
  EXPECT_FALSE(RegisterWindowHotkey(stranger, MOD_CONTROL, 'A', &OtherRoutine, 9));
  // The old registration is withdrawn from the window in the entry, first, and not from the window
  // now asking. That happens before the system is asked, so the refusal comes too late to keep it.
  EXPECT_EQ(systemCalls, (std::vector<SystemCall>{{false, first, 9}, {true, stranger, 9}}));
  EXPECT_EQ(HotkeyTable().size(), 1u);
  EXPECT_EQ(ProcedureOf(stranger), &OtherFormerProc);
  EXPECT_EQ(PreviousWindowProc(), &FormerProc);
}

TEST_F(HotkeyRegistry, ASecondWindowWithTheSameIdUnregistersTheFirstAndIsRoutedToo) {
  ASSERT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL, 'A', &Routine, 3136));
  DestroyWindow(first);  // a closed editor: its entry stays, and unregistering it fails harmlessly
  systemCalls.clear();
  ASSERT_TRUE(RegisterWindowHotkey(second, MOD_CONTROL, 'A', &OtherRoutine, 3136));
  EXPECT_EQ(systemCalls, (std::vector<SystemCall>{{false, first, 3136}, {true, second, 3136}}));
  ASSERT_EQ(HotkeyTable().size(), 2u);
  EXPECT_EQ(HotkeyTable()[0].window, first);
  EXPECT_EQ(HotkeyTable()[1].window, second);
  // Positions count from 1, which leaves 0 to mean that no entry has the id. Both entries carry
  // 3136 and the older one is found.
  EXPECT_EQ(FindHotkeyEntry(3136), 1u);
  EXPECT_EQ(PreviousWindowProc(), &FormerProc);
  EXPECT_EQ(ProcedureOf(second), &HotkeyWindowProc);
  // The oldest entry with the id stands in front.
  EXPECT_EQ(SendMessageW(second, WM_HOTKEY, 3136, 0), 77);
  // The routine comes from the first entry, but the window it is given is the one that received
  // the message.
  EXPECT_EQ(routineSaw, (std::vector<Call>{{second, WM_HOTKEY, 3136, 0}}));
  EXPECT_EQ(SendMessageW(second, kProbe, 1, 2), 501);
}

TEST_F(HotkeyRegistry, AWindowOfAnotherClassKeepsItsOwnFormerProcedure) {
  ASSERT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL, 'A', &Routine, 1));
  ASSERT_TRUE(RegisterWindowHotkey(stranger, MOD_CONTROL, 'B', &OtherRoutine, 2));
  EXPECT_EQ(SendMessageW(stranger, kProbe, 3, 4), 502);
  EXPECT_EQ(SendMessageW(first, kProbe, 3, 4), 501);
  EXPECT_EQ(SendMessageW(stranger, WM_HOTKEY, 2, 0), 78);
  EXPECT_EQ(otherFormerSaw, (std::vector<Call>{{stranger, kProbe, 3, 4}}));
  EXPECT_EQ(formerSaw, (std::vector<Call>{{first, kProbe, 3, 4}}));
  // Still the procedure from the first routing, so the 502 above cannot have come through this
  // value.
  EXPECT_EQ(PreviousWindowProc(), &FormerProc);
}

TEST_F(HotkeyRegistry, TwoIdsOnOneWindowEachReachTheirOwnRoutine) {
  ASSERT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL, 'A', &Routine, 1));
  ASSERT_TRUE(RegisterWindowHotkey(first, MOD_CONTROL, 'B', &OtherRoutine, 2));
  EXPECT_EQ(HotkeyTable().size(), 2u);
  EXPECT_EQ(SendMessageW(first, WM_HOTKEY, 2, 0), 78);
  EXPECT_EQ(SendMessageW(first, WM_HOTKEY, 1, 0), 77);
  EXPECT_EQ(routineSaw.size(), 1u);
  EXPECT_EQ(otherRoutineSaw.size(), 1u);
  EXPECT_TRUE(formerSaw.empty());
  // Routed once: a second routing would make the window call itself.
  EXPECT_EQ(PreviousWindowProc(), &FormerProc);
  EXPECT_EQ(SendMessageW(first, kProbe, 0, 0), 501);
  EXPECT_EQ(FindHotkeyEntry(2), 2u);
  EXPECT_EQ(FindHotkeyEntry(3), 0u);
}

}  // namespace
}  // namespace quillory
