#include "platform/resource_bytes.h"

#include <windows.h>

namespace quillory {

std::span<const std::byte> ResourceBytes(int id) {
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (!loaded) return {};
  return {static_cast<const std::byte*>(LockResource(loaded)), SizeofResource(module, found)};
}

}  // namespace quillory
