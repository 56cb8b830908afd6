#pragma once
// The benchmarks' common input: an item whose lore has many lines, and the per-line counters.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "generator/form.h"

namespace quillory {

inline ItemFields ItemWithLore(std::int64_t lines) {
  ItemFields fields;
  fields.编辑框物品标题 = "lore_item";
  fields.编辑框物品材料 = "PAPER";
  fields.编辑框物品栏位 = "13";
  fields.编辑框物品显示名字 = "&e说明";
  fields.编辑框物品优先等级 = "1";
  for (std::int64_t i = 0; i < lines; ++i) {
    if (i > 0) fields.编辑框lore += "\r\n";
    fields.编辑框lore += "&7第 " + std::to_string(i) + " 行 ❤ it's %player_name%";
  }
  return fields;
}

inline void SetCounters(benchmark::State& state, std::size_t bytes) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

}  // namespace quillory
