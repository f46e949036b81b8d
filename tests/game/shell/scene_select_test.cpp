// The stage select over the recording sinks and host: the list arithmetic
// of the world and slot lists, the board with its rows, marks, scores and
// ranking, the world chosen by the cursor, the stage started (or refused)
// with the challenge lives, the ranking keys and the way back.
#include "game/shell/scene_select.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/records/ranking.h"
#include "game/records/save_data.h"
#include "game/shell/list_rows.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/menu_scene_fakes.h"
#include "tests/support/error_boxes.h"

namespace qvtest {
// Its scene steps and keys are the file's own; the other menu scenes number theirs alike.
namespace scene_select {
namespace {

enum : int32_t { kFadeIn = 0, kMain, kLeave };
enum : uint16_t { kDecide = 1, kCancel = 2, kBoardKey = 4, kGenreKey = 8 };

TEST(ListRows, WorldAndSlotRows) {
  struct Case {
    int nCount, nTop, nWantTop, nWantRows;
  };
  const Case cases[] = {
      {12, 5, 5, 7},   {12, 2, 2, 10},  {12, 30, 2, 10},  // a top kept for a longer list
      {12, 12, 2, 10}, {12, -1, 2, 10}, {1, 0, 0, 1},    {5, 3, 3, 2}, {0, 0, 0, 0}, {0, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nCount) + " from " + std::to_string(c.nTop));
    const cListRows rows = ListRowsFrom(c.nCount, c.nTop);
    EXPECT_EQ(rows.nTop, c.nWantTop);
    EXPECT_EQ(rows.nRows, c.nWantRows);
  }
  EXPECT_EQ(SelectWorldCount(0, 40, 1), 1);
  EXPECT_EQ(SelectWorldCount(1, 40, 1), 40);
  EXPECT_EQ(SelectWorldCount(0, 3, 7), 3);  // never more than there are
  EXPECT_EQ(SelectWorldCount(0, 0, 1), 0);
  EXPECT_EQ(SelectWorldCount(0, 5, -2), 0);
  EXPECT_EQ(SlotListRows(99), 10);
  EXPECT_EQ(SlotListRows(4), 4);
  EXPECT_EQ(SlotInUse(0, 99), 0);
  EXPECT_EQ(SlotInUse(98, 99), 98);
  EXPECT_EQ(SlotInUse(99, 99), -1);
  EXPECT_EQ(SlotInUse(250, 99), -1);
  EXPECT_EQ(SlotInUse(-7, 99), -1);
}

class StageSelectTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    g_SystemData.m_nChallengeWorlds = 12;
    g_SystemData.m_bAllWorlds = 0;
    g_SystemData.m_bChalHiScore = 0;
    g_SystemData.m_bChalTotal = 0;
    ResetProgress(g_SaveData, 12);
    g_SceneMgr.g_nGameMode = 1;
    g_SceneMgr.g_bRankingOn = 0;
    g_SceneMgr.m_nSelectRow = 0;
    g_SceneMgr.m_nSelectTop = 0;
    TakeErrorBoxes();
  }
  void TearDown() override {
    g_SceneMgr.m_nSelectRow = 0;
    g_SceneMgr.m_nSelectTop = 0;
    MenuSceneTest::TearDown();
  }
  void EnterMain() { EnterMainOf(scene_); }
  void Frame(uint16_t wDir, uint16_t wButton) { FrameOf(scene_, wDir, wButton); }
  // The first stage of world nWorld, with a player, as its newest version.
  static void WriteStage(int nWorld) {
    cEdStage s;
    s.CharaAt(1, 1).m_wGraphicNo = 3;
    s.CharaAt(1, 1).m_byControl = 0;
    const std::string strPath = ChallengeStageName(nWorld) + "_896";
    ASSERT_EQ(s.Save(strPath.c_str()), 1) << strPath;
  }

  cSceneSelect scene_;
};

