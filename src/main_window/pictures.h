#pragma once
// The program's pictures decoded into bitmaps, and drawn.

#include <windows.h>

#include <cstddef>
#include <span>

#include "platform/gdi.h"

namespace quillory {

// A JPEG or PNG as a 32-bit top-down DIB section, at its own size or scaled to size (when given);
// null when the bytes are no picture.
OwnedBitmap DecodePicture(std::span<const std::byte> bytes, SIZE size = {});

// Draws the whole bitmap stretched into the rectangle (a plain copy when the sizes agree).
void DrawStretched(HDC target, const RECT& into, HBITMAP bitmap);

}  // namespace quillory
