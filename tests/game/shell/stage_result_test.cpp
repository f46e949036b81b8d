// The stage result over a recording stage host: the totals and the extra
// lives with their notices, the ranking places, and the ranking entry with
// its name, its entries, its file and its board.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "base/report.h"
#include "data_model/system_data.h"
#include "game/objects/msg_obj.h"
#include "game/objects/player.h"
#include "game/objects/window_request.h"
#include "game/records/game_option.h"
#include "game/records/ranking.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_sound_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
// Its stage host stand-in is the file's own; the layer tests have theirs.
namespace stage_result {
namespace {

// What a nested loop found when it started.
struct LoopSeen {
  int32_t nKind = -1;
  int32_t nTime = -1;
  size_t nOverlays = 0;
  int32_t nIconKind = 0;
  bool bOwned = false;
};

// Runs no loop: notes what each one would have shown; the test may have
// the window closed during one.
class RecordingStageHost : public cStageHost {
 public:
  // Notes what the scene shows when the loop would start, because the icon is gone again after the
  // call. The result is 0 once a close is requested and 1 otherwise.
  int RunPauseLoop(cSceneStage& scene) override {
    LoopSeen seen;
    seen.nKind = scene.m_WaitReq.nKind;
    seen.nTime = scene.m_WaitReq.nTime;
    seen.nOverlays = scene.m_Overlays.Size();
    if (!scene.m_Overlays.Empty()) {
      const cSceneObj* pObj = scene.m_Overlays.Objects().back().get();
      const cMsgObj* pMsg = dynamic_cast<const cMsgObj*>(pObj);
      seen.nIconKind = pMsg != nullptr ? pMsg->m_Setup.nKind : 0;
      seen.bOwned = pObj->m_pOwner == &scene;
    }
    vPause.push_back(seen);
    // The loop has already been added, so the count starts at 1: nCloseInLoop = 1 closes during
    // the first loop, and the default 0 never matches.
    if (static_cast<int>(vPause.size()) == nCloseInLoop) scene.m_bCloseReq = 1;
    return scene.m_bCloseReq.load() ? 0 : 1;
  }
  int RunRankingLoop(cSceneStage&) override {
    ++nRankingLoops;
    return 1;
  }
  std::vector<LoopSeen> vPause;
  int nCloseInLoop = 0;
  int nRankingLoops = 0;
};

// The name entry answers with a name typed into the string it edits.
class NameRequests : public IGameRequests {
 public:
  void SaveReplay(int) override {}
  int LoadReplay() override { return 0; }
  void PlaySoundEffect(int) override {}
  void EnterName() override {
    ++nAsked;
    strSeen = *pTarget;
    *pTarget = strTyped;
  }
  std::string* pTarget = nullptr;
  std::string strSeen;
  std::string strTyped = "ZZ";
  int nAsked = 0;
};

class StageResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    ResetPlayGlobals();
    g_PlayerList[0].m_nSerial = 7;
    g_pSceneStage = &scene_;
    SetStageHost(&host_);
    names_.pTarget = &scene_.m_strRankName;
    SetGameRequests(&names_);
    TakeCloseCounts();
  }
  void TearDown() override {
    // The host and the name requests are fixture members, so the global pointers to them are taken
    // back here, before the members are destroyed.
    SetGameRequests(nullptr);
    SetStageHost(nullptr);
    ResetPlayGlobals();
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
  }

  // The extra lives granted one in interval points.
  void OneUpEvery(uint32_t nInterval) {
    g_SystemData.m_b1UpClear = 1;
    g_SystemData.m_n1UpScore = nInterval;
  }
  int Played(int nSound) const {
    return static_cast<int>(std::count(sound_.m_vPlayed.begin(), sound_.m_vPlayed.end(), nSound));
  }
  // A story play of a ranked mode and stage: every genre on for both.
  void RankEverything() {
    // Opens the switches that ranking depends on; a test then closes a single one to see its
    // effect. The five flags are the five genres, in the order of m_RankPos and m_RankValue.
    g_SceneMgr.g_bRankingOn = 1;
    for (cSysFlagSet& set : g_SystemData.m_vRanking) set.m_bbItem.assign(5, 1);
    g_RunStage.m_vRanking.assign(5, 1);
  }

  TempDir dir_;
  cRecordingSoundSink sound_;
  RecordingStageHost host_;
  NameRequests names_;
  cSceneStage scene_;
};

