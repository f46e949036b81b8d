// The stage editor's save: the file name, the one-player rule, and the
// older-version file, which is handled only after a successful save.
#include "data_model/stage_save.h"

#include <gtest/gtest.h>

#include "data_model/ed_stage.h"
#include "framework/platform.h"
#include "framework/report.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TakeShownBoxes;
using qvtest::TempDir;
using qvtest::WriteFileBytes;

const char kOld[] = "data\\lumd\\S.lumd_850";
const char kNew[] = "data\\lumd\\S.lumd_896";
const std::string kOldBytes = std::string("\x52\x03\0\0", 4) + std::string(8, '\0');  // version 850

class StageSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    PlatformCreateFolder("data");
    PlatformCreateFolder("data\\lumd");
    PlatformCreateFolder("data\\work");
    WriteFileBytes("data/lumd/S.lumd_850", kOldBytes);
    stage_.m_strPath = kOld;
    stage_.m_strName = "S";
    TakeShownBoxes();
  }
  TempDir dir_;
  cEdStage stage_;
};

TEST_F(StageSaveTest, OldVersionFileChoices) {
  const struct {
    int nChoice;
    bool bOldStays, bInOldVer;
  } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nChoice);
    WriteFileBytes("data/lumd/S.lumd_850", kOldBytes);
    PlatformRemoveFile("data\\lumd\\old_ver\\S.lumd_850");
    PlatformRemoveFile(kNew);
    stage_.m_strPath = kOld;
    EXPECT_EQ(SaveStageFile(stage_, kOld, c.nChoice), 1);
    EXPECT_EQ(stage_.m_strPath, kNew);
    cEdStage read;
    EXPECT_EQ(read.Load(kNew), 1);
    EXPECT_EQ(read.m_strName, "S");
    EXPECT_EQ(PlatformExists(kOld), c.bOldStays);
    EXPECT_EQ(PlatformExists("data\\lumd\\old_ver\\S.lumd_850"), c.bInOldVer);
  }
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(StageSaveTest, FailedSaveLeavesTheOldVersionFile) {
  PlatformCreateFolder("data\\lumd\\S.lumd_896.qvtmp");  // the new file cannot be written
  EXPECT_EQ(SaveStageFile(stage_, kOld, 2), 0);
  EXPECT_EQ(ReadFileBytes("data/lumd/S.lumd_850"), kOldBytes);
  EXPECT_FALSE(PlatformExists(kNew));
  EXPECT_EQ(stage_.m_strPath, kOld);
  auto boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ステージファイル data\\lumd\\S.lumd_896 の保存に失敗しました！");
}

TEST_F(StageSaveTest, OnlyOlderFilesOfTheStageFolderAreHandled) {
  // Saved again under this version: the file saved is no older file.
  ASSERT_EQ(SaveStageFile(stage_, kOld, 2), 1);
  EXPECT_EQ(SaveStageFile(stage_, kNew, 2), 1);
  EXPECT_TRUE(PlatformExists(kNew));
  EXPECT_FALSE(PlatformExists("data\\work\\S.lumd_896"));

  // An older file elsewhere stays.
  PlatformCreateFolder("other");
  WriteFileBytes("other/S.lumd_850", kOldBytes);
  stage_.m_strPath = "other\\S.lumd_850";
  EXPECT_EQ(SaveStageFile(stage_, "other\\S.lumd_850", 2), 1);
  EXPECT_TRUE(PlatformExists("other\\S.lumd_850"));
  EXPECT_TRUE(PlatformExists("other\\S.lumd_896"));
}

TEST_F(StageSaveTest, SurplusPlayersGoBeforeTheSave) {
  for (int x : {2, 5}) {
    stage_.CharaAt(x, 3).m_wGraphicNo = 1;
    stage_.CharaAt(x, 3).m_byControl = 0;
  }
  ASSERT_EQ(SaveStageFile(stage_, kNew, 1), 1);
  cEdStage read;
  ASSERT_EQ(read.Load(kNew), 1);
  EXPECT_EQ(read.CharaAt(2, 3).m_wGraphicNo, 0);
  EXPECT_TRUE(IsPlayerChara(read.CharaAt(5, 3)));
}

}  // namespace