TEST_F(StageSelectTest, EnterRecordsTheRememberedWorldAndDrawsTheBoard) {
  g_SystemData.m_bAllWorlds = 1;
  g_SystemData.m_bChalHiScore = 1;
  g_SystemData.m_bChalTotal = 1;
  g_SaveData.m_nTotalScore = 4321;
  g_SaveData.m_vChalWorld[3].m_bCleared = 1;
  g_SaveData.m_vChalWorld[3].m_nBest = 900;
  g_SceneMgr.m_nSelectRow = 3;
  g_SceneMgr.m_nSelectTop = 2;
  sink_.SetSurface(SceneSurface(0), 640, 480);
  scene_.Enter();
  EXPECT_EQ(TakeHost(), Strings{"load 50 46"});
  EXPECT_EQ(mgr_.host.calls, Strings{"UM_BGM 2"});
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 3);
  EXPECT_EQ(scene_.m_nTop, 2);
  EXPECT_EQ(scene_.m_nWorlds, 12);
  EXPECT_EQ(scene_.m_nRows, 10);
  EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\c04.");
  EXPECT_EQ(ChallengeStageName(3), "data\\lumd\\c03-1.lumd");

  const Strings draws = TakeDraws();
  ASSERT_GE(draws.size(), 6u);
  // "チャレンジ" (5) in font 2 centred; the total (7 characters and 4
  // digits); the high-score heading; world 3 to 12 with world 4's mark and
  // best score ("ワールド": 4 characters).
  const Strings head = {"release scene0",
                        "create scene0 640 480 s0",
                        "frame scene0 f2 1 1 638 478",
                        "text scene0 f2 240 32 チャレンジ",
                        "text scene0 f1 232 88 トータルスコア4321",
                        "text scene0 f2 32 128          ハイスコア"};
  EXPECT_EQ(Strings(draws.begin(), draws.begin() + 6), head);
  EXPECT_TRUE(Has(draws, "text scene0 f2 64 160 ワールド3"));
  EXPECT_TRUE(Has(draws, "text scene0 f2 320 160 0"));
  EXPECT_TRUE(Has(draws, "text scene0 f2 64 192 ワールド4"));
  EXPECT_TRUE(Has(draws, "blt scene0 256 192 32 32 off50 96 0 t1"));
  EXPECT_TRUE(Has(draws, "text scene0 f2 320 192 900"));
  EXPECT_TRUE(Has(draws, "text scene0 f2 64 448 ワールド12"));
  EXPECT_EQ(std::count_if(draws.begin(), draws.end(),
                          [](const std::string& s) { return s.find(" 96 0 t1") != std::string::npos; }),
            1);

  // The frame: the board, then the 32-dot cursor at the row.
  scene_.m_nPhase = kMain;
  Frame(0, 0);
  EXPECT_EQ(TakeDraws(),
            (Strings{"blt back 0 0 640 480 scene0 0 0 t0", "blt back 32 192 32 32 off50 0 0 t1"}));
}

TEST_F(StageSelectTest, RowsFollowTheOpenedWorldsAndTheRememberedTop) {
  struct Case {
    int32_t bAll, nOpen, nTop, nRow;
    int32_t nWantTop, nWantRows, nWantRow;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0, 1, 0},      // one world opened: one row
      {1, 1, 5, 6, 5, 7, 6},      // 12 worlds from top 5
      {1, 1, 30, 40, 2, 10, 11},  // kept for a longer list
      {0, 3, 4, 9, 0, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nTop);
    g_SystemData.m_bAllWorlds = static_cast<uint32_t>(c.bAll);
    g_SaveData.m_nChalOpen = c.nOpen;
    g_SceneMgr.m_nSelectTop = c.nTop;
    g_SceneMgr.m_nSelectRow = c.nRow;
    EnterMain();
    EXPECT_EQ(scene_.m_nTop, c.nWantTop);
    EXPECT_EQ(scene_.m_nRows, c.nWantRows);
    EXPECT_EQ(g_MenuCursor.m_pTop->nRow, c.nWantRow);
    Frame(0, 0);
    EXPECT_EQ(g_MenuCursor.m_pTop->nY, 160 + 32 * (c.nWantRow - c.nWantTop));
  }
  // One row: down stays on world 1.
  g_SystemData.m_bAllWorlds = 0;
  g_SaveData.m_nChalOpen = 1;
  g_SceneMgr.m_nSelectTop = 0;
  g_SceneMgr.m_nSelectRow = 0;
  EnterMain();
  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
}

TEST_F(StageSelectTest, TheCursorChoosesTheWorldAndItsRanking) {
  g_SystemData.m_bAllWorlds = 1;
  g_SceneMgr.g_bRankingOn = 1;
  cRankingSet set;
  set.m_vList[0].m_vEntry[0].m_bUsed = 1;
  set.m_vList[0].m_vEntry[0].m_nValue = 500;
  set.m_vList[0].m_vEntry[0].m_strName = "abc";
  EnterMain();
  g_SaveData.RecordStage(ChallengeStageName(2), 0, 0, 0);
  ASSERT_EQ(SaveRanking(set, 1, g_SaveData.m_strRankName, 0, 0), 1);

  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\c02.");
  EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_nValue, 500);
  const Strings draws = TakeDraws();
  EXPECT_EQ(draws.front(), "frame scene0 f2 1 1 638 478");
  EXPECT_EQ(draws.back(), "blt back 32 192 32 32 off50 0 0 t1");

  // World 3 has no ranking file: a fresh set.
  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\c03.");
  EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_bUsed, 0);
}

