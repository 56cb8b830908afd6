/*
 * Opens the real paste dialog over an owner window and checks both the text it returns and the
 * state it leaves behind. ShowPasteDialog blocks until the dialog ends, so the tests set up a
 * ModalDriver first, and its timer step works the dialog from inside that call. What must be
 * observed while the dialog is up goes into locals that the step captures by reference, and these
 * are checked after the call returns.
 */
#include "reader/paste_dialog.h"

#include <gtest/gtest.h>
#include <richedit.h>

#include <functional>
#include <string>

#include "clipboard.h"
#include "held_keys.h"
#include "modal_driver.h"
#include "platform/win_text.h"
#include "platform/window.h"
#include "refused_windows.h"

namespace quillory {
namespace {

class Owner : public Window {
 public:
  Owner() { Create(L"QuilloryPasteTestOwner", {"主窗口", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200}); }
};

// What the test saw of the dialog while it was shown.
struct Seen {
  // Kept after the dialog ends, so that IsWindow can tell whether the handle was destroyed.
  HWND dialog = nullptr;
  HWND owner = nullptr;
  // This and the two texts below start at values the tests do not expect, so a step that never ran
  // cannot pass for a correct reading.
  bool ownerEnabled = true;
  std::string caption = "not read";
  std::string boxText = "not read";
};

// Looks at direct children only and needs the whole text to match; gives null when none does.
HWND ChildWithText(HWND dialog, std::string_view text) {
  return FindWindowExW(dialog, nullptr, nullptr, Widen(text).c_str());
}

// Shows the dialog over owner and, once it is up, pastes text and lets finish end it.
std::optional<std::string> PasteAndFinish(HWND owner, const std::string& text, std::function<void(HWND)> finish,
                                          Seen& seen) {
  ModalDriver driver([&] {
    seen.dialog = FindWindowW(L"QuilloryPasteDialog", nullptr);
    // The window may not exist or be visible yet; false leaves the step in place for the next
    // tick.
    if (!seen.dialog || !IsWindowVisible(seen.dialog)) return false;
    const HWND box = FindWindowExW(seen.dialog, nullptr, MSFTEDIT_CLASS, nullptr);
    seen.owner = GetWindow(seen.dialog, GW_OWNER);
    // Read before finish, since the owner is enabled again once the dialog has ended.
    seen.ownerEnabled = IsWindowEnabled(owner);
    seen.caption = GetText(seen.dialog);
    // Must come before SetText, or it would read back the test's own text.
    seen.boxText = GetRichEditText(box);
    SetText(box, text);
    finish(seen.dialog);
    return true;
  });
  return ShowPasteDialog(owner);
}

void ClickOk(HWND dialog) { SendMessageW(ChildWithText(dialog, "确定"), BM_CLICK, 0, 0); }

TEST(PasteDialog, IsModalOverItsOwnerAndOkGivesThePastedTextWithCrLfBetweenLines) {
  Owner owner;
  const std::string longLore = [] {
    // Comes to 98,890 UTF-16 units: 16 fixed ones per line plus 18,890 digits.
    std::string lines;
    for (int i = 0; i < 5000; ++i) lines += "    - '&7第" + std::to_string(i) + "行 ♥'\r\n";
    return lines;
  }();
  // The empty text shows that OK on an empty box gives an empty string, which is distinct from the
  // nullopt of a cancel.
  for (const std::string& text : {std::string("  '12345':\r\n    material: 2\r\n"), std::string(), longLore}) {
    Seen seen;
    const std::optional<std::string> pasted = PasteAndFinish(owner.hwnd(), text, ClickOk, seen);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(*pasted, text) << "length " << text.size();
    EXPECT_EQ(seen.owner, owner.hwnd());
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_EQ(seen.caption, "");
    EXPECT_EQ(seen.boxText, "") << "every opening starts empty";
    EXPECT_FALSE(IsWindow(seen.dialog));
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  }
}

TEST(PasteDialog, PastesTheWholeClipboardTextAsPlainText) {
  Owner owner;
  // Lines of every length, so that the box's stream pieces, should it stream, end inside a CR LF.
  std::string block = "  'k':\r\n    lore:\r\n";
  // i % 41 gives 0 to 40 x's, so these lines take 13 to 53 bytes in UTF-8.
  for (int i = 0; i < 3000; ++i) block += "    - '" + std::string(static_cast<std::size_t>(i % 41), 'x') + "第'\r\n";
  CopyToClipboard(owner.hwnd(), block);
  const std::function<void(HWND)> pastes[] = {
      [](HWND box) { SendMessageW(box, WM_PASTE, 0, 0); },
      [](HWND box) {
        // A sent key message does not change the keyboard state, so the modifier has to be held
        // separately until both messages are handled.
        HeldKeys control{VK_CONTROL};
        SendMessageW(box, WM_KEYDOWN, 'V', 1);
        // Sending bypasses TranslateMessage, so the character of Ctrl+V ('V' 0x56 - 0x40 = 0x16)
        // is sent by hand; it must add nothing to the text.
        SendMessageW(box, WM_CHAR, 0x16, 1);
      },
      [](HWND box) {
        HeldKeys shift{VK_SHIFT};
        SendMessageW(box, WM_KEYDOWN, VK_INSERT, 1);
      },
  };
  for (const auto& paste : pastes) {
    ModalDriver driver([&] {
      const HWND dialog = FindWindowW(L"QuilloryPasteDialog", nullptr);
      if (!dialog || !IsWindowVisible(dialog)) return false;
      paste(FindWindowExW(dialog, nullptr, MSFTEDIT_CLASS, nullptr));
      ClickOk(dialog);
      return true;
    });
    const std::optional<std::string> pasted = ShowPasteDialog(owner.hwnd());
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->size(), block.size());
    // EXPECT_EQ would print both long texts on a mismatch.
    EXPECT_TRUE(*pasted == block) << "the paste differs from the clipboard's text";
  }
}

TEST(PasteDialog, CancelAndTheTitleBarsCloseGiveNothing) {
  Owner owner;
  // The click is handled before the step returns, but the close is only posted and takes effect
  // later in the modal loop.
  const std::function<void(HWND)> endings[] = {
      [](HWND dialog) { SendMessageW(ChildWithText(dialog, "取消"), BM_CLICK, 0, 0); },
      [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
  };
  for (const auto& ending : endings) {
    Seen seen;
    EXPECT_EQ(PasteAndFinish(owner.hwnd(), "  '1':", ending, seen), std::nullopt);
    EXPECT_FALSE(IsWindow(seen.dialog));
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  }
}

TEST(PasteDialog, ADialogThatCannotBeMadeSaysSoGivesNothingAndLeavesItsOwnerEnabled) {
  Owner owner;
  // A refused text box or button fails when its parent dialog already exists, so the last check
  // shows that the half-built dialog is destroyed too.
  for (const wchar_t* className : {L"QuilloryPasteDialog", MSFTEDIT_CLASS, L"Button"}) {
    RefusedWindows refused(className);
    MessageBoxSeen seen;
    ModalDriver driver([&] { return DismissMessageBox(seen); });
    EXPECT_EQ(ShowPasteDialog(owner.hwnd()), std::nullopt);
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
    EXPECT_EQ(seen.owner, owner.hwnd());
    EXPECT_EQ(seen.title, "提示");
    EXPECT_EQ(seen.text, kNotOpenedText);
    EXPECT_EQ(FindWindowW(L"QuilloryPasteDialog", nullptr), nullptr);
  }
}

}  // namespace
}  // namespace quillory
