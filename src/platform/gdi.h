#pragma once
// Owners for GDI handles, so that every font, brush and bitmap is deleted exactly once.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quillory {

struct GdiDeleter {
  void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

using OwnedFont = GdiObject<HFONT>;
using OwnedBrush = GdiObject<HBRUSH>;
using OwnedBitmap = GdiObject<HBITMAP>;

}  // namespace quillory
