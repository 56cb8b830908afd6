// Reading back an item block whose lore has many lines, against the floor of cutting it once.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "generator/generators.h"
#include "lore_item.h"
#include "reader/parse_pasted_config.h"
#include "text/line_list.h"

namespace quillory {
namespace {

std::string ItemBlockWithLore(std::int64_t lines) {
  ItemFields fields = ItemWithLore(lines);
  fields.编辑框左击指令 = "[close]";
  fields.编辑框左击需求 = "has permission.vip";
  fields.编辑框左击被拒绝指令 = "[message] &c没有权限";
  SystemRandom random;
  return GenerateItem(fields, random);
}

void BM_ParseItemBlock(benchmark::State& state) {
  const std::string block = ItemBlockWithLore(state.range(0));
  for (auto _ : state) {
    ParsedConfig read = ParsePastedConfig(block);
    benchmark::DoNotOptimize(read.编辑框lore.data());
  }
  if (CountLines(ParsePastedConfig(block).编辑框lore) != static_cast<std::size_t>(state.range(0))) {
    state.SkipWithError("the lore read back has the wrong number of lines");
  }
  SetCounters(state, block.size());
}

// Cutting the paste into its lines once: what any reader spends before it looks at them.
void BM_SplitLinesFloor(benchmark::State& state) {
  const std::string block = ItemBlockWithLore(state.range(0));
  for (auto _ : state) {
    auto lines = SplitLines(block);
    benchmark::DoNotOptimize(lines.data());
  }
  SetCounters(state, block.size());
}

BENCHMARK(BM_ParseItemBlock)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitLinesFloor)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillory
