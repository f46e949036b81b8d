// The sample game's project files: loaded as the programs load a project,
// nothing to upgrade or mend, saved again byte for byte; the game they make
// holds together (a hero in every stage, worlds that start with stages that
// exist, media that the data names present).
#include <gtest/gtest.h>

#include <filesystem>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/cmd_kind.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/project_files.h"
#include "data_model/serial.h"
#include "data_model/stage_save.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/default_data/project_data.h"
#include "tests/tools/default_data/template_files.h"
#include "tests/tools/sample_project/media_readers.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadTree;

const char* const kStages[] = {"c01-1", "c02-1", "c03-1"};

class SampleGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
    fs::copy(qvtest::BuiltSample(), ".", fs::copy_options::recursive);
    ReportCreate("report.txt");
    ASSERT_EQ(LoadProjectFiles(), 1);
  }
  // The next test starts from new data objects.
  void TearDown() override { qvtest::ResetDataObjects(); }
  static bool Exists(const std::string& strProjectPath) {
    return !strProjectPath.empty() && fs::is_regular_file(qvtest::ProjectFile(".", strProjectPath));
  }
  qvtest::TempDir dir_;
};

TEST_F(SampleGameTest, EveryFileIsSavedAsItWasLoaded) {
  const auto original = ReadTree("data");
  ASSERT_EQ(UpgradeProject(), 1);
  // The stages, each opened and saved as the stage editor does.
  std::vector<cEdStage> stages(4);
  const char* const kNames[] = {"Default", "c01-1", "c02-1", "c03-1"};
  for (size_t i = 0; i < stages.size(); ++i) {
    const std::string strStem = std::string("data\\lumd\\") + kNames[i] + ".lumd";
    ASSERT_EQ(cSerial::LoadLatestVersion(stages[i], strStem.c_str(), g_strFileKind[kFileStage]), 1)
        << kNames[i];
  }
  fs::remove_all("data");
  CreateFolders(g_strProjectFolder);
  ASSERT_TRUE(qvtest::SaveProjectData());
  for (size_t i = 0; i < stages.size(); ++i) {
    const std::string strStem = std::string("data\\lumd\\") + kNames[i] + ".lumd";
    ASSERT_EQ(SaveStageFile(stages[i], strStem.c_str(), g_PrjOption.m_nOldStageFile), 1) << kNames[i];
  }
  qvtest::ExpectSameFiles(original, ReadTree("data"));
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

// Validating what was loaded changes nothing: every record was written in
// the state its checks leave it in.
TEST_F(SampleGameTest, ValidatingChangesNothing) {
  cDatabase db = g_Database;
  db.Validate();
  EXPECT_EQ(db.m_vCharaEffect.size(), g_Database.m_vCharaEffect.size());
  cEdPalette plt = g_CommonPlt;
  plt.Validate();
  EXPECT_TRUE(plt.m_vBlock == g_CommonPlt.m_vBlock);
  EXPECT_TRUE(plt.m_vChara == g_CommonPlt.m_vChara);
  EXPECT_TRUE(plt.m_vItem == g_CommonPlt.m_vItem);
  cEdWorldMap map = g_WorldMap;
  map.Validate();
  EXPECT_EQ(map.m_vEvent.size(), g_WorldMap.m_vEvent.size());
  EXPECT_EQ(map.m_vCell, g_WorldMap.m_vCell);
  for (const char* pName : kStages) {
    cEdStage stage;
    const std::string strStem = std::string("data\\lumd\\") + pName + ".lumd";
    ASSERT_EQ(cSerial::LoadLatestVersion(stage, strStem.c_str(), g_strFileKind[kFileStage]), 1) << pName;
    cEdStage copy = stage;
    copy.Validate();
    EXPECT_TRUE(copy.m_vMapBlock == stage.m_vMapBlock) << pName;
    EXPECT_TRUE(copy.m_vMapChara == stage.m_vMapChara) << pName;
    EXPECT_TRUE(copy.m_vMapItem == stage.m_vMapItem) << pName;
  }
}

TEST_F(SampleGameTest, EveryStageHasItsHeroAndEveryWorldStartsWithAStage) {
  ASSERT_EQ(g_SystemData.m_nChallengeWorlds, 3u);
  int nWorlds = 0;
  for (const cEdWorldEvent& ev : g_WorldMap.m_vEvent) {
    for (const cEdWorldEntry& page : ev.m_vEntry) {
      if (page.m_nType != kWorldEntryWorld) continue;
      ++nWorlds;
      EXPECT_TRUE(Exists(page.m_strStartStage + "_896")) << page.m_strStartStage;
      // A world stands on a cell the walker can enter.
      const cWorldChip* pChip = g_WorldMap.GetChip(ev.m_nX, ev.m_nY);
      ASSERT_NE(pChip, nullptr);
      EXPECT_EQ(pChip->m_bBlock, 0u) << ev.m_strName;
    }
  }
  EXPECT_EQ(nWorlds, 3);
  EXPECT_EQ(g_WorldMap.GetChip(g_WorldMap.m_nStartX, g_WorldMap.m_nStartY)->m_bBlock, 0u);
  for (int n = 1; n <= 3; ++n) {
    // The challenge mode's names for its worlds.
    std::string strStage = std::string("data\\lumd\\c0") + std::to_string(n) + "-1.lumd";
    cEdStage stage;
    ASSERT_EQ(cSerial::LoadLatestVersion(stage, strStage.c_str(), g_strFileKind[kFileStage]), 1) << strStage;
    int x = 0, y = 0;
    ASSERT_TRUE(stage.FindPlayer(x, y)) << strStage;
    const cEdChara& hero = stage.CharaAt(x, y);
    EXPECT_EQ(hero.m_byParentKind, kParentCommon);
    EXPECT_EQ(hero.m_vFlow.size(), 5u);
    // It stands on ground.
    EXPECT_NE(stage.BlockAt(x, y + 1).m_byBlockType, 0) << strStage;
    int nEnemies = 0, nGoals = 0;
    for (int r = 0; r < stage.m_nHeight; ++r) {
      for (int c = 0; c < stage.m_nWidth; ++c) {
        nEnemies += IsEnemyChara(stage.CharaAt(c, r)) ? 1 : 0;
        nGoals += stage.ItemAt(c, r).m_wParentIndex == 3 && stage.ItemAt(c, r).m_wGraphicNo != 0 ? 1 : 0;
      }
    }
    EXPECT_GE(nEnemies, 3) << strStage;
    EXPECT_EQ(nGoals, 1) << strStage;
    EXPECT_EQ(stage.m_vBack.size(), 2u);
    for (const cEdStageBack& back : stage.m_vBack)
      EXPECT_TRUE(Exists(back.m_strPicture)) << back.m_strPicture;
  }
}

// A first start of the editor opens the first stage, with the block
// palette windows shown beside it.
TEST_F(SampleGameTest, TheEditorStartsOnTheFirstStage) {
  cEditConfig config;
  ASSERT_EQ(config.Load(qvtest::ProjectFile(".", g_DataPath[kPathEditConfig]).string().c_str()), 1);
  EXPECT_EQ(config.m_strLastStage, "data\\lumd\\c01-1.lumd_896");
  EXPECT_TRUE(Exists(config.m_strLastStage));
  EXPECT_EQ(config.m_vWndPos[kWndCommonBlock].m_bShow, 1);
  EXPECT_EQ(config.m_vWndPos[kWndStageBlock].m_bShow, 1);
}

// The hero walks, jumps, shoots and swings a sword under the keys; the
// enemies act by themselves; the items change the score, the life and the
// stage.
TEST_F(SampleGameTest, ThePaletteHoldsTheHeroEnemiesAndItemsWithTheirFlows) {
  const std::vector<cEdChara>& chara = g_CommonPlt.m_vChara;
  ASSERT_GE(chara.size(), 7u);
  EXPECT_TRUE(IsPlayerChara(chara[1]));
  std::vector<int> heroKinds;
  for (const cEdFlow& flow : chara[1].m_vFlow) {
    EXPECT_EQ(flow.m_vKeyCond.size(), 1u);
    heroKinds.push_back(flow.m_vCmd.at(0).m_cKind);
  }
  EXPECT_EQ(heroKinds, (std::vector<int>{kCmdMoveLine, kCmdMoveLine, kCmdJump, kCmdShot, kCmdSword}));
  EXPECT_EQ(chara[2].m_vFlow.at(0).m_vCmd.at(0).m_cKind, kCmdMoveGround);  // walks and turns
  EXPECT_EQ(chara[3].m_byFly, 1);
  EXPECT_EQ(chara[4].m_vFlow.at(0).m_vCmd.at(2).m_cKind, kCmdShot);
  EXPECT_EQ(chara[5].m_bBlock, 1);
  for (size_t i = 2; i < chara.size(); ++i) EXPECT_TRUE(IsEnemyChara(chara[i])) << i;
  const std::vector<cEdItem>& item = g_CommonPlt.m_vItem;
  ASSERT_GE(item.size(), 4u);
  EXPECT_EQ(item[1].m_vCmd.at(0).CharaKind(), kCmdStatus);
  EXPECT_EQ(item[2].m_vCmd.at(0).CharaKind(), kCmdStatus);
  EXPECT_EQ(item[3].m_vCmd.at(0).CharaKind(), kCmdStageClear);
}

// Every bitmap the data names (effects, pictures, special bitmaps, swords,
// backgrounds) is in the project.
TEST_F(SampleGameTest, EveryBitmapTheDatabaseNamesExists) {
  const cDatabase& db = g_Database;
  for (size_t i = 1; i < db.m_vEffect.size(); ++i) EXPECT_TRUE(Exists(db.m_vEffect[i].m_strPath)) << i;
  for (size_t i = 1; i < db.m_vPicture.size(); ++i) EXPECT_TRUE(Exists(db.m_vPicture[i].m_strPath)) << i;
  for (size_t i = 1; i < db.m_vBmp_CharaExc.size(); ++i)
    EXPECT_TRUE(Exists(db.m_vBmp_CharaExc[i].m_strPath)) << i;
  for (const cSwordType& sword : db.m_vSwordType) {
    EXPECT_TRUE(Exists(sword.m_strBmpLeft)) << sword.m_strName;
    EXPECT_TRUE(Exists(sword.m_strBmpRight)) << sword.m_strName;
  }
  EXPECT_TRUE(Exists(g_WorldMap.m_strBackImage));
  EXPECT_GE(db.m_vAnimeSet.size(), 3u);
  EXPECT_GE(db.m_vAnime.size(), 4u);
}

}  // namespace