// The lives due are the new total divided by the interval less the old total divided by it, both
// rounded down: from 10010 to 30000 that is 3 - 1 = 2, from 10000 to 19999 it is 1 - 1 = 0. Lives
// stop at 99, and unlimited lives stay as they are.
TEST_F(StageResultTest, ExtraLivesForEveryIntervalCrossedUpTo99) {
  struct Case {
    const char* pName;
    uint32_t bOn, nInterval;
    int32_t nOldTotal, nScore, nLives;
    int32_t nWantLives;
    // Notices follow the lives really given, not the lives due: at 98 lives with three due there
    // is one.
    int nNotices;
  } cases[] = {
      // Every multiple of the interval crossed counts: 10000, 20000, 30000.
      {"9990 to 30010", 1, 10000, 9990, 20020, 3, 6, 3},
      {"10010 to 30000", 1, 10000, 10010, 19990, 3, 5, 2},
      {"10000 to 19999", 1, 10000, 10000, 9999, 3, 3, 0},
      {"98 lives, three due", 1, 10000, 0, 30000, 98, 99, 1},
      {"99 lives", 1, 10000, 0, 30000, 99, 99, 0},
      {"interval 1, a large score", 1, 1, 0, 999999, 0, 99, 99},
      {"unlimited lives", 1, 10000, 0, 30000, kLivesInfinite, kLivesInfinite, 0},
      {"switch off", 0, 10000, 0, 30000, 3, 3, 0},
      {"interval 0", 1, 0, 0, 30000, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    sound_.m_vPlayed.clear();
    host_.vPause.clear();
    g_SystemData.m_b1UpClear = c.bOn;
    g_SystemData.m_n1UpScore = c.nInterval;
    g_SaveData.m_nTotalScore = c.nOldTotal;
    g_SaveData.m_nScore = c.nScore;
    g_SaveData.m_nLives = c.nLives;
    scene_.AddStageTotals();
    EXPECT_EQ(g_SaveData.m_nTotalScore, c.nOldTotal + c.nScore);
    EXPECT_EQ(g_SaveData.m_nLives, c.nWantLives);
    EXPECT_EQ(Played(kSeClearOneUp), c.nNotices);
    ASSERT_EQ(static_cast<int>(host_.vPause.size()), c.nNotices);
    for (const LoopSeen& seen : host_.vPause) {
      // One rising icon, owned by the result, for 30 frames of wait kind 4.
      EXPECT_EQ(seen.nKind, cWaitReq::kLifeUp);
      EXPECT_EQ(seen.nTime, 30);
      // One overlay in every loop, not a growing number: each icon is gone before the next is put
      // up.
      EXPECT_EQ(seen.nOverlays, 1u);
      EXPECT_EQ(seen.nIconKind, cMsgObj::kIcon);
      EXPECT_TRUE(seen.bOwned);
    }
    EXPECT_TRUE(scene_.m_Overlays.Empty());
  }
  EXPECT_EQ(TakeCloseCounts().posted, 0);
}

TEST_F(StageResultTest, AClosedWindowStopsTheExtraLivesAndClosesAgain) {
  // Any 500 points cross five multiples of 100, so five lives are due whatever the old total was.
  OneUpEvery(100);
  g_SaveData.m_nLives = 1;
  g_SaveData.m_nScore = 500;
  host_.nCloseInLoop = 1;
  scene_.AddStageTotals();
  EXPECT_EQ(host_.vPause.size(), 1u);
  // The life is given and its sound played before the loop runs, so the first one counts although
  // the window closes during it; the other four are dropped.
  EXPECT_EQ(g_SaveData.m_nLives, 2);
  EXPECT_EQ(Played(kSeClearOneUp), 1);
  EXPECT_TRUE(scene_.m_Overlays.Empty());
  EXPECT_EQ(TakeCloseCounts().posted, 1);
}

// Each total takes the stage's share on top of what it held, for example 5 + 40 for the time left
// and 10 + 6543 for the clear time.
TEST_F(StageResultTest, TotalsAddTheStageAndSaturate) {
  cSaveData& p = g_SaveData;
  g_PlayerList[0].m_nHP = 12;
  g_PlayerList[0].m_nSP = 3;
  scene_.m_nTimeLeft = 40;
  scene_.m_nPlayTime = 6543;
  p.m_nScore = 100;
  p.m_nTotalScore = 1000;
  p.m_nTimeLeft = 5;
  p.m_nClearTime = 10;
  p.m_nHPLeft = 1;
  p.m_nSPLeft = 2;
  scene_.AddStageTotals();
  EXPECT_EQ(p.m_nTotalScore, 1100);
  EXPECT_EQ(p.m_nTimeLeft, 45);
  EXPECT_EQ(p.m_nClearTime, 6553);
  EXPECT_EQ(p.m_nHPLeft, 13);
  EXPECT_EQ(p.m_nSPLeft, 5);

  // No time limit: no remaining time; long plays stop at the largest int.
  scene_.m_bNoTimeLimit = 1;
  // The stage score is still 100, more than the 10 left below INT_MAX, so a plain sum would
  // overflow.
  p.m_nTotalScore = INT_MAX - 10;
  p.m_nClearTime = INT_MAX;
  scene_.AddStageTotals();
  EXPECT_EQ(p.m_nTotalScore, INT_MAX);
  EXPECT_EQ(p.m_nClearTime, INT_MAX);
  // Still the 45 from the first call: without a time limit the scene's 40 is not added.
  EXPECT_EQ(p.m_nTimeLeft, 45);
}

TEST_F(StageResultTest, OnlyTheLastStageOfAGameOrAFreeStageIsRanked) {
  RankEverything();
  std::filesystem::create_directories("data/lumd");
  // The next stage is looked for as a file: number 2 leads to this one, while number 3 has none
  // and so ends the game like number 0.
  WriteFileBytes("data/lumd/s-2.lumd_896", "x");
  g_SaveData.RecordStage("data\\lumd\\s-1.lumd_896", 0, 0, 0);
  g_SaveData.m_nScore = 300;
  g_SaveData.m_nHPLeft = 4;
  // A 500 already on the score list puts the 300 of this play at place 1, counted from 0. The
  // other lists are empty, so there even a value of 0 takes place 0.
  g_RankingSet.m_vList[0].m_vEntry[0].m_bUsed = 1;
  g_RankingSet.m_vList[0].m_vEntry[0].m_nValue = 500;

  struct Case {
    const char* pName;
    int32_t nNext;
    int bRankingOn, bFree, bEditor;
    uint8_t bStageScore;
    // Tells whether the values are worked out at all. A play started by the editor gets its values
    // but no places, while one with ranking off leaves the old values alone.
    bool bValues;
    std::vector<int32_t> vPos;
  } cases[] = {
      {"next stage exists", 2, 1, 0, 0, 1, false, {-1, -1, -1, -1, -1}},
      {"last stage", 0, 1, 0, 0, 1, true, {1, 0, 0, 0, 0}},
      {"named next stage missing", 3, 1, 0, 0, 1, true, {1, 0, 0, 0, 0}},
      {"started by the editor", 0, 1, 0, 1, 1, true, {-1, -1, -1, -1, -1}},
      {"the stage does not rank the score", 0, 1, 0, 0, 0, true, {-1, 0, 0, 0, 0}},
      {"ranking off", 0, 0, 0, 0, 1, false, {-1, -1, -1, -1, -1}},
      {"free stage, ranking off", 2, 0, 1, 0, 1, true, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    sound_.m_vPlayed.clear();
    // Set back for each row, so that the ranked score is 0 + 300 every time and does not build up
    // from row to row.
    g_SaveData.m_nTotalScore = 0;
    g_SaveData.m_nHPLeft = 4;
    scene_.m_nNextStage = c.nNext;
    // The -7 shows whether the values were touched, and the done flag starts at 1 to show that it
    // is cleared.
    scene_.m_RankValue.assign(5, -7);
    scene_.m_bRankDone = 1;
    g_SceneMgr.g_bRankingOn = c.bRankingOn;
    g_bFreeStage = c.bFree;
    g_bFromEditor = c.bEditor;
    g_RunStage.m_vRanking[0] = c.bStageScore;
    scene_.ComputeResults();
    EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{kSeStageClear});
    EXPECT_EQ(scene_.m_bRankDone, 0);
    EXPECT_EQ(scene_.m_RankPos, c.vPos);
    const bool bQualifies = std::any_of(c.vPos.begin(), c.vPos.end(), [](int32_t n) { return n != -1; });
    EXPECT_EQ(scene_.m_bRankQualifies, bQualifies ? 1 : 0);
    if (c.bValues)
      EXPECT_EQ(scene_.m_RankValue, (std::vector<int32_t>{300, 0, 0, 4, 0}));
    else
      EXPECT_EQ(scene_.m_RankValue, std::vector<int32_t>(5, -7));
  }
}

TEST_F(StageResultTest, TheRankingEntryTakesTheNameByTheRegistrationMode) {
  RankEverything();
  std::filesystem::create_directories("user_data/story");
  g_SaveData.RecordStage("data\\lumd\\s.lumd_896", 0, 0, 0);
  g_SaveData.m_strLastRankName = "AB";
  g_GameOption.m_strRankName = "FIX";
  for (uint32_t nMode : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(nMode);
    // The file of the last pass stays on disk, but the names alternate between ZZ and FIX, so a
    // file left unwritten would show the wrong one.
    g_RankingSet.Reset();
    names_.nAsked = 0;
    host_.nRankingLoops = 0;
    sound_.m_vPlayed.clear();
    g_GameOption.m_nRankMode = nMode;
    scene_.m_bRankQualifies = 1;
    scene_.m_bRankDone = 0;
    // Places in genres 0 and 2 only: the value 1 of genre 1 must not be entered, and genre 2 must
    // take its own value 2.
    scene_.m_RankPos = {0, -1, 0, -1, -1};
    scene_.m_RankValue = {900, 1, 2, 3, 4};
    scene_.EnterRanking();
    const bool bAsks = nMode == 0 || nMode == 2;
    EXPECT_EQ(names_.nAsked, bAsks ? 1 : 0);
    const std::string strName = bAsks ? "ZZ" : "FIX";
    if (bAsks) {
      EXPECT_EQ(names_.strSeen, "AB");
      EXPECT_EQ(g_SaveData.m_strLastRankName, "ZZ");
      // Put back so that the next asking mode starts from AB again.
      g_SaveData.m_strLastRankName = "AB";
    }
    EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{kSeRankingEntry});
    const cRankEntry& score = g_RankingSet.m_vList[0].m_vEntry[0];
    EXPECT_EQ(score.m_bUsed, 1);
    EXPECT_EQ(score.m_strName, strName);
    EXPECT_EQ(score.m_nValue, 900);
    EXPECT_EQ(g_RankingSet.m_vList[1].m_vEntry[0].m_bUsed, 0);
    EXPECT_EQ(g_RankingSet.m_vList[2].m_vEntry[0].m_nValue, 2);
    EXPECT_EQ(scene_.m_bRankDone, 1);
    EXPECT_EQ(host_.nRankingLoops, 1);

    // The file holds the entries.
    cRankingSet read;
    ASSERT_EQ(LoadRanking(read, 0, g_SaveData.m_strRankName, 0, 0), 1);
    EXPECT_EQ(read.m_vList[0].m_vEntry[0].m_strName, strName);
    EXPECT_EQ(read.m_vList[2].m_vEntry[0].m_nValue, 2);

    // A second F3 enters nothing twice.
    scene_.EnterRanking();
    EXPECT_EQ(host_.nRankingLoops, 1);
    // The done flag stops the second call; the entry put in again would show as a second used one.
    EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[1].m_bUsed, 0);
  }
}

