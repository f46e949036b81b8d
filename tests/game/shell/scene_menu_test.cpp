// The title menu over the recording sinks and host: its rows and window,
// the remembered choice, the picture menu, every command's mode and next
// scene, the save slot phases and their list, and the hand-over.
#include "game/shell/scene_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/windows/menu_cursor.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "tests/game/shell/menu_scene_fakes.h"

namespace qvtest {
// Its scene steps and keys are the file's own; the other menu scenes number theirs alike.
namespace scene_menu {
namespace {

enum : int32_t { kFadeIn = 0, kMain, kNewGame, kContinue, kLeave };

class TitleMenuTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // The text menu, and a new game without a slot, unless a test says.
    g_SystemData.m_bTitleImage = 0;
    g_SystemData.m_bNewGameSelect = 0;
  }
  // Only these title commands enabled.
  void Enable(std::initializer_list<int> commands) {
    for (cCmd& cmd : g_SystemData.m_vTitleMenu) cmd.m_bEnable = 0;
    for (int n : commands) g_SystemData.m_vTitleMenu[static_cast<size_t>(n)].m_bEnable = 1;
  }
  // Enter, then phase 1 as the fade-in leaves it.
  void EnterMain() { EnterMainOf(scene_); }
  void Frame(uint16_t wDir, uint16_t wButton) { FrameOf(scene_, wDir, wButton); }
  // Decides the command in row nRow.
  void DecideRow(int nRow) {
    g_MenuCursor.m_pTop->nRow = nRow;
    Frame(0, 1);
  }

  cSceneMenu scene_;
};

TEST_F(TitleMenuTest, EnterLoadsPicturesAndBuildsTheTextWindow) {
  Enable({0, 1, 6});
  g_SystemData.m_vTitleMenu[1].m_strText = "つづき\nから";  // 5 characters
  g_SceneMgr.m_bBackToTitle = 1;
  scene_.Enter();
  EXPECT_EQ(g_SceneMgr.m_bBackToTitle, 0);
  EXPECT_EQ(TakeHost(), Strings{"load 48 49 50 46"});
  EXPECT_EQ(mgr_.host.calls, Strings{"UM_BGM 0"});
  ASSERT_EQ(scene_.m_nEntries, 3);
  EXPECT_EQ((Ints{scene_.m_nEntry[0], scene_.m_nEntry[1], scene_.m_nEntry[2]}), (Ints{0, 1, 6}));
  // "しゅうりょう" is the longest caption: 6 characters.
  const Strings want = {"release scene0",
                        "create scene0 226 98 s0",
                        "bltframe scene0 1 1 224 96 off46 b1 c240",
                        "text scene0 f2 32 0 はじめから",
                        "text scene0 f2 32 32 つづき\nから",
                        "text scene0 f2 32 64 しゅうりょう"};
  EXPECT_EQ(TakeDraws(), want);
  EXPECT_EQ(scene_.m_nValue, 0);

  // The frame: title, window at the menu position, the cursor picture.
  sink_.SetSurface(SceneSurface(0), 226, 98);
  scene_.m_nPhase = kMain;
  Frame(0, 0);
  EXPECT_EQ(TakeDraws(),
            (Strings{"blt back 0 0 640 480 off48 0 0 t0", "blt back 192 240 226 98 scene0 0 0 t1",
                     "blt back 192 240 32 32 off50 0 0 t1"}));

  // A window that came back empty from a lost display is drawn again.
  sink_.MarkLost(SceneSurface(0));
  Frame(0, 0);
  EXPECT_TRUE(Has(TakeDraws(), "text scene0 f2 32 64 しゅうりょう"));
}

TEST_F(TitleMenuTest, NoEnabledCommandShowsOneRowOfCommandZero) {
  Enable({});
  EnterMain();
  ASSERT_EQ(scene_.m_nEntries, 1);
  EXPECT_EQ(scene_.m_nEntry[0], 0);
  // The window is one row high; up and down stay on it with the sound.
  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  Frame(0, 1);
  EXPECT_EQ(g_SceneMgr.g_nTitleChoice, 0);
  EXPECT_EQ(scene_.m_nPhase, kNewGame);
}

TEST_F(TitleMenuTest, TheRememberedChoiceFindsItsRow) {
  Enable({0, 3, 5, 6});
  g_SceneMgr.g_nTitleChoice = 5;
  EnterMain();
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 2);

