// The stage editor's save: the file name, the one-player rule, and the
// older-version file, which is handled only after a successful save.
#include "data_model/stage_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TakeShownBoxes;
using qvtest::TempDir;
using qvtest::WriteFileBytes;
namespace fs = std::filesystem;

const char kOld[] = "data\\lumd\\S.lumd_850";
const char kNew[] = "data\\lumd\\S.lumd_896";
// The length 4 is passed because the literal holds zero bytes, at which a plain C string would
// end. Read low byte first, 0x52 + 3 * 256 = 82 + 768 = 850.
const std::string kOldBytes = std::string("\x52\x03\0\0", 4) + std::string(8, '\0');  // version 850

// Each test starts with a project that holds only the older file, and with a stage whose path
// member names that file. SaveStageFile changes both, so a test that saves repeatedly has to
// restore them between rounds.
class StageSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    NewProject();
    stage_.m_strName = "S";
    // Drops boxes left from before, so that a test counts only its own.
    TakeShownBoxes();
  }
  // A project folder whose stage folder holds only the older file.
  void NewProject() {
    // The whole tree goes first, since an earlier round may have left new files or an old_ver
    // folder that would spoil the next comparison.
    PlatformRemoveTree("data");
    PlatformCreateFolder("data");
    PlatformCreateFolder("data\\lumd");
    PlatformCreateFolder("data\\work");
    WriteFileBytes("data/lumd/S.lumd_850", kOldBytes);
    stage_.m_strPath = kOld;
  }
  TempDir dir_;
  cEdStage stage_;
};

TEST_F(StageSaveTest, OldVersionFileChoices) {
  const struct {
    int nChoice;
    // Choice 0 moves the older file into old_ver, 2 deletes it, and 1 keeps it. Values outside
    // these, here 5 and -1, act like 1.
    bool bOldStays, bInOldVer;
  } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}, {5, true, false}, {-1, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nChoice);
    // The previous round may have moved or deleted the older file and has pointed the stage at the
    // new one, so all of this is put back before each choice.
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
  // Choice 2 would delete the older file after a good save, so finding its bytes intact shows that
  // a failed save stops before that step.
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
  // The stage's path is now kNew, so choice 2 would delete the file just written if it were taken
  // for an older one.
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

// Every file of the project's data folder, with its bytes.
std::map<std::string, std::string> ProjectFiles() {
  // Keyed by path with forward slashes, so two snapshots compare equal whatever order the folder
  // is walked in. Folders are left out, so an empty old_ver makes no difference.
  std::map<std::string, std::string> m;
  for (const auto& e : fs::recursive_directory_iterator("data")) {
    if (e.is_regular_file()) m[e.path().generic_string()] = ReadFileBytes(e.path());
  }
  return m;
}

TEST_F(StageSaveTest, TheOlderFileInEveryPathForm) {
  const std::string strAbs = PlatformCurrentFolder() + "\\data\\lumd\\S.lumd_850";
  const struct {
    const char* name;
    std::string strLoaded;  // the stage's path member
    std::string strSaveAs;  // the path the save is given
    // True when the save lands beside the loaded file under the same base name, however either
    // path is spelled. Only then may the older file be touched.
    bool bInPlace;
  } cases[] = {
      {"plain", kOld, kOld, true},
      {"with .\\", ".\\data\\lumd\\S.lumd_850", ".\\data\\lumd\\S.lumd_850", true},
      {"loaded with .\\, saved plain", ".\\data\\lumd\\S.lumd_850", kOld, true},
      {"absolute", strAbs, strAbs, true},
      {"absolute, saved relative", strAbs, kNew, true},
      {"with steps", "data\\work\\..\\lumd\\.\\S.lumd_850", kOld, true},
      {"saved as another name", kOld, "data\\lumd\\T.lumd_896", false},
      {"saved as another name, absolute", strAbs, "data\\lumd\\T", false},
      {"saved into another folder", kOld, "data\\S.lumd_896", false},
  };
  for (int nChoice : {0, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", choice " << nChoice);
      NewProject();
      const auto before = ProjectFiles();
      stage_.m_strPath = c.strLoaded;
      ASSERT_EQ(SaveStageFile(stage_, c.strSaveAs.c_str(), nChoice), 1);
      auto after = ProjectFiles();
      // The new file is all that came; the older one went only in place.
      std::string strNew;
      // A path without an extension gets one appended: "data\\lumd\\T" is expected as
      // "data\\lumd\\T.lumd_896".
      if (!ChangeExt(strNew, c.strSaveAs, "lumd_896")) strNew = c.strSaveAs + ".lumd_896";
      EXPECT_TRUE(PlatformExists(strNew.c_str()));
      auto expected = before;
      if (c.bInPlace) {
        expected.erase("data/lumd/S.lumd_850");
        if (nChoice == 0) expected["data/lumd/old_ver/S.lumd_850"] = kOldBytes;
      }
      // New files are taken out of the snapshot before comparing. For "plain" with choice 0,
      // S.lumd_896 drops out and only old_ver/S.lumd_850 remains, as expected.
      for (auto it = after.begin(); it != after.end();) {
        it = it->first.find("lumd_896") != std::string::npos ? after.erase(it) : std::next(it);
      }
      EXPECT_EQ(after, expected);
    }
  }
}

TEST_F(StageSaveTest, SurplusPlayersGoBeforeTheSave) {
  for (int x : {2, 5}) {
    // A nonzero graphic number makes the cell occupied, and control 0 makes its character a
    // player, so the stage has two players.
    stage_.CharaAt(x, 3).m_wGraphicNo = 1;
    stage_.CharaAt(x, 3).m_byControl = 0;
  }
  ASSERT_EQ(SaveStageFile(stage_, kNew, 1), 1);
  cEdStage read;
  ASSERT_EQ(read.Load(kNew), 1);
  // The player at x = 2 is emptied and the one at x = 5 survives. Reading the file back shows that
  // the removal came before the write.
  EXPECT_EQ(read.CharaAt(2, 3).m_wGraphicNo, 0);
  EXPECT_TRUE(IsPlayerChara(read.CharaAt(5, 3)));
}

}  // namespace
