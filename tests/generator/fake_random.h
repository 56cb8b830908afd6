#pragma once
// A random source that hands out fixed draws and records every call made to it.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "generator/random_source.h"

namespace quillory {

class FakeRandom final : public RandomSource {
 public:
  explicit FakeRandom(std::vector<int> draws = {}) : draws_(std::move(draws)) {}

  void Reseed() override { calls.push_back("Reseed"); }

  int Between(int low, int high) override {
    calls.push_back("Between " + std::to_string(low) + " " + std::to_string(high));
    EXPECT_LT(next_, draws_.size()) << "more draws than the test prepared";
    return next_ < draws_.size() ? draws_[next_++] : low;
  }

  std::vector<std::string> calls;

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

// Lines joined by CR LF, none behind the last: the shape of a generated block.
inline std::string CrLfJoin(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) text += "\r\n";
    text += line;
  }
  return text;
}

}  // namespace quillory