  // A choice no row shows keeps its index until the first move wraps it.
  g_SceneMgr.g_nTitleChoice = 4;
  EnterMain();
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 4);
  Frame(0, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nY, 240);

  // After the opening stage the cursor starts on row 0 and the flags go.
  g_SceneMgr.g_nTitleChoice = 5;
  g_bFreeStageBoot = 1;
  g_bFreeStage = 1;
  EnterMain();
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
  EXPECT_EQ(g_bFreeStageBoot, 0);
  EXPECT_EQ(g_bFreeStage, 0);
}

TEST_F(TitleMenuTest, ThePictureMenuStripsGameModeRows) {
  Enable({0, 2, 6});
  g_SystemData.m_bTitleImage = 1;
  sink_.SetSurface(OffScreenSurface(49), 200, 224);
  EnterMain();
  EXPECT_EQ(scene_.m_nMenuX, 288 - 200 / 2);
  scene_.m_nPhase = kFadeIn;
  sink_.SetSurface(SceneSurface(0), 232, 98);
  scene_.FadeIn();
  const Strings want = {"blt back 0 0 640 480 off48 0 0 t0", "blt back 188 240 232 98 scene0 0 0 t1",
                        "fade in 45"};
  EXPECT_EQ(TakeDraws(), want);

  // At 256 colours the rows are drawn again before each fade step.
  sink_.m_Mode.bDirect3D = 0;
  sink_.m_Mode.nBpp = 8;
  scene_.FadeIn();
  const Strings rows = {"fill scene0 0 0 232 98 0", "blt scene0 32 0 200 32 off49 0 0 t0",
                        "blt scene0 32 32 200 32 off49 0 64 t0", "blt scene0 32 64 200 32 off49 0 192 t0"};
  Strings draws = TakeDraws();
  draws.resize(rows.size());
  EXPECT_EQ(draws, rows);
  scene_.FadeIn();
  EXPECT_EQ(scene_.m_nPhase, kMain);
}

TEST_F(TitleMenuTest, EachCommandSetsModeRankingAndNextScene) {
  for (int nMode = 0; nMode < 4; ++nMode)
    g_SystemData.m_vRanking[static_cast<size_t>(nMode)].m_bRanking = nMode % 2;
  Enable({0, 1, 2, 3, 4, 5, 6});
  g_SaveData.m_nChalOpen = 7;
  struct Case {
    int nRow;
    int nStageFile, nReplay;
    int32_t nMode, bRanking, nPhase, nNext;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, kNewGame, -1},
      {1, 0, 0, 0, 0, kContinue, -1},
      {2, 0, 0, 1, 1, kLeave, kSceneSelect},
      {3, 1, 0, 2, 0, kLeave, kSceneStage},
      {3, 0, 0, 2, 0, kMain, -1},  // a cancelled stage file
      {4, 0, 1, 3, 1, kLeave, kSceneStage},
      {4, 0, 0, 3, 1, kMain, -1},             // no replay loaded
      {5, 0, 0, 3, 1, kLeave, kSceneOption},  // the mode stays as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.nRow));
    EnterMain();
    g_SceneMgr.m_nNext = -1;
    host_.nStageFile = c.nStageFile;
    replays_.nResult = c.nReplay;
    DecideRow(c.nRow);
    EXPECT_EQ(g_SceneMgr.g_nTitleChoice, c.nRow);
    EXPECT_EQ(g_SceneMgr.g_nGameMode, c.nMode);
    EXPECT_EQ(g_SceneMgr.g_bRankingOn, c.bRanking);
    EXPECT_EQ(scene_.m_nPhase, c.nPhase);
    EXPECT_EQ(g_SceneMgr.m_nNext, c.nNext);
    EXPECT_EQ(TakeSounds().front(), kSeDecide);
    // The menu stays drawn when a request chose nothing.
    if (c.nPhase == kMain) {
      EXPECT_FALSE(TakeDraws().empty());
    }
  }
  // Without a challenge file the progress starts afresh.
  EXPECT_EQ(g_SaveData.m_nChalOpen, 1);

  EnterMain();
  DecideRow(6);
  EXPECT_EQ(TakeHost(), Strings{"close"});
  EXPECT_EQ(scene_.m_nPhase, kMain);
}

