// Pastes that are not what the generators write: odd bytes, huge texts, endless deny headers.
// The reader treats them by the same rules as any other text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reader/parse_pasted_config.h"
#include "reader_support.h"

namespace quillory {
namespace {

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

TEST(HostilePaste, KeepsNulBytesAndInvalidUtf8AsTheyAre) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view text;
    std::string ParsedConfig::*field;
    std::string_view value;
  };
  const Case cases[] = {
      {"menu_title: 'a\0b'"sv, &ParsedConfig::编辑框标题, "a\0b"sv},
      {"\0\r\n    slot: \0"sv, &ParsedConfig::编辑框物品栏位, "\0"sv},
      {"    display_name: '\xff\xfe\xc3'", &ParsedConfig::编辑框物品显示名字, "\xff\xfe\xc3"},
      {"open_command: \xed\xa0\x80\xc0\xaf", &ParsedConfig::编辑框打开命令, "\xed\xa0\x80\xc0\xaf"},
      {"    lore:\r\n    - '\x80'\r\n    - '\0'"sv, &ParsedConfig::编辑框lore, "\x80\r\n\0"sv},
      {"\xe4\r\n  '\xb8':"sv, &ParsedConfig::编辑框物品标题, "\xb8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePastedConfig(c.text).*c.field, c.value) << "text: " << Visible(c.text);
  }
}

TEST(HostilePaste, ReadsATenMegabyteLore) {
  const std::string entry = "&7这是一行很长的说明 it''s";
  const std::size_t count = kTenMegabytes / (entry.size() + 9);
  const std::string pasted = "  'big':\r\n    lore:" + Repeat("\r\n    - '" + entry + "'", count) + "\r\n    slot: 4";
  ASSERT_GE(pasted.size(), kTenMegabytes * 9 / 10);
  const ParsedConfig read = ParsePastedConfig(pasted);
  const std::string line = "&7这是一行很长的说明 it's";
  EXPECT_EQ(read.编辑框lore, line + Repeat("\r\n" + line, count - 1));
  EXPECT_EQ(read.编辑框物品标题, "big");
  EXPECT_EQ(read.编辑框物品栏位, "4");
}

TEST(HostilePaste, FindsKeysBehindTenMegabytesOfShortLines) {
  const std::string pasted = Repeat("x\r\n\r\n", kTenMegabytes / 5) + "  'k':\r\n    SLOT: 7\r\nsize: 9";
  const ParsedConfig read = ParsePastedConfig(pasted);
  EXPECT_EQ(read.编辑框物品标题, "k");
  EXPECT_EQ(read.编辑框物品栏位, "7");
  EXPECT_EQ(read.组合框菜单大小, 0);
  EXPECT_EQ(read.编辑框lore, "");
}

TEST(HostilePaste, ReadsOneLineOfAMegabyte) {
  const std::string name = Repeat("名字'", 1024 * 1024 / 4);
  std::string doubled;
  for (const char c : name) doubled += c == '\'' ? std::string("''") : std::string(1, c);
  EXPECT_EQ(ParsePastedConfig("    display_name: '" + doubled + "'").编辑框物品显示名字, name);

  // A line that holds the list marker over and over is no list line.
  const ParsedConfig markers = ParsePastedConfig("    lore:\r\n" + Repeat("    - 'x'", 1024 * 1024 / 9));
  EXPECT_EQ(markers.编辑框lore, "");

  // A megabyte of blanks before a key.
  EXPECT_EQ(ParsePastedConfig(Repeat(" ", 1024 * 1024) + "material: STONE").编辑框物品材料, Repeat(" ", 1024 * 1024 - 4) + "STONE");
}

TEST(HostilePaste, SettlesThousandsOfDenyHeadersByTheCount) {
  const std::string blocks = Repeat("\r\n        deny_commands:\r\n        - 'no'", 5000);
  const std::string left = "    left_click_commands:\r\n    - '[close]'";
  const std::string right = "\r\n    right_click_requirement:\r\n        expression: 'a;'";

  const ParsedConfig both = ParsePastedConfig(left + right + blocks);
  EXPECT_EQ(both.编辑框左击被拒绝指令, std::nullopt);
  EXPECT_EQ(both.编辑框右击被拒绝指令, std::nullopt);

  const ParsedConfig leftOnly = ParsePastedConfig(left + blocks);
  EXPECT_EQ(leftOnly.编辑框左击被拒绝指令, "no");
  EXPECT_EQ(leftOnly.编辑框右击被拒绝指令, std::nullopt);

  // Headers on one line count one by one as well.
  const ParsedConfig oneLine = ParsePastedConfig(left + right + "\r\n" + Repeat("        deny_commands:", 5000));
  EXPECT_EQ(oneLine.编辑框左击被拒绝指令, std::nullopt);
  EXPECT_EQ(oneLine.编辑框右击被拒绝指令, std::nullopt);

  // Two headers on the line below the right-click requirement: the second one's line is the
  // same line, and the first block goes right as it does not stand between L and R.
  const ParsedConfig twoOnALine =
      ParsePastedConfig(left + right + "\r\n        deny_commands:        deny_commands:\r\n        - 'x'");
  EXPECT_EQ(twoOnALine.编辑框右击被拒绝指令, "x");
  EXPECT_EQ(twoOnALine.编辑框左击被拒绝指令, "x");
}

}  // namespace
}  // namespace quillory
