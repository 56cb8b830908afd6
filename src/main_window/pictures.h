#pragma once
// The pictures built into the program file, and their decoding into bitmaps.

#include <windows.h>
#include <objbase.h>

#include <cstddef>
#include <future>
#include <span>

#include "platform/gdi.h"

namespace quillory {

// COM on the calling thread for as long as the object lives; the decoder and the shell need it.
class ComApartment {
 public:
  ComApartment() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (initialized_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;
};

// The bytes of an RCDATA resource of the program file; empty when there is none.
std::span<const std::byte> ResourceBytes(int id);

// A JPEG or PNG as a 32-bit top-down DIB section, at its own size or scaled to size (when given);
// null when the bytes are no picture.
OwnedBitmap DecodePicture(std::span<const std::byte> bytes, SIZE size = {});

// The main window's pictures, the background at the size it is drawn.
struct WindowPictures {
  OwnedBitmap background, slotMap, colourCodes;
};

// Decodes them on a thread of their own where one can be had: decoding takes about as long as
// building the window's controls, so the two run side by side.
std::future<WindowPictures> DecodeWindowPictures(SIZE backgroundSize);

// Draws the whole bitmap stretched into the rectangle (a plain copy when the sizes agree).
void DrawStretched(HDC target, const RECT& into, HBITMAP bitmap);

}  // namespace quillory
