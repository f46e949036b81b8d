// The stage set-up over a small stage document: the block map, the placed
// objects, the timers, the music requests, restarts and the seed; and the
// summons of characters and blocks.
#include "game/shell/stage_setup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/report.h"
#include "data_model/ed_shot.h"
#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/objects/block_map.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/records/game_option.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
// Its character maker is the file's own; the frame and load tests make theirs alike.
namespace stage_setup {
namespace {

// Mark i falls on step i * nSteps / nPrecision rounded down, so 10 steps with 2 marks give steps 0
// and 5. A precision below 1 or above the number of steps marks every step.
TEST(StepMarks, SpreadOverTheStepsAndAlwaysTerminate) {
  using V = std::vector<int32_t>;
  struct Case {
    int nSteps, nPrecision;
    V want;
  } cases[] = {
      {4, 3, {1, 1, 1, 0}},                     // 0, 1.33, 2.67
      {10, 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},  // two marks
      {4, 0, {1, 1, 1, 1}},                     // every step
      {4, -1, {1, 1, 1, 1}},                    // damaged: every step
      {4, 7, {1, 1, 1, 1}},                     // more than steps
      {3, 2, {1, 1, 0}},                        // 0, 1.5
      {1, 1, {1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepMarks(c.nSteps, c.nPrecision), c.want) << c.nSteps << " " << c.nPrecision;
}

// The answer -1 means that nothing is requested, and 0 is the request for silence. Equal music is
// left playing, except on a first entry with keep off, which requests it anew, and when keep meets
// silence, which still sends the stop.
TEST(StageMusic, RequestsOnlyWhatTheStageAsksFor) {
  struct Case {
    const char* pName;
    int bStart, bKeep, nPlaying, nStage, nWant;
  } cases[] = {
      {"keep, same music", 1, 1, 3, 3, -1},
      {"keep, same silence: the stop", 1, 1, 0, 0, 0},
      {"keep, other music", 1, 1, 2, 3, 3},
      {"first entry, keep off, same music", 1, 0, 3, 3, 3},
      {"first entry, keep off, silence", 1, 0, 3, 0, 0},
      {"retry, same music", 0, 0, 3, 3, -1},
      {"retry, other music", 0, 1, 2, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StageMusicRequest(c.bStart, c.bKeep, c.nPlaying, c.nStage), c.nWant) << c.pName;
  }
}

// The scene with the blocked-position test answered by the test, and every
// character taken as active.
class SetupScene : public cSceneStage {
 public:
  // Counts down: the first nBlocked questions are answered blocked and later ones free, so a test
  // can choose which of the tried positions succeeds.
  int IsBlocked(cCharaBase&) override { return nBlocked > 0 ? (--nBlocked, 1) : 0; }
  void UpdateActivity() override {
    for (cCharaBase* p : g_CharaList) p->m_bActive = 1;
  }
  int CheckCondOnce(const std::vector<cCond>&, int, int, uint8_t&) override { return bCondHolds; }
  using cSceneStage::BlockHitKind;
  int BlockHitKind(cEdBlock&, int) override { return 1; }  // every block solid
  int nBlocked = 0;
  int bCondHolds = 1;
};

// Control 0 makes the player's character, which gets force 0; other controls get force 1. Clones
// come on top of the character itself, so 2 clones make three.
cEdChara Chara(int nControl, int nClones = 0) {
  cEdChara c;
  c.m_wGraphicNo = 1;
  c.m_byControl = static_cast<uint8_t>(nControl);
  c.m_byForce = nControl == 0 ? 0 : 1;
  c.m_byCloneNum = static_cast<uint8_t>(nClones);
  c.m_nHoldItemNo = -1;
  return c;
}

cEdBlock Block(int nGraphic) {
  cEdBlock b;
  b.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
  return b;
}

class StageSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    ResetStageRecords();
    g_pSceneStage = &scene_;
    // 12 x 8 blocks: a floor row, the player at (1, 6), an enemy with two
    // clones at (6, 6), an item at (3, 6).
    cEdStage& s = g_StageDoc;
    // The stage document is global, so it starts anew here and keeps no change from an earlier
    // test. It needs its size before cells can be filled.
    s = cEdStage();
    s.Init();
    ASSERT_EQ(s.SetSize(12, 8, 0, 0), 1);
    for (int x = 0; x < 12; ++x) s.BlockAt(x, 7) = Block(1);
    s.BlockAt(11, 0) = Block(2);
    s.CharaAt(1, 6) = Chara(0);
    s.CharaAt(6, 6) = Chara(1, 2);
    cEdItem item;
    item.m_wGraphicNo = 1;
    s.ItemAt(3, 6) = item;
    s.m_nTimeLimit = 120;
    // Set-up takes the settings back from this copy, so a test that changes a setting in the
    // document has to copy again before SetStage; cells are read from the document itself.
    CopyRunStage(g_RunStage, s);
    g_PlayerChara = s.CharaAt(1, 6);
  }
  void TearDown() override {
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
    // The list holds plain pointers, so clearing it alone would leak the items.
    for (cItem* p : g_ItemList) delete p;
    g_ItemList.clear();
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
  }
  std::vector<std::string> MusicCalls() {
    std::vector<std::string> v;
    for (const std::string& s : mgr_.host.calls) {
      if (s.rfind("UM_BGM 4", 0) == 0) v.push_back(s);
    }
    return v;
  }

  TempDir dir_;
  SceneMgrFixture mgr_;
  cRecordingDrawSink draw_;
  SetupScene scene_;
};

// The map has a margin of 10 cells on each side: 12 + 20 = 32 columns and 8 + 20 = 28 rows. Stage
// cell (x, y) is therefore map cell (x + 10, y + 10), at index column + (row << 5), and a cell is
// 32 dots wide and high.
TEST_F(StageSetupTest, PlacedBlocksPlayerCharactersAndItemsStandOnTheirCells) {
  scene_.SetStage(0, 1);
  EXPECT_EQ(scene_.m_ScrollX.m_nPitchShift, 5);
  EXPECT_EQ(scene_.m_ScrollX.m_nCells, 32);
  EXPECT_EQ(scene_.m_ScrollY.m_nCells, 28);
  EXPECT_EQ(g_BlockMap.m_vCell.size(), 28u * 32u);
  for (int x = 0; x < 12; ++x) {
    ASSERT_NE(g_BlockMap.Block((x + 10) + (17 << 5)), nullptr) << x;
    EXPECT_EQ(g_BlockMap.Block((x + 10) + (17 << 5))->m_wGraphicNo, 1);
    EXPECT_EQ(g_BlockMap.Block((x + 10) + (16 << 5)), nullptr);
  }
  EXPECT_EQ(g_BlockMap.Block(21 + (10 << 5))->m_wGraphicNo, 2);
  EXPECT_EQ(scene_.CellBlock(21 + (10 << 5)), g_BlockMap.Block(21 + (10 << 5)));

  ASSERT_EQ(g_PlayerList.size(), 1u);
  const cPlayer& hero = g_PlayerList[0];
  EXPECT_EQ(hero.m_nSerial, 0);
  // Stage cell (1, 6) is map cell (11, 16), from dot 352 to 383 across. The hero must overlap that
  // column, and its bottom at 543 is the last dot above the floor, which starts at 544.
  EXPECT_LE(hero.m_dX, 11 * 32 + 31);
  EXPECT_GE(hero.m_dRight, 11 * 32);
  EXPECT_EQ(hero.m_dBottom, 17 * 32 - 1);

  // Clone count 2: three characters with consecutive numbers.
  ASSERT_EQ(g_CharaList.size(), 3u);
  int nSerial = 1;
  // The hero has 0, the enemy and its clones 1 to 3 in list order, so the next free number is 4.
  for (const cCharaBase* p : g_CharaList) EXPECT_EQ(p->m_nSerial, nSerial++);
  EXPECT_EQ(scene_.m_nNextCharaNo, 4);
  EXPECT_EQ(scene_.m_FactionCharas[1].size(), 3u);
  EXPECT_EQ(scene_.m_FactionCharas[0].size(), 1u);

  ASSERT_EQ(g_ItemList.size(), 1u);
  EXPECT_LE(g_ItemList.front()->m_dX, 13 * 32 + 31);
  EXPECT_GE(g_ItemList.front()->m_dRight, 13 * 32);

  // No time limit: 999 that never counts down.
  EXPECT_EQ(scene_.m_nTimeLeft, 999);
  EXPECT_EQ(scene_.m_bNoTimeLimit, 1);
  EXPECT_EQ(scene_.m_StageVars.size(), 1000u);
  EXPECT_EQ(scene_.m_Signals.size(), 60u);
  EXPECT_EQ(scene_.m_StepMarks.size(), static_cast<size_t>(scene_.m_nSubSteps));
  EXPECT_EQ(g_SceneMgr.m_nFrameRate, g_StageDoc.m_nFrameRate);
}

TEST_F(StageSetupTest, TimeLimitAndScrollSettingsAreTaken) {
  g_StageDoc.m_bTimeLimit = 1;
  g_StageDoc.m_nScrollModeX = 1;
  g_StageDoc.m_nAutoScrollX = 10;
  CopyRunStage(g_RunStage, g_StageDoc);
  scene_.SetStage(0, 1);
  EXPECT_EQ(scene_.m_nTimeLeft, 120);
  EXPECT_EQ(scene_.m_bNoTimeLimit, 0);
  EXPECT_EQ(scene_.m_ScrollX.m_bAuto, 1);
  // An automatic scroll of 10 is one dot a frame, shared out over the steps of the frame.
  EXPECT_DOUBLE_EQ(scene_.m_ScrollX.m_dRate, 1.0 / scene_.m_nSubSteps);
  EXPECT_EQ(scene_.m_ScrollX.m_nBaseMax, 22 * 32);
  EXPECT_EQ(scene_.m_ScrollY.m_nBaseMax, 18 * 32);
  EXPECT_EQ(scene_.m_ScrollX.m_dPos, 320.0);  // a stage narrower than the screen
}

TEST_F(StageSetupTest, MusicIsRequestedOnceAndNotOnARetryWithTheSameMusic) {
  g_StageDoc.m_nBgm = 5;
  g_StageDoc.m_bBgmLoop = 1;
  CopyRunStage(g_RunStage, g_StageDoc);
  scene_.SetStage(0, 1);
  EXPECT_EQ(MusicCalls(), std::vector<std::string>{"UM_BGM 4 5"});
  EXPECT_EQ(g_SaveData.m_bStageBgmLoop, 1);
  // No main window runs here, so the test stores the number itself; otherwise the retry would find
  // other music playing and request it again.
  g_SaveData.m_nStageBgm = 5;  // as the main window stores it
  scene_.SetStage(1, 0);
  EXPECT_EQ(MusicCalls().size(), 1u);
}

TEST_F(StageSetupTest, ARetryRestoresTheSettingsAndThePlayerCell) {
  for (int bOld825 : {0, 1}) {
    g_SystemData.m_bOld825 = static_cast<uint32_t>(bOld825);
    scene_.SetStage(0, 1);
    g_StageDoc.m_bTimeLimit = 1;  // changed during play
    g_StageDoc.CharaAt(1, 6).m_nHP = 77;
    // The retry brings the settings back from the run stage's copy and the player's cell from
    // g_PlayerChara; with the old switch on, the cell keeps the 77.
    scene_.SetStage(1, 0);
    EXPECT_EQ(scene_.m_nTimeLeft, 999) << bOld825;
    EXPECT_EQ(g_StageDoc.m_bTimeLimit, 0);
    EXPECT_EQ(g_StageDoc.CharaAt(1, 6).m_nHP, bOld825 ? 77 : g_PlayerChara.m_nHP) << bOld825;
    g_StageDoc.CharaAt(1, 6) = g_PlayerChara;
  }
}

TEST_F(StageSetupTest, TheSeedGivesTheDrawsAndAReplayTakesItsRecordsSeed) {
  // With this title choice the set-up takes the seed from g_ReplayCur.
  g_SceneMgr.g_nTitleChoice = 4;
  g_ReplayCur.m_nSeed = 12345;
  scene_.SetStage(0, 1);
  EXPECT_EQ(scene_.m_dwSeed, 12345u);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(scene_.RandRange(0, 1000));
  // Setting up again starts the sequence over, so the same eight draws must follow.
  scene_.SetStage(0, 1);
  std::vector<int> second;
  for (int i = 0; i < 8; ++i) second.push_back(scene_.RandRange(0, 1000));
  EXPECT_EQ(first, second);
}

TEST_F(StageSetupTest, ABlockedSummonIsNotCreatedAndTheCounterStays) {
  scene_.SetStage(0, 1);
  const size_t nBefore = g_CharaList.size();
  // A refused summon must not use up a number, or the numbers of later characters would shift.
  const int32_t nCounter = scene_.m_nNextCharaNo;
  cEdShot summon;
  scene_.nBlocked = 4;  // its spot and the three alternatives
  scene_.SummonChara(15 * 32, 14 * 32, 1, 1, nullptr, summon, Chara(1), nullptr);
  EXPECT_EQ(g_CharaList.size(), nBefore);
  EXPECT_EQ(scene_.m_nNextCharaNo, nCounter);

  scene_.nBlocked = 3;  // the last alternative is free: one up, one left
  scene_.SummonChara(15 * 32, 14 * 32, 1, 1, nullptr, summon, Chara(1), nullptr);
  ASSERT_EQ(g_CharaList.size(), nBefore + 1);
  EXPECT_EQ(scene_.m_nNextCharaNo, nCounter + 1);
  EXPECT_EQ(g_CharaList.back()->m_dX, 15 * 32 + g_CharaList.back()->m_nCellOfsX - 1);
  EXPECT_EQ(g_CharaList.back()->m_dY, 14 * 32 + g_CharaList.back()->m_nCellOfsY - 1);
}

TEST_F(StageSetupTest, ASummonTakesTheAttackCreditOfItsDefinition) {
  scene_.SetStage(0, 1);
  cCharaBase* pParent = g_CharaList.front();
  cEdShot summon;
  summon.m_bAttack = 1;
  summon.m_byFlowId = 3;
  const size_t nBefore = g_CharaList.size();
  // The definition's attack flag and flow id pass to the character and to its clone alike; new
  // characters join at the end of the list, so the loop starts at the old size.
  scene_.SummonChara(15 * 32, 14 * 32, 1, 1, pParent, summon, Chara(1, 1), nullptr);
  ASSERT_EQ(g_CharaList.size(), nBefore + 2);  // with its clone
  for (auto it = std::next(g_CharaList.begin(), static_cast<std::ptrdiff_t>(nBefore));
       it != g_CharaList.end(); ++it) {
    EXPECT_EQ((*it)->m_pParent, pParent);
    EXPECT_EQ((*it)->m_bParentCredit, 1);
    EXPECT_EQ((*it)->m_byParentCreditData, 3);
  }
  summon.m_bAttack = 0;
  summon.m_byFlowId = 0;
  scene_.SummonChara(15 * 32, 14 * 32, 1, 1, pParent, summon, Chara(1), nullptr);
  EXPECT_EQ(g_CharaList.back()->m_bParentCredit, 0);
  EXPECT_EQ(g_CharaList.back()->m_byParentCreditData, 0);
}

TEST_F(StageSetupTest, BlockSummonsPutRemoveAndToggleOncePerFrame) {
  scene_.SetStage(0, 1);
  cEdBlock wall = Block(3);
  cEdShot summon;
  const int nCell = 15 + (12 << 5);
  // The summon type left at its default puts the block; 1 removes it and 2 toggles it.
  scene_.SummonBlock(15 * 32, 12 * 32, nullptr, summon, wall);
  ASSERT_NE(g_BlockMap.Block(nCell), nullptr);
  EXPECT_EQ(g_BlockMap.Block(nCell)->m_wGraphicNo, 3);

  summon.m_bySummonType = 1;
  scene_.SummonBlock(15 * 32, 12 * 32, nullptr, summon, wall);
  EXPECT_EQ(g_BlockMap.Block(nCell), nullptr);

  summon.m_bySummonType = 2;
  // The point (490, 374) is rounded to the nearest cell, (15, 12), and not cut down to row 11.
  // Both calls thus meet the same cell, and the second is refused because the cell is already in
  // m_ToggledCells.
  scene_.SummonBlock(15 * 32 + 10, 12 * 32 - 10, nullptr, summon, wall);
  scene_.SummonBlock(15 * 32, 12 * 32, nullptr, summon, wall);
  ASSERT_NE(g_BlockMap.Block(nCell), nullptr);  // toggled once
  scene_.m_ToggledCells.clear();                // the next frame
  scene_.SummonBlock(15 * 32, 12 * 32, nullptr, summon, wall);
  EXPECT_EQ(g_BlockMap.Block(nCell), nullptr);
}

TEST_F(StageSetupTest, ASummonPastTheRowsEndIsRefused) {
  scene_.SetStage(0, 1);
  cEdBlock wall = Block(3);
  cEdShot summon;
  std::vector<cBlockCell> before = g_BlockMap.m_vCell;
  // Column 32 of a 32-cell row, and a negative column: nothing changes.
  scene_.SummonBlock(32 * 32, 12 * 32, nullptr, summon, wall);
  // Column -1 of row 12 would be index 383, the last cell of row 11, and column 32 would be 416,
  // the first of row 13. Both lie inside the map, so the column has to be checked on its own and
  // not just the index.
  scene_.SummonBlock(-40, 12 * 32, nullptr, summon, wall);
  // Row 28 is one past the last: index 908 of 896 cells.
  scene_.SummonBlock(12 * 32, 28 * 32, nullptr, summon, wall);
  for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(g_BlockMap.m_vCell[i].pBlock, before[i].pBlock) << i;
}

TEST_F(StageSetupTest, ProtectedCellsFollowTheOld616Switch) {
  struct Case {
    uint32_t bOld616;
    int bCondHolds;
    bool bProtected;
  } cases[] = {{0, 1, true}, {0, 0, false}, {1, 0, true}, {1, 1, true}};
  for (const Case& c : cases) {
    g_SystemData.m_bOld616 = c.bOld616;
    // Stage cell (5, 2) is map cell (15, 12), the one the removal below aims at. With the old
    // switch off the protection depends on the condition; with it on the block is protected in any
    // case.
    g_StageDoc.BlockAt(5, 2) = Block(4);
    g_StageDoc.BlockAt(5, 2).m_bNoSummon = 1;
    scene_.SetStage(0, 1);
    scene_.bCondHolds = c.bCondHolds;
    cEdBlock wall = Block(3);
    cEdShot summon;
    summon.m_bySummonType = 1;
    scene_.SummonBlock(15 * 32, 12 * 32, nullptr, summon, wall);
    EXPECT_EQ(g_BlockMap.Block(15 + (12 << 5)) != nullptr, c.bProtected) << c.bOld616 << c.bCondHolds;
  }
}

TEST_F(StageSetupTest, ABlockOverTheHeroIsTakenBackWhenTheSummonForbidsIt) {
  scene_.SetStage(0, 1);
  const cPlayer& hero = g_PlayerList[0];
  // A shift by 5 divides by the cell size of 32, giving the cell that holds the hero's upper left
  // corner.
  const int bx = static_cast<int>(hero.m_dX) >> 5;
  const int by = static_cast<int>(hero.m_dY) >> 5;
  cEdBlock wall = Block(3);
  cEdShot summon;
  summon.m_bFailHero = 1;
  scene_.SummonBlock(bx * 32, by * 32, nullptr, summon, wall);
  EXPECT_EQ(g_BlockMap.Block(g_BlockMap.Index(bx, by)), nullptr);
  // Putting the block and taking it back count as one change each.
  EXPECT_EQ(hero.m_nChangeCount, 2);
  summon.m_bFailHero = 0;
  scene_.SummonBlock(bx * 32, by * 32, nullptr, summon, wall);
  EXPECT_NE(g_BlockMap.Block(g_BlockMap.Index(bx, by)), nullptr);
}

}  // namespace
}  // namespace stage_setup
}  // namespace qvtest
