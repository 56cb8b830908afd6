#pragma once
// The random draws behind the default open command and item key; tests inject their own.

#include <random>

namespace quillory {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Starts a new sequence; the system source takes a fresh seed from std::random_device.
  virtual void Reseed() = 0;
  // An integer from low to high, both included.
  virtual int Between(int low, int high) = 0;
};

class SystemRandom final : public RandomSource {
 public:
  void Reseed() override { engine_.seed(std::random_device{}()); }
  int Between(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937 engine_{std::random_device{}()};
};

}  // namespace quillory
