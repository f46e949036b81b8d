// What follows a cleared stage: the next stage file of a numbered series
// or the one the clear command named, and the next scene with the
// progress bookkeeping of each title choice.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "game/objects/player.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The next stage's load answered by the test and written down.
class NextStage : public cSceneStage {
 public:
  int LoadNextStage(const std::string& strPath) override {
    vLoaded.push_back(strPath);
    return bLoads;
  }
  std::vector<std::string> vLoaded;
  int bLoads = 1;
};

class StageNextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    ResetPlayGlobals();
    std::filesystem::create_directories("data/lumd");
    std::filesystem::create_directories("user_data/challenge");
  }
  void TearDown() override {
    ResetPlayGlobals();
    g_PlayerList.clear();
  }

  static void Touch(const std::string& strName) { WriteFileBytes("data/lumd/" + strName, "x"); }

  TempDir dir_;
  NextStage scene_;
};

TEST_F(StageNextTest, TheNextNumberedStageIsItsNewestVersion) {
  Touch("c03-2.lumd_512");
  Touch("c03-2.lumd_100");
  Touch("c03-3.lumd_896");
  g_SaveData.RecordStage("data\\lumd\\c03-1.lumd_896", 0, 0, 0);
  std::string strPath = "old";
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 2), 1);
  EXPECT_EQ(strPath, "data\\lumd\\c03-2.lumd_512");
  EXPECT_EQ(scene_.NextStageMissing(2), 0);
  EXPECT_EQ(scene_.NextStageMissing(4), 1);
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 4), 0);
  EXPECT_EQ(strPath, "");
  // Stage 0 is no next stage.
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 0), 0);

  // A named next stage is found by its name alone.
  Touch("boss.lumd_896");
  scene_.m_strNextStage = "data\\lumd\\boss.";
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 2), 1);
  EXPECT_EQ(strPath, "data\\lumd\\boss.lumd_896");
}

TEST_F(StageNextTest, NoSeriesAnEmptyOrAnOverlongBaseFindsNothing) {
  Touch("plain-2.lumd_896");
  Touch("plain.lumd_896");
  std::string strPath;
  // A stage outside a numbered series, even with a named next stage.
  g_SaveData.RecordStage("data\\lumd\\plain.lumd_896", 0, 0, 0);
  EXPECT_EQ(g_SaveData.m_bNumbered, 0);
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 2), 0);
  scene_.m_strNextStage = "data\\lumd\\plain.";
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 2), 0);
  scene_.m_strNextStage.clear();

  g_SaveData.m_bNumbered = 1;
  g_SaveData.m_strStageName.clear();
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 2), 0);
  g_SaveData.m_strStageName = std::string(300, 'a') + ".";
  EXPECT_EQ(scene_.MakeNextStagePath(strPath, 2), 0);
  EXPECT_EQ(strPath, "");
}

