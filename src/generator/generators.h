#pragma once
// The two YAML generators. Each returns its text without the final CR LF; the caller appends
// the text and CR LF to the output box.

#include <string>

#include "generator/form.h"
#include "generator/random_source.h"

namespace quillory {

std::string GenerateMenuHeader(const HeaderFields& fields, RandomSource& random);
std::string GenerateItem(const ItemFields& fields, RandomSource& random);

}  // namespace quillory
