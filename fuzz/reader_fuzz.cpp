// libFuzzer target for the reader: every paste reads without a fault, and what a read gives,
// generated and read again, generates the same text again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/generators.h"
#include "reader/parse_pasted_config.h"
#include "reader/read_into_form.h"
#include "text/line_list.h"

namespace quillory {
namespace {

class LowestDraws final : public RandomSource {
 public:
  void Reseed() override {}
  int Between(int low, int) override { return low; }
};

// A value that the generators write and the reader gives back unchanged: one line, no ":" (every
// key holds one), and neither a blank at its start nor two blanks in a row (the item key line and
// the list markers hold those, also together with the blank that ends a key).
bool ReadsBack(std::string_view value) {
  return value.find_first_of("\r\n:") == std::string_view::npos && !value.starts_with(' ') &&
         value.find("  ") == std::string_view::npos;
}

// For a requirement, an entry must also hold no ";", which separates the entries.
bool EntriesReadBack(std::string_view holder, bool requirement) {
  for (const std::string_view entry : ListEntries(holder)) {
    if (!ReadsBack(entry) || (requirement && entry.find(';') != std::string_view::npos)) return false;
  }
  return true;
}

void Keep(std::string& value, bool readsBack) {
  if (!readsBack) value.clear();
}

// The read with every value that cannot come back unchanged emptied.
ParsedConfig ValuesThatReadBack(ParsedConfig c) {
  for (std::string* value : {&c.编辑框标题, &c.编辑框打开命令, &c.编辑框更新间隔, &c.编辑框物品标题, &c.编辑框物品材料,
                             &c.编辑框物品数据值, &c.编辑框物品栏位, &c.编辑框物品显示名字, &c.编辑框物品优先等级}) {
    Keep(*value, ReadsBack(*value));
  }
  for (std::string* holder : {&c.编辑框打开需求, &c.编辑框可视需求, &c.编辑框左击需求, &c.编辑框右击需求}) {
    Keep(*holder, EntriesReadBack(*holder, true));
  }
  for (std::string* holder : {&c.编辑框被拒绝命令, &c.编辑框旗帜, &c.编辑框附魔, &c.编辑框lore}) {
    Keep(*holder, EntriesReadBack(*holder, false));
  }
  for (std::optional<std::string>* holder : {&c.编辑框左击被拒绝指令, &c.编辑框右击被拒绝指令}) {
    if (*holder && !EntriesReadBack(**holder, false)) holder->reset();
  }
  return c;
}

// The form before a read: the size list at 54, every holder empty, and click commands on both
// sides so that the click requirements and their deny blocks are written.
FormValues ClearedForm() {
  FormValues form;
  form.组合框菜单大小 = {5, "54"};
  form.编辑框左击指令 = "[close]";
  form.编辑框右击指令 = "[close]";
  return form;
}

}  // namespace
}  // namespace quillory

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillory;
  const ParsedConfig read = ParsePastedConfig(std::string_view(reinterpret_cast<const char*>(data), size));

  const FormValues form = ReadIntoForm(ValuesThatReadBack(read), ClearedForm());
  LowestDraws random;
  const std::string headerText = GenerateMenuHeader(form, random);
  const std::string itemText = GenerateItem(form, random);

  const HeaderFields headerAgain = ReadIntoForm(ParsePastedConfig(headerText), ClearedForm());
  const ItemFields itemAgain = ReadIntoForm(ParsePastedConfig(itemText), ClearedForm());
  if (GenerateMenuHeader(headerAgain, random) != headerText || GenerateItem(itemAgain, random) != itemText) {
    __builtin_trap();
  }
  return 0;
}