// A ranking file that cannot be written (here its folder is a file) is
// told: a report line naming it and the Error sound; the board still shows
// the entry.
TEST_F(StageResultTest, ARankingThatCannotBeSavedIsReportedWithTheErrorSound) {
  RankEverything();
  WriteFileBytes("user_data/story", "not a folder");
  g_SaveData.RecordStage("data\\lumd\\s.lumd_896", 0, 0, 0);
  g_GameOption.m_nRankMode = cGameOption::kRankAutoFixed;
  g_GameOption.m_strRankName = "FIX";
  scene_.m_bRankQualifies = 1;
  scene_.m_RankPos = {0, -1, -1, -1, -1};
  scene_.m_RankValue = {900, 1, 2, 3, 4};
  scene_.EnterRanking();
  // The Error sound comes after the entry's: a failed save is told without holding back the entry
  // or the board.
  EXPECT_EQ(sound_.m_vPlayed, (std::vector<int>{kSeRankingEntry, kSeError}));
  EXPECT_EQ(host_.nRankingLoops, 1);
  EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_strName, "FIX");
  std::string strFile;
  ASSERT_EQ(RankingFileName(strFile, 0, g_SaveData.m_strRankName, 0, 0), 1);
  EXPECT_NE(ReadFileBytes("report.txt").find(strFile + " : ランキングを保存できませんでした"),
            std::string::npos)
      << ReadFileBytes("report.txt");
}

TEST_F(StageResultTest, TheRankingEntryNeedsTheSwitchAPlaceAndTheListsItHas) {
  RankEverything();
  scene_.m_RankPos = {0, 0, 0, 0, 0};
  scene_.m_RankValue = {1, 2, 3, 4, 5};
  g_GameOption.m_nRankMode = cGameOption::kRankAutoFixed;
  // Each pass closes one of the two conditions: the switch off with a place, then the switch on
  // without one.
  for (int bOn : {0, 1}) {
    g_SceneMgr.g_bRankingOn = bOn;
    scene_.m_bRankQualifies = !bOn;
    scene_.EnterRanking();
  }
  EXPECT_EQ(host_.nRankingLoops, 0);
  EXPECT_EQ(scene_.m_bRankDone, 0);

  // A set of fewer lists than places enters what it has.
  g_RankingSet.m_vList.resize(2);
  scene_.m_bRankQualifies = 1;
  scene_.EnterRanking();
  EXPECT_EQ(g_RankingSet.m_vList[1].m_vEntry[0].m_nValue, 2);
  EXPECT_EQ(scene_.m_bRankDone, 1);
}

}  // namespace
}  // namespace stage_result
}  // namespace qvtest
