// Making a new project's data folder from the templates.
#include "data_model/default_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadFileBytes;
using qvtest::WriteFileBytes;

// Runs CreateDefaultData on relative paths, with each test laying out its own default and data
// entries, then checks the return value, the boxes shown and what is on disk. SetBoxAnswer chooses
// the reply before the call, and TakeShownBoxes hands over the boxes shown since it was last
// called. Both outlive a single test, so SetUp empties the list and TearDown puts the answer back
// to QV_IDOK.
class DefaultDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportCreate("report.txt");
    qvtest::TakeShownBoxes();
  }
  void TearDown() override { qvtest::SetBoxAnswer(QV_IDOK); }
  qvtest::TempDir dir_;
};

TEST_F(DefaultDataTest, ExistingDataIsLeftAloneWithoutAsking) {
  WriteFileBytes("data/System.dat", "mine");
  WriteFileBytes("default/System.dat", "template");
  EXPECT_EQ(CreateDefaultData(nullptr), 1);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
  EXPECT_EQ(ReadFileBytes("data/System.dat"), "mine");
}

TEST_F(DefaultDataTest, NoTemplatesGiveZeroAtOnce) {
  EXPECT_EQ(CreateDefaultData(nullptr), 0);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
  EXPECT_FALSE(PlatformExists("data"));
}

TEST_F(DefaultDataTest, DecliningMakesNothing) {
  WriteFileBytes("default/System.dat", "template");
  qvtest::SetBoxAnswer(QV_IDNO);
  EXPECT_EQ(CreateDefaultData(nullptr), 0);
  auto boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "デフォルトデータ作成の確認");
  EXPECT_FALSE(PlatformExists("data"));
}

TEST_F(DefaultDataTest, TheWholeTreeIsCopiedAsData) {
  // The last path passes through folders a and a/b, which hold no files of their own, so the copy
  // has to create each level.
  const char* const kFiles[] = {"System.dat", "database/Anime.dat", "lumd/Default.lumd_896",
                                "a/b/c/deep.dat"};
  for (const char* f : kFiles) WriteFileBytes(fs::path("default") / f, std::string("bytes of ") + f);
  // No file copy would create this folder as a side effect, so it shows that folders are copied
  // too.
  fs::create_directories("default/empty");
  qvtest::SetBoxAnswer(QV_IDYES);
  EXPECT_EQ(CreateDefaultData(nullptr), 1);
  auto boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // A real box may keep or drop the final line break.
  EXPECT_EQ(boxes[0].text.rfind("データが存在しません！デフォルトデータを作成しますか？", 0), 0u);
  for (const char* f : kFiles)
    EXPECT_EQ(ReadFileBytes(fs::path("data") / f), std::string("bytes of ") + f) << f;
  EXPECT_TRUE(PlatformIsFolder("data\\empty"));
  // This would exist if the default folder itself were put inside data instead of its contents.
  EXPECT_FALSE(PlatformExists("data\\default"));
  EXPECT_EQ(ReadFileBytes("default/System.dat"), "bytes of System.dat");
  // Asked again, there is nothing to do.
  EXPECT_EQ(CreateDefaultData(nullptr), 1);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

TEST_F(DefaultDataTest, AFileNamedDataIsNeverTouched) {
  WriteFileBytes("default/System.dat", "template");
  WriteFileBytes("data", "the user's file");
  // With yes as the answer, the 0 below cannot come from the user declining.
  qvtest::SetBoxAnswer(QV_IDYES);
  EXPECT_EQ(CreateDefaultData(nullptr), 0);
  auto boxes = qvtest::TakeShownBoxes();
  // The only box is the error, so the question was not asked first.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "エラー");
  EXPECT_NE(boxes[0].text.find("「data」という名前のファイル"), std::string::npos);
  EXPECT_EQ(ReadFileBytes("data"), "the user's file");
}

}  // namespace
