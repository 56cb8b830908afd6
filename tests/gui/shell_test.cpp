/*
 * Exercises writing and opening the item-ID picture without starting a real viewer. The fixture
 * swaps the global ShellOpen for a recorder and works in a scratch current directory, so the
 * relative name ID.png lands there, and its destructor puts the real ShellOpen back.
 */
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_test_support.h"

namespace quillory {
namespace {

class ItemIdPicture : public ::testing::Test {
 protected:
  ItemIdPicture() {
    ShellOpen = [this](std::string_view target) { opened_.emplace_back(target); };
  }
  ~ItemIdPicture() override { ShellOpen = realShell_; }

  static std::span<const std::byte> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
  }

  // The initializer runs before the constructor body, so it saves the function before the recorder
  // replaces it.
  const std::function<void(std::string_view)> realShell_ = ShellOpen;
  std::vector<std::string> opened_;
  ScratchDirectory scratch_;
};

TEST_F(ItemIdPicture, ReplacesAnOlderHiddenOrVisibleCopy) {
  const std::string picture = "\xFF\xD8\xFF\xE0 JFIF and the rest";
  // Longer than the next picture, so leftover bytes at the end would show if the old file were not
  // cut.
  ShowItemIdPicture(Bytes("an older, longer picture of the item IDs"));
  ShowItemIdPicture(Bytes(picture));
  EXPECT_EQ(FileBytes(L"ID.png"), picture) << "over a hidden copy";
  SetFileAttributesW(L"ID.png", FILE_ATTRIBUTE_NORMAL);
  ShowItemIdPicture(Bytes(picture + "!"));
  EXPECT_EQ(FileBytes(L"ID.png"), picture + "!") << "over a visible copy";
  EXPECT_TRUE(GetFileAttributesW(L"ID.png") & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(opened_, (std::vector<std::string>(3, "ID.png")));
}

TEST_F(ItemIdPicture, AFileThatCannotBeWrittenStillGoesToTheShell) {
  // A directory of that name stands where the file would go.
  ASSERT_TRUE(CreateDirectoryW(L"ID.png", nullptr));
  ShowItemIdPicture(Bytes("\xFF\xD8"));
  EXPECT_EQ(opened_, (std::vector<std::string>{"ID.png"}));
  EXPECT_TRUE(GetFileAttributesW(L"ID.png") & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
}  // namespace quillory
