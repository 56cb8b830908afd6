#pragma once
// Modifier keys held down for the messages that a test sends.

#include <windows.h>

#include <cstring>
#include <initializer_list>

namespace quillory {

// Holds modifier keys down in this thread's keyboard state, as GetKeyState reports them.
class HeldKeys {
 public:
  HeldKeys(std::initializer_list<BYTE> keys) {
    GetKeyboardState(saved_);
    BYTE state[256];
    std::memcpy(state, saved_, sizeof state);
    for (BYTE key : keys) state[key] |= 0x80;
    SetKeyboardState(state);
  }
  ~HeldKeys() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

}  // namespace quillory
