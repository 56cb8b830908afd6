// The item generator against the floor of merely joining its output, for lore of many lines.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generator/generators.h"
#include "lore_item.h"

namespace quillory {
namespace {

void BM_GenerateItem(benchmark::State& state) {
  const ItemFields fields = ItemWithLore(state.range(0));
  SystemRandom random;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string block = GenerateItem(fields, random);
    bytes = block.size();
    benchmark::DoNotOptimize(block.data());
  }
  SetCounters(state, bytes);
}

// The same output built from its finished lines: what any generator must at least spend.
void BM_JoinFinishedLines(benchmark::State& state) {
  SystemRandom random;
  const std::string expected = GenerateItem(ItemWithLore(state.range(0)), random);
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = expected.find("\r\n", start);
    lines.push_back(expected.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string block = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) block.append("\r\n").append(lines[i]);
    bytes = block.size();
    benchmark::DoNotOptimize(block.data());
  }
  if (bytes != expected.size()) state.SkipWithError("the joined lines differ from the generated block");
  SetCounters(state, bytes);
}

BENCHMARK(BM_GenerateItem)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JoinFinishedLines)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillory
