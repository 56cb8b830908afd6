/*
 * Runs ShowItemIdPicture against real files and checks three things after it: the bytes of ID.png,
 * the names left in the directory and the targets handed to ShellOpen. The fixture makes a scratch
 * directory current, so the relative name ID.png lands there, and swaps ShellOpen for a recorder,
 * so no viewer starts. The helper classes bring about the failures: one holds the file open, the
 * other supplies bytes that cannot all be read.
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
  // The recorder captures this, so the real function must be back before opened_ is destroyed.
  ~ItemIdPicture() override { ShellOpen = realShell_; }

  // The span only borrows the text. A temporary string passed in lives until the end of the full
  // call expression, which is long enough for ShowItemIdPicture(Bytes("...")).
  static std::span<const std::byte> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
  }

  // Member initialisers run before the constructor body, so this copies the real function and not
  // the recorder.
  const std::function<void(std::string_view)> realShell_ = ShellOpen;
  std::vector<std::string> opened_;
  ScratchDirectory scratch_;
};

TEST_F(ItemIdPicture, ReplacesAnOlderHiddenOrVisibleCopy) {
  const std::string picture = "\xFF\xD8\xFF\xE0 JFIF and the rest";
  // These 40 bytes are followed by a picture of 22, so overwriting without truncation would leave
  // a tail of the old text.
  ShowItemIdPicture(Bytes("an older, longer picture of the item IDs"));
  ShowItemIdPicture(Bytes(picture));
  EXPECT_EQ(FileBytes(L"ID.png"), picture) << "over a hidden copy";
  // CreateFileW with CREATE_ALWAYS is denied on a hidden file unless the hidden attribute is
  // passed too, so hidden and visible copies are separate cases.
  SetFileAttributesW(L"ID.png", FILE_ATTRIBUTE_NORMAL);
  ShowItemIdPicture(Bytes(picture + "!"));
  EXPECT_EQ(FileBytes(L"ID.png"), picture + "!") << "over a visible copy";
  EXPECT_TRUE(GetFileAttributesW(L"ID.png") & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(opened_, (std::vector<std::string>(3, "ID.png")));
  EXPECT_EQ(NamesIn(scratch_.path()), std::vector<std::wstring>{L"ID.png"}) << "no temporary file is left";
}

// A handle on ID.png such as a picture viewer holds while it shows the chart.
class HeldOpen {
 public:
  explicit HeldOpen(DWORD sharing)
      : file_(CreateFileW(L"ID.png", GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~HeldOpen() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

  // Tests assert this first, since a failed open would leave ID.png unheld and the case untested.
  bool held() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
};

TEST_F(ItemIdPicture, AChartWrittenBeforeOpensWhileAViewerHoldsItOrItIsReadOnly) {
  const std::string picture = "\x89PNG the chart of the item IDs";
  ShowItemIdPicture(Bytes(picture));
  // Neither mode lets others write to the file; the second does let them delete or rename it. The
  // viewer closes at the end of each pass, so the two modes never overlap.
  for (const DWORD sharing : {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_DELETE}}) {
    const HeldOpen viewer(sharing);
    ASSERT_TRUE(viewer.held());
    ShowItemIdPicture(Bytes(picture));
  }
  SetFileAttributesW(L"ID.png", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  ShowItemIdPicture(Bytes(picture));
  // One opening from the first write, two with a viewer and one on the read-only file make four.
  EXPECT_EQ(opened_, (std::vector<std::string>(4, "ID.png")));
  EXPECT_EQ(FileBytes(L"ID.png"), picture);
  EXPECT_EQ(NamesIn(scratch_.path()), std::vector<std::wstring>{L"ID.png"}) << "no temporary file is left";
}

TEST_F(ItemIdPicture, AnOlderChartThatAViewerHoldsStaysWholeAndNothingOpens) {
  const std::string older = "an older picture of the item IDs";
  ShowItemIdPicture(Bytes(older));
  // As a local, the viewer closes before the fixture is torn down, so the scratch directory can
  // then delete ID.png.
  const HeldOpen viewer(FILE_SHARE_READ);
  ASSERT_TRUE(viewer.held());
  ShowItemIdPicture(Bytes("a newer picture of the item IDs"));
  EXPECT_EQ(FileBytes(L"ID.png"), older);
  EXPECT_EQ(opened_, (std::vector<std::string>{"ID.png"})) << "only the first, written picture is opened";
  EXPECT_EQ(NamesIn(scratch_.path()), std::vector<std::wstring>{L"ID.png"}) << "no temporary file is left";
}

// Bytes whose second page cannot be read, so that writing them fails part way, as on a full disk.
class UnreadableTail {
 public:
  UnreadableTail() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    page_ = system.dwPageSize;
    memory_ = static_cast<std::byte*>(VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD previous = 0;
    // Protection applies to whole pages, hence the page size from the system. With 4096-byte
    // pages, bytes() spans 8192 bytes and only the first 4096 can be read.
    VirtualProtect(memory_ + page_, page_, PAGE_NOACCESS, &previous);
  }
  // MEM_RELEASE requires a size of 0 and frees both pages at once.
  ~UnreadableTail() { VirtualFree(memory_, 0, MEM_RELEASE); }
  UnreadableTail(const UnreadableTail&) = delete;
  UnreadableTail& operator=(const UnreadableTail&) = delete;

  std::span<const std::byte> bytes() const { return {memory_, 2 * page_}; }

 private:
  std::size_t page_ = 0;
  std::byte* memory_ = nullptr;
};

TEST_F(ItemIdPicture, AWriteThatFailsKeepsTheOlderPictureAndOpensNothing) {
  const std::string older = "an older picture of the item IDs";
  ShowItemIdPicture(Bytes(older));
  const UnreadableTail failing;
  ShowItemIdPicture(failing.bytes());
  EXPECT_EQ(FileBytes(L"ID.png"), older);
  EXPECT_TRUE(GetFileAttributesW(L"ID.png") & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(opened_, (std::vector<std::string>{"ID.png"})) << "only the first, written picture is opened";
  EXPECT_EQ(NamesIn(scratch_.path()), std::vector<std::wstring>{L"ID.png"}) << "no temporary file is left";
}

TEST_F(ItemIdPicture, WhereThePictureCannotBeWrittenNothingIsOpened) {
  {
    // A directory of that name stands where the file would go.
    ASSERT_TRUE(CreateDirectoryW(L"ID.png", nullptr));
    ShowItemIdPicture(Bytes("\xFF\xD8"));
    EXPECT_TRUE(GetFileAttributesW(L"ID.png") & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(NamesIn(scratch_.path()), std::vector<std::wstring>{L"ID.png"}) << "no temporary file is left";
  }
  {
    // A folder where no file can be made, not even by root, who runs the tests (Wine's drive Z is /).
    ASSERT_TRUE(SetCurrentDirectoryW(L"Z:\\proc"));
    ShowItemIdPicture(Bytes("\xFF\xD8"));
    SetCurrentDirectoryW(scratch_.path().c_str());
  }
  // Covers both attempts above, as opened_ collects over the whole test.
  EXPECT_EQ(opened_, std::vector<std::string>{});
}

}  // namespace
}  // namespace quillory