TEST_F(TitleMenuTest, NewGameWithoutSlotChoiceStartsTheStory) {
  g_WorldMap.m_nStartX = 3;
  g_WorldMap.m_nStartY = 4;
  EnterMain();
  DecideRow(0);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
  Frame(0, 0);
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneWorldMap);
  EXPECT_EQ(g_SaveData.m_nMapX, 3);
  EXPECT_EQ(g_SaveData.m_nMapY, 4);

  // The fade-out ends with the hand-over.
  TakeDraws();
  Frame(0, 0);
  Frame(0, 0);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneMenu);
  Frame(0, 0);
  EXPECT_EQ(TakeDraws().back(), "fill back 0 0 640 480 16");
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneWorldMap);
  EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneMenu);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
}

TEST_F(TitleMenuTest, SlotChoiceRefusesWrongSlotsAndStartsOrLoads) {
  g_SystemData.m_bNewGameSelect = 1;
  g_SystemData.m_nnLivesInfinite[0] = 0;
  // Slot 1 holds a save.
  g_SaveData.m_nLives = 6;
  ASSERT_EQ(SaveSlot(1), 1);
  g_SaveData = cSaveData();
  g_vSlotList.assign(cSaveData::kSlotCount, cSlotEntry());

  const int32_t nNoSlot = g_SaveData.m_nSlot;
  EnterMain();
  DecideRow(0);
  TakeSounds();
  Frame(0, 0);
  EXPECT_EQ(scene_.m_nValue, 1);
  EXPECT_EQ(g_vSlotList[1].m_bUsed, 1);
  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nY, 176);
  Frame(0, 1);  // used: refused
  EXPECT_EQ(TakeSounds(), Ints{kSeError});
  EXPECT_EQ(scene_.m_nPhase, kNewGame);
  EXPECT_EQ(g_SaveData.m_nSlot, nNoSlot);
  Frame(cMenuCursor::kDown, 1);  // slot 2 is free
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SaveData.m_nSlot, 2);
  EXPECT_EQ(g_SaveData.m_bAutoSave, 1);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneWorldMap);

  // Continue refuses the free slot 0, then loads slot 1.
  g_SaveData = cSaveData();
  EnterMain();
  DecideRow(1);
  TakeSounds();
  Frame(0, 1);
  EXPECT_EQ(TakeSounds(), Ints{kSeError});
  EXPECT_EQ(scene_.m_nPhase, kContinue);
  Frame(cMenuCursor::kDown, 1);
  EXPECT_EQ(TakeSounds(), (Ints{kSeCursor, kSeDecide}));
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SaveData.m_nLives, 6);

  // Cancel goes back to the menu with its cursor as it was.
  EnterMain();
  DecideRow(1);
  Frame(0, 0);
  Frame(0, 2);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(scene_.m_nValue, 0);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);
}

TEST_F(TitleMenuTest, TheSlotListShowsTenRowsAndPagesByNine) {
  g_SystemData.m_bNewGameSelect = 1;
  EnterMain();
  DecideRow(0);
  TakeSounds();
  Frame(0, 0);
  EXPECT_EQ(scene_.m_nSlotRows, 10);
  const Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "frame back f1 160 160 320 160"));
  EXPECT_TRUE(Has(draws, "blt back 160 160 16 16 off50 64 0 t1"));
  Frame(cMenuCursor::kRight, 0);
  EXPECT_EQ(scene_.m_nSlotTop, 9);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 9);
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  Frame(cMenuCursor::kRight, 0);
  EXPECT_EQ(scene_.m_nSlotTop, 18);
  Frame(cMenuCursor::kLeft, 0);
  EXPECT_EQ(scene_.m_nSlotTop, 9);
  EXPECT_TRUE(Has(TakeDraws(), "text back f1 176 160 10"));
}

TEST_F(TitleMenuTest, AFailedLoadOrWindowClosesAndDrawsNoWindow) {
  host_.bLoadFails = true;
  sink_.m_bCreateFails = 1;
  EnterMain();
  EXPECT_EQ(scene_.m_bWindow, 0);
  Frame(0, 0);
  for (const std::string& s : TakeDraws()) EXPECT_EQ(s.find("scene0"), std::string::npos) << s;
  scene_.Enter();
  EXPECT_EQ(TakeHost(), (Strings{"load 48 49 50 46", "close", "close"}));
}

}  // namespace
}  // namespace scene_menu
}  // namespace qvtest
