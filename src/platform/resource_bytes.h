#pragma once
// The data built into the program file.

#include <cstddef>
#include <span>

namespace quillory {

// The bytes of an RCDATA resource of the program file; empty when there is none.
std::span<const std::byte> ResourceBytes(int id);

}  // namespace quillory
