#pragma once
// The program's pictures decoded into bitmaps, and drawn.

#include <windows.h>

#include <cstddef>
#include <span>

#include "platform/gdi.h"

namespace quillory {

// A JPEG or PNG as a 32-bit top-down DIB section; null when the bytes are no picture.
OwnedBitmap DecodePicture(std::span<const std::byte> bytes);

// The bitmap stretched to width x height, smoothly.
OwnedBitmap StretchedCopy(HBITMAP bitmap, int width, int height);

// Draws the whole bitmap stretched into the rectangle (a plain copy when the sizes agree).
void DrawStretched(HDC target, const RECT& into, HBITMAP bitmap);

}  // namespace quillory