TEST_F(StageSelectTest, AMissingStageIsRefusedAndTheSceneStays) {
  EnterMain();
  g_SceneMgr.m_nNext = -1;
  Frame(0, kDecide);
  EXPECT_EQ(TakeSounds(), Ints{kSeError});
  EXPECT_EQ(TakeErrorBoxes(), Strings{"ステージファイル data\\lumd\\c01-1.lumd が読み込めません！"});
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(g_SceneMgr.m_nNext, -1);
  EXPECT_EQ(g_SaveData.m_nWorldNo, 0);
}

TEST_F(StageSelectTest, DecideStartsTheWorldsFirstStageWithTheChallengeLives) {
  WriteStage(2);
  g_SaveData.m_nChalOpen = 5;
  struct Case {
    int32_t bInfinite, nLives, nWantStart, nWantLives;
  };
  const Case cases[] = {{1, 3, 999999, 999999}, {0, 3, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bInfinite);
    g_SystemData.m_nnLivesInfinite[1] = c.bInfinite;
    g_SystemData.m_nnLives[1] = c.nLives;
    g_SaveData.m_bNumbered = 0;
    g_SceneMgr.m_nNext = -1;
    g_SceneMgr.m_nSelectRow = 0;
    EnterMain();
    Frame(cMenuCursor::kDown, 0);
    TakeSounds();
    Frame(0, kDecide);
    EXPECT_EQ(TakeSounds(), Ints{kSeDecide});
    EXPECT_TRUE(TakeErrorBoxes().empty());
    EXPECT_EQ(g_strStagePath, "data\\lumd\\c02-1.lumd_896");
    EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\c02.");
    EXPECT_EQ(g_SaveData.m_nStageNo, 1);
    EXPECT_EQ(g_SaveData.m_nWorldNo, 2);
    EXPECT_EQ(g_SaveData.m_nStartLives, c.nWantStart);
    EXPECT_EQ(g_SaveData.m_nLives, c.nWantLives);
    EXPECT_EQ(g_SaveData.m_bNumbered, 1);
    EXPECT_EQ(g_SceneMgr.m_nSelectRow, 1);
    EXPECT_EQ(g_SceneMgr.m_nSelectTop, 0);
    EXPECT_EQ(g_SceneMgr.m_nNext, kSceneStage);
    EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneSelect);
    EXPECT_EQ(scene_.m_nPhase, kLeave);
  }
  // The fade-out hands over with the cursor reset.
  g_MenuCursor.Push(0);
  for (int i = 0; i < 3; ++i) Frame(0, 0);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneStage);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  // Next time the stage select opens on the world played.
  EnterMain();
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);
}

TEST_F(StageSelectTest, CancelGoesToTheTitle) {
  EnterMain();
  Frame(0, kCancel);
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneMenu);
  EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneSelect);
  EXPECT_EQ(scene_.m_nPhase, kLeave);
}

TEST_F(StageSelectTest, TheRankingKeysActOncePerPress) {
  g_SystemData.m_vRanking[1].m_bRanking = 1;
  g_SystemData.m_vRanking[1].m_bbItem = {1, 0, 1, 0, 0};
  g_SystemData.m_bChalHiScore = 1;
  g_SaveData.m_bRankView = 0;
  g_SaveData.m_nRankGenre = 0;
  EnterMain();
  Frame(0, kBoardKey);
  EXPECT_EQ(TakeSounds(), Ints{kSePageTurn});
  EXPECT_EQ(g_SaveData.m_bRankView, 1);
  Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "frame scene0 f1 293 109 270 350"));
  EXPECT_FALSE(Has(draws, "text scene0 f2 32 128          ハイスコア"));
  // Held: nothing more; pressed again: off.
  Frame(0, kBoardKey);
  EXPECT_EQ(g_SaveData.m_bRankView, 1);
  Frame(0, 0);
  Frame(0, kBoardKey);
  EXPECT_EQ(g_SaveData.m_bRankView, 0);
  TakeSounds();

  // The genre key steps over the two genres ranked.
  Frame(0, kGenreKey);
  EXPECT_EQ(TakeSounds(), Ints{kSePageTurn});
  EXPECT_EQ(g_SaveData.m_nRankGenre, 2);
  Frame(0, 0);
  Frame(0, kGenreKey);
  EXPECT_EQ(g_SaveData.m_nRankGenre, 0);
  // One genre: no step, no sound.
  g_SystemData.m_vRanking[1].m_bbItem = {0, 0, 1, 0, 0};
  g_SaveData.m_nRankGenre = 2;
  Frame(0, 0);
  TakeSounds();
  Frame(0, kGenreKey);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(g_SaveData.m_nRankGenre, 2);

  // Without ranking the board key only clears the flag.
  g_SystemData.m_vRanking[1].m_bRanking = 0;
  g_SaveData.m_bRankView = 1;
  Frame(0, 0);
  Frame(0, kBoardKey);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(g_SaveData.m_bRankView, 0);
}

}  // namespace
}  // namespace scene_select
}  // namespace qvtest
