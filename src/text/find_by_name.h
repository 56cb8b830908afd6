#pragma once
// The one lookup of the program's tables: a row by the name in one of its members.

#include <string_view>

namespace quillory {

// The first of rows whose key member holds name, or nullptr.
template <typename Rows, typename Row>
constexpr const Row* FindByName(const Rows& rows, std::string_view Row::*key, std::string_view name) {
  for (const Row& row : rows)
    if (row.*key == name) return &row;
  return nullptr;
}

}  // namespace quillory