TEST_F(StageNextTest, EachTitleChoiceLeadsOn) {
  // A world page with its after-clear action at event 1.
  g_WorldMap.m_vEvent.resize(1);
  g_WorldMap.m_vEvent[0].m_vEntry.resize(2);
  g_SystemData.m_nChallengeWorlds = 3;
  Touch("w-2.lumd_896");

  struct Case {
    const char* pName;
    int32_t nChoice, nMode;
    bool bNumbered;
    int32_t nNext;
    int bLoads, bFreeStage;
    uint32_t nAction;
    int32_t nWantScene;
    int32_t nWantStageNo;
    bool bLoaded;
  } cases[] = {
      {"story, next stage", 0, 0, true, 2, 1, 0, 0, kSceneStage, 2, true},
      {"story, next stage unreadable", 1, 0, true, 2, 0, 0, 0, kSceneWorldMap, 1, true},
      {"story, last stage", 0, 0, true, 0, 1, 0, 0, kSceneWorldMap, 1, false},
      {"story, second play-through", 0, 0, false, 2, 1, 0, 1, kSceneWorldMap, 1, false},
      {"story, back to the title", 0, 0, false, 0, 1, 0, 2, kSceneMenu, 1, false},
      {"story, other action", 0, 0, false, 0, 1, 0, 7, kSceneWorldMap, 1, false},
      {"challenge, next stage", 2, 1, true, 2, 1, 0, 0, kSceneStage, 2, true},
      {"challenge, missing", 2, 1, true, 3, 1, 0, 0, kSceneSelect, 1, false},
      {"free, one stage", 3, 2, false, 2, 1, 0, 0, kSceneStage, 1, false},
      {"free, started with a file", 3, 2, true, 2, 1, 1, 0, kSceneStage, 1, false},
      {"free, numbered", 3, 2, true, 2, 1, 0, 0, kSceneStage, 2, true},
      {"free, numbered, missing", 3, 2, true, 3, 1, 0, 0, kSceneMenu, 1, false},
      {"replay", 4, 3, true, 2, 1, 0, 0, kSceneStage, 1, false},
      {"options (5)", 5, 0, true, 2, 1, 0, 0, kSceneMenu, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    g_SaveData = cSaveData();
    ResetProgress(g_SaveData, 3);
    cSaveData& p = g_SaveData;
    p.RecordStage(c.bNumbered ? "data\\lumd\\w-1.lumd_896" : "data\\lumd\\w.lumd_896", 0, 0, 0);
    p.m_nStageNo = 1;
    p.m_nWorldNo = 2;
    p.m_nMapEvent = 1;
    p.m_nMapPage = 1;
    p.m_nTotalScore = 700;
    p.m_nLives = 2;
    p.m_nKeptLives = 5;
    g_WorldMap.m_vEvent[0].m_vEntry[1].m_nGameClear = c.nAction;
    g_SceneMgr = cSceneMgr();
    g_SceneMgr.g_nTitleChoice = c.nChoice;
    g_SceneMgr.g_nGameMode = c.nMode;
    g_bFreeStage = c.bFreeStage;
    g_ReplayCur.m_nSeed = 5;
    g_ReplayPrev.m_nSeed = 6;
    scene_.m_nNextStage = c.nNext;
    scene_.bLoads = c.bLoads;
    scene_.vLoaded.clear();
    scene_.FinishStage();

    EXPECT_EQ(g_SceneMgr.m_nNext, c.nWantScene);
    EXPECT_EQ(p.m_nStageNo, c.nWantStageNo);
    EXPECT_EQ(scene_.vLoaded,
              c.bLoaded ? std::vector<std::string>{"data\\lumd\\w-2.lumd_896"} : std::vector<std::string>{});
    EXPECT_EQ(g_SceneMgr.m_bBackToTitle, c.nAction == 2 ? 1 : 0);
    const bool bStoryEnd = c.nChoice <= 1 && c.nWantScene != kSceneStage;
    // The world is cleared and its score kept; a new play-through closes
    // the worlds again.
    EXPECT_EQ(p.m_vWorldFlag[2], bStoryEnd && c.nAction != 1 ? 1 : 0);
    EXPECT_EQ(p.m_nPlayCount, bStoryEnd && c.nAction == 1 ? 1 : 0);
    EXPECT_EQ(p.StageBestScore(p.m_strRankName), bStoryEnd ? 700 : 0);
    const bool bChalEnd = c.nChoice == 2 && c.nWantScene == kSceneSelect;
    EXPECT_EQ(p.m_vChalWorld[1].m_bCleared, bChalEnd ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists("user_data/challenge/Challenge.dat"), bChalEnd);
    std::filesystem::remove("user_data/challenge/Challenge.dat");
    // The recording starts again for the next stage of a challenge; a free
    // series drops the kept one too.
    const bool bOn = c.nWantScene == kSceneStage && c.bLoaded;
    EXPECT_EQ(g_ReplayCur.m_nSeed, bOn && c.nChoice != 0 ? 0 : 5);
    EXPECT_EQ(g_ReplayPrev.m_nSeed, bOn && c.nChoice == 3 ? 0 : 6);
    // A single free stage plays again from its file (the flag tells the
    // stage scene's Leave).
    EXPECT_EQ(p.m_bNumbered, c.bNumbered && !(c.nChoice == 3 && c.bFreeStage) ? 1 : 0);
    // A replay starts its stage again with the lives it began with.
    EXPECT_EQ(p.m_nLives, c.nChoice == 4 ? 5 : 2);
  }
}

TEST_F(StageNextTest, AChallengeWorldKeepsItsBestAndOpensTheNext) {
  g_SystemData.m_nChallengeWorlds = 3;
  ResetProgress(g_SaveData, 3);
  cSaveData& p = g_SaveData;
  g_SceneMgr.g_nTitleChoice = 2;
  g_SceneMgr.g_nGameMode = 1;
  struct Case {
    int32_t nWorld, nTotal, nWantBest, nWantGain, nWantOpen;
  } cases[] = {
      {1, 500, 500, 500, 2},  // first clear opens world 2
      {1, 300, 500, 500, 2},  // a lower total keeps the best
      {1, 800, 800, 800, 2},  // a better one gains the difference
      {3, 100, 100, 900, 3},  // the last world opens no fourth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nTotal);
    p.m_nWorldNo = c.nWorld;
    p.m_nTotalScore = c.nTotal;
    scene_.FinishStage();
    EXPECT_EQ(g_SceneMgr.m_nNext, kSceneSelect);
    EXPECT_EQ(p.m_vChalWorld[static_cast<size_t>(c.nWorld - 1)].m_nBest, c.nWantBest);
    EXPECT_EQ(p.m_nBestTotal, c.nWantGain);
    EXPECT_EQ(p.m_nChalOpen, c.nWantOpen);
  }
  // The record went to the challenge file.
  cSaveData read;
  ASSERT_EQ(read.Load("user_data\\challenge\\Challenge.dat"), 1);
  EXPECT_EQ(read.m_nBestTotal, 900);
}

TEST_F(StageNextTest, TheStockKeepsThePlayersForTheNextStage) {
  g_SystemData.m_bbStock.assign(25, 0);
  g_SystemData.m_bbStock[cSaveData::kItemHP] = 1;
  g_SystemData.m_bbStock[cSaveData::kItemTime] = 1;
  g_PlayerList[0].m_nHP = 17;
  scene_.m_nTimeLeft = 33;
  g_SceneMgr.g_nTitleChoice = 4;
  for (int32_t bOn : {0, 1}) {
    g_RunStage.m_bStatusToStock = bOn;
    scene_.FinishStage();
    EXPECT_EQ(g_SaveData.m_bCarry, bOn);
  }
  EXPECT_EQ(g_SaveData.m_vCarry[0].m_nHP, 17);
  EXPECT_EQ(g_SaveData.m_vCarry[0].m_nTime, 33);
}

// A stage file with its player, in the project's stage folder.
void SaveStageFile(const char* pPath) {
  cEdStage stage;
  stage.CharaAt(1, 1).m_wGraphicNo = 3;
  stage.CharaAt(1, 1).m_byControl = 0;
  ASSERT_EQ(stage.Save(pPath), 1);
}

TEST_F(StageNextTest, AFreeSeriesGoesOnWhereASingleFreeStageStartsAgain) {
  SceneMgrFixture mgr;
  cRecordingDrawSink draw;
  CreateFolders(g_strProjectFolder);
  SaveStageFile("data\\lumd\\f-1.lumd_896");
  SaveStageFile("data\\lumd\\f-2.lumd_896");
  SaveStageFile("data\\lumd\\one.lumd_896");
  g_SceneMgr.g_nTitleChoice = 3;
  g_SceneMgr.g_nGameMode = 2;
  g_SceneMgr.m_nFadeSteps = 1;
  cSceneStage scene;
  auto clearAndLeave = [&](int32_t nNext) {
    g_SaveData.m_nTotalScore = 400;
    scene.m_nNextStage = nNext;
    scene.FinishStage();
    scene.m_nPhase = cSceneStage::kPhaseLeave;
    for (int i = 0; i < 4 && scene.m_nPhase == cSceneStage::kPhaseLeave; ++i) scene.Leave();
  };

  // Stage 1 of a series: stage 2 is loaded and played with the totals kept.
  ASSERT_EQ(OpenStage("data\\lumd\\f-1.lumd_896", 0), kStageLoadDone);
  clearAndLeave(2);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneStage);
  EXPECT_EQ(g_strStagePath, "data\\lumd\\f-2.lumd_896");
  EXPECT_EQ(g_SaveData.m_nStageNo, 2);
  EXPECT_EQ(g_SaveData.m_nTotalScore, 400);
  // Its end goes back to the title.
  clearAndLeave(3);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneMenu);

  // A single stage is opened again, with a fresh progress.
  ASSERT_EQ(OpenStage("data\\lumd\\one.lumd_896", 0), kStageLoadDone);
  clearAndLeave(2);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneStage);
  EXPECT_EQ(g_strStagePath, "data\\lumd\\one.lumd_896");
  EXPECT_EQ(g_SaveData.m_nTotalScore, 0);
}

}  // namespace
}  // namespace qvtest
