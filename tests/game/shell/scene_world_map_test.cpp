// The world map scene over the recording sinks and host, on a small
// hand-made map: Enter's pictures and board, the built map, the walker and
// its animation, the lives box, the stage information, walking onto stage
// pages (confirm menu, start on arrival, the way back after a stage left
// through a menu), a start stage that cannot be loaded, the ranking keys,
// the auto-save and the cancel to the save menu.
#include "game/shell/scene_world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/offscreen_table.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/menu_scene_fakes.h"
#include "tests/support/error_boxes.h"
#include "tests/support/platform_host.h"

namespace qvtest {
// Its scene steps and keys are the file's own; the other menu scenes number theirs alike.
namespace scene_world_map {
namespace {

enum : int32_t { kFadeIn = 0, kMain, kConfirm, kLeave };
enum : uint16_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
enum : uint16_t { kDecide = 1, kCancel = 2, kBoardKey = 4, kGenreKey = 8 };

const char kStage[] = "data\\lumd\\w.lumd";
const char kUnloadable[] = "ステージファイル data\\lumd\\w.lumd が読み込めません！";

size_t Count(const Strings& v, const std::string& prefix) {
  return static_cast<size_t>(
      std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

// A 30 x 20 map of open grass (chip 0, picture 5) with a mountain row
// (chip 1, impassable, picture 1) at y 12; the walker starts at (10, 8).
// Events: world 1's stage at (11, 8), a cleared world-0 stage at (10, 9),
// a wall at (9, 8).
void BuildMap() {
  cEdWorldMap& map = g_WorldMap;
  ASSERT_EQ(map.SetSize(30, 20), 1);
  map.m_vChip.resize(2);
  map.m_vChip[0].m_nGraphic = 5;
  map.m_vChip[1].m_nGraphic = 1;
  map.m_vChip[1].m_bBlock = 1;
  for (uint32_t x = 0; x < 30; ++x) {
    for (uint32_t y = 0; y < 20; ++y) map.GetCells()[(y << map.m_nPitchShift) + x] = y == 12 ? 1 : 0;
  }
  map.m_nBackColor = 33;
  map.m_bBackImage = 1;
  map.m_strBackImage = "bmp\\Sea.bmp";
  map.m_vEvent.clear();
  cEdWorldEvent stage;
  stage.m_vEntry.resize(1);
  cEdWorldEntry& e = stage.m_vEntry[0];
  e.m_nType = kWorldEntryWorld;
  e.m_nWorldNo = 1;
  e.m_nGraphic = 0;
  e.m_strWorldName = "草原";
  e.m_strStartStage = kStage;
  map.SetEvent(stage, 11, 8);
  cEdWorldEvent done = stage;
  done.m_vEntry[0].m_nWorldNo = 0;
  done.m_vEntry[0].m_nGraphic = 4;
  done.m_vEntry[0].m_strWorldName = "はじまり";
  done.m_vEntry[0].m_strStartStage = "data\\lumd\\z.lumd";
  map.SetEvent(done, 10, 9);
  cEdWorldEvent wall;
  wall.m_vEntry.resize(1);
  wall.m_vEntry[0].m_nType = kWorldEntryWall;
  wall.m_vEntry[0].m_nGraphic = 2;
  map.SetEvent(wall, 9, 8);
}

// A stage file with a player, as the newest version of kStage.
void WriteStage() {
  cEdStage s;
  s.m_strName = "w";
  s.CharaAt(1, 1).m_wGraphicNo = 3;
  s.CharaAt(1, 1).m_byControl = 0;
  ASSERT_EQ(s.Save("data\\lumd\\w.lumd_896"), 1);
}

class WorldMapSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    BuildMap();
    g_SaveData.m_nMapX = 10;
    g_SaveData.m_nMapY = 8;
    g_SceneMgr.m_nPrevious = kSceneMenu;
    g_SceneMgr.g_bRankingOn = 0;
    g_SceneMgr.g_bLeftStage = 0;
    g_nWalkerAnime = 0;
    g_SystemData.m_bMapShowLives = 0;
    g_SystemData.m_bStoryHiScore = 0;
    g_SystemData.m_bShareLives = 0;
    TakeShownBoxes();
    TakeCloseCounts();
  }
  void TearDown() override {
    g_SceneMgr = cSceneMgr();
    MenuSceneTest::TearDown();
  }
  // Enter, then phase 1 as the fade-in leaves it.
  void EnterMain() {
    scene_.Enter();
    scene_.m_nPhase = kMain;
    scene_.m_nValue = 0;
    TakeDraws();
    TakeHost();
  }
  // Enter, then the fade-in.
  void EnterFade() {
    scene_.Enter();
    scene_.m_nPhase = kFadeIn;
  }
  void Frame(uint16_t wDir, uint16_t wButton) { FrameOf(scene_, wDir, wButton); }
  // The fade-in's frames until it leaves phase 0 (or n frames).
  void FadeFrames(int n) {
    for (int i = 0; i < n && scene_.m_nPhase == kFadeIn; ++i) Frame(0, 0);
  }
  int32_t X() const { return g_MenuCursor.m_pTop->nColumn; }
  int32_t Y() const { return g_MenuCursor.m_pTop->nRow; }

  cSceneWorldMap scene_;
};

TEST_F(WorldMapSceneTest, EnterLoadsThePicturesAndBuildsTheMap) {
  scene_.Enter();
  EXPECT_STREQ(g_OffScreenInfo[55].szFileName, "bmp\\Sea.bmp");
  EXPECT_EQ(TakeHost(), Strings{"load 55 53 54 50 46 68"});
  EXPECT_TRUE(Has(mgr_.host.calls, "UM_BGM 1"));
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(Y(), 8);
  EXPECT_EQ(g_MenuCursor.m_pTop->nX, 288);
  EXPECT_EQ(g_MenuCursor.m_pTop->nY, 224);
  EXPECT_EQ(scene_.m_nViewX, 1);
  EXPECT_EQ(scene_.m_nViewY, 1);
  EXPECT_EQ(g_nMapBuiltX, 1);
  EXPECT_EQ(g_nMapBuiltY, 1);
  EXPECT_EQ(scene_.m_pEntry, nullptr);
  EXPECT_EQ(scene_.m_nValue, 0);

  const Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "create scene0 272 352 s0"));
  // The map: colour, the picture from the view's corner, 20 x 15 chips in
  // one batch (the mountain row on screen row 11), the three icons in another.
  const auto at = std::find(draws.begin(), draws.end(), "fill off68 0 0 640 480 33");
  ASSERT_NE(at, draws.end());
  const Strings head(at, at + 4);
  EXPECT_EQ(head, (Strings{"fill off68 0 0 640 480 33", "blt off68 0 0 640 480 off55 32 32 t0",
                           "batch begin 0", "blt off68 0 0 32 32 off53 0 32 t1"}));
  EXPECT_EQ(Count(draws, "blt off68"), 1u + 300u + 3u);
  EXPECT_TRUE(Has(draws, "blt off68 0 352 32 32 off53 32 0 t1"));
  const Strings tail(draws.end() - 5, draws.end());
  EXPECT_EQ(tail, (Strings{"batch begin 0", "blt off68 320 224 32 32 off54 0 0 t1",
                           "blt off68 288 256 32 32 off54 32 128 t1",
                           "blt off68 256 224 32 32 off54 32 64 t1", "batch flush"}));
}

TEST_F(WorldMapSceneTest, AViewOutsideTheMapMovesThePictureAndSkipsCells) {
  g_SaveData.m_nMapX = 0;
  g_SaveData.m_nMapY = 19;
  scene_.Enter();
  const Strings draws = TakeDraws();
  EXPECT_EQ(scene_.m_nViewX, -9);
  EXPECT_EQ(scene_.m_nViewY, 12);
  EXPECT_TRUE(Has(draws, "blt off68 288 0 352 480 off55 0 384 t0"));
  // Columns 9 to 19 of rows 0 to 7 are inside: 11 x 8 chips.
  EXPECT_EQ(Count(draws, "blt off68") - 1, 88u);
  EXPECT_TRUE(Has(draws, "blt off68 288 0 32 32 off53 32 0 t1"));  // the mountain row
}

TEST_F(WorldMapSceneTest, ASavedWalkerOutsideTheMapIsBroughtIn) {
  g_SaveData.m_nMapX = 500;
  g_SaveData.m_nMapY = -3;
  g_SaveData.m_nMapState = 77;
  scene_.Enter();
  EXPECT_EQ(X(), 29);
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(scene_.m_nFacing, 0);
  EXPECT_EQ(g_SaveData.m_nMapX, 29);
  EXPECT_EQ(g_SaveData.m_nMapY, 0);
}

TEST_F(WorldMapSceneTest, TheWalkerTurnsAndStepsAndTheViewFollows) {
  EnterMain();
  // Left onto the wall: refused, facing left.
  Frame(kLeft, 0);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(scene_.m_nFacing, 2);
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  EXPECT_EQ(g_SaveData.m_nMapReturnX, 10);
  // Up: moved, the view with it and the map built again.
  Frame(kUp, 0);
  EXPECT_EQ(Y(), 7);
  EXPECT_EQ(scene_.m_nFacing, 1);
  EXPECT_EQ(g_SaveData.m_nMapState, 1);
  EXPECT_EQ(g_SaveData.m_nMapReturnY, 8);
  EXPECT_EQ(scene_.m_nViewY, 0);
  Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "fill off68 0 0 640 480 33"));
  // The frame: map, walker facing up at (288, 224).
  EXPECT_TRUE(Has(draws, "blt back 0 0 640 480 off68 0 0 t0"));
  EXPECT_TRUE(Has(draws, "blt back 288 224 32 32 off50 64 64 t1"));
  // Down four rows to the mountains: refused at row 11.
  for (int i = 0; i < 5; ++i) Frame(kDown, 0);
  EXPECT_EQ(Y(), 11);
  EXPECT_EQ(scene_.m_nFacing, 0);
  // A frame without a direction changes nothing.
  TakeDraws();
  Frame(0, 0);
  EXPECT_EQ(Y(), 11);
  EXPECT_EQ(Count(TakeDraws(), "fill off68"), 0u);
}

TEST_F(WorldMapSceneTest, TheWalkerAnimationTakesTurnsEvery40Draws) {
  EnterMain();
  g_SaveData.m_nMapState = 3;
  scene_.m_nFacing = 3;  // right: (0, 96) and (32, 96)
  Strings sources;
  for (int i = 0; i < 162; ++i) {
    TakeDraws();
    scene_.Draw(0);
    const Strings draws = TakeDraws();
    const auto it = std::find_if(draws.begin(), draws.end(),
                                 [](const std::string& s) { return s.rfind("blt back 288 224", 0) == 0; });
    ASSERT_NE(it, draws.end());
    sources.push_back(*it);
  }
  const std::string a = "blt back 288 224 32 32 off50 0 96 t1", b = "blt back 288 224 32 32 off50 32 96 t1";
  for (int i = 0; i < 162; ++i) EXPECT_EQ(sources[i], (i % 80) < 40 ? a : b) << "draw " << i + 1;
}

TEST_F(WorldMapSceneTest, UnlimitedLivesShowInfinityInAOneDigitBox) {
  g_SystemData.m_bMapShowLives = 1;
  g_SaveData.m_nLives = kLivesInfinite;
  EnterMain();
  scene_.Draw(0);
  Strings draws = TakeDraws();
  const Strings lives(draws.end() - 3, draws.end());
  EXPECT_EQ(lives, (Strings{"frame back f1 589 17 32 20", "blt back 589 19 16 16 off50 0 48 t1",
                            "text back f1 605 19 ∞"}));
  g_SaveData.m_nLives = 123;
  scene_.Draw(0);
  draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "frame back f1 557 17 64 20"));
  EXPECT_TRUE(Has(draws, "text back f1 573 19 123"));
  g_SystemData.m_bMapShowLives = 0;
  scene_.Draw(0);
  EXPECT_EQ(Count(TakeDraws(), "frame"), 0u);
}

TEST_F(WorldMapSceneTest, AStagePageShowsItsNameAndBestScore) {
  EnterMain();
  Frame(kRight, 0);  // onto world 1: not passable, so the confirm menu
  ASSERT_EQ(scene_.m_nPhase, kConfirm);
  EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\w.");
  EXPECT_EQ(g_SaveData.m_nMapX, 11);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);

  scene_.m_nBest = 0;
  TakeDraws();
  scene_.Draw(1);
  Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "frame back f1 288 204 32 16"));
  EXPECT_TRUE(Has(draws, "text back f1 288 204 草原"));
  g_SystemData.m_bStoryHiScore = 1;
  scene_.m_nBest = 1500;
  scene_.Draw(1);
  draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "text back f1 288 184 草原"));
  // "スコア1500": 7 characters.
  EXPECT_TRUE(Has(draws, "frame back f1 248 204 112 16"));
  EXPECT_TRUE(Has(draws, "text back f1 248 204 スコア1500"));
  scene_.Draw(0);
  EXPECT_EQ(Count(TakeDraws(), "text"), 0u);
}

TEST_F(WorldMapSceneTest, TheBestScoreOfTheRecordedStageIsShown) {
  g_SaveData.AddStageScore("data\\lumd\\w.", "data\\lumd\\w.", 0, 0, 0, 700);
  g_SaveData.m_nMapX = 11;
  g_SceneMgr.m_nPrevious = kSceneSave;  // no start on arrival
  scene_.Enter();
  EXPECT_EQ(scene_.m_nBest, 700);
  EXPECT_EQ(scene_.m_LastCell.nColumn, 11);
}

TEST_F(WorldMapSceneTest, AWorldZeroPageIsClearedAndADecideOnItDoesNothing) {
  EnterMain();
  Frame(kDown, 0);  // onto the world-0 stage at (10, 9)
  EXPECT_EQ(Y(), 9);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\z.");
  TakeDraws();
  TakeSounds();
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_TRUE(TakeDraws().empty());  // the frame ends without a draw
  EXPECT_TRUE(TakeSounds().empty());

  // Playable after clearing: the decide opens the confirm menu.
  g_WorldMap.GetEvent(10, 9)->m_vEntry[0].m_bReplayable = 1;
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kConfirm);
}

TEST_F(WorldMapSceneTest, TheConfirmMenuStartsTheStageOrGoesBack) {
  WriteStage();
  EnterMain();
  Frame(kRight, 0);
  ASSERT_EQ(scene_.m_nPhase, kConfirm);
  TakeSounds();
  TakeDraws();
  // Its first frame loads the stage and puts the cursor on "やっぱりやめる".
  Frame(0, 0);
  EXPECT_EQ(TakeSounds(), Ints{kSeDecide});
  EXPECT_EQ(scene_.m_bLoaded, 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);
  // "ステージに挑む" and "やっぱりやめる": 7 characters, centred on 304.
  const Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "frame back f1 240 260 128 32"));
  EXPECT_TRUE(Has(draws, "text back f1 256 260 ステージに挑む"));
  EXPECT_TRUE(Has(draws, "text back f1 256 276 やっぱりやめる"));
  EXPECT_TRUE(Has(draws, "blt back 240 276 16 16 off50 64 0 t1"));

  // Row 1: back to the cell the walker came from, the view with it.
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(scene_.m_nViewX, 1);
  EXPECT_EQ(TakeSounds(), Ints{kSeDecide});

  // Again; cancel goes back the same way.
  Frame(kRight, 0);
  Frame(0, 0);
  TakeSounds();
  Frame(0, kCancel);
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  EXPECT_EQ(X(), 10);

  // Again; up to row 0 and decide: the stage starts.
  g_SystemData.m_nnLives[0] = 4;
  g_SystemData.m_nnLivesInfinite[0] = 0;
  Frame(kRight, 0);
  Frame(0, 0);
  Frame(kUp, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneStage);
  const cSaveData& p = g_SaveData;
  EXPECT_EQ(p.m_nMapState, 3);
  EXPECT_EQ(p.m_nMapX, 11);
  EXPECT_EQ(p.m_nWorldNo, 1);
  EXPECT_EQ(p.m_nStageNo, 1);
  EXPECT_EQ(p.m_nStartLives, 4);
  EXPECT_EQ(p.m_strStageName, "data\\lumd\\w.");
  ASSERT_NE(p.CurrentMapEntry(), nullptr);
  EXPECT_EQ(p.CurrentMapEntry()->m_strWorldName, "草原");
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(WorldMapSceneTest, AConfirmWhoseStageCannotBeLoadedLeadsBack) {
  EnterMain();
  Frame(kRight, 0);
  Frame(0, 0);
  EXPECT_EQ(scene_.m_bLoaded, 0);
  EXPECT_EQ(TakeErrorBoxes(), Strings{kUnloadable});
  EXPECT_EQ(TakeCloseCounts().posted, 0);
  Frame(kUp, 0);
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(X(), 10);
  EXPECT_TRUE(TakeErrorBoxes().empty());
}

TEST_F(WorldMapSceneTest, AnUnclearedStageStartsOnArrival) {
  WriteStage();
  g_SaveData.m_nMapX = 11;
  EnterFade();
  FadeFrames(10);
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneStage);
  EXPECT_EQ(g_SaveData.m_nMapReturnX, 11);
  EXPECT_EQ(g_SaveData.m_nWorldNo, 1);
  EXPECT_EQ(TakeErrorBoxes(), Strings{});

  // Coming from the save menu it waits for the player.
  g_SceneMgr.m_nPrevious = kSceneSave;
  EnterFade();
  FadeFrames(10);
  EXPECT_EQ(scene_.m_nPhase, kMain);
}

TEST_F(WorldMapSceneTest, AFailedStartOnArrivalShowsOneBoxAndGoesIdle) {
  g_SaveData.m_nMapX = 11;
  EnterFade();
  TakeHost();
  FadeFrames(3);
  EXPECT_EQ(TakeErrorBoxes(), Strings{kUnloadable});
  EXPECT_EQ(TakeHost(), Strings{"close"});
  EXPECT_EQ(scene_.m_nPhase, kFadeIn);
  // The following frames draw the map and load nothing.
  for (int i = 0; i < 5; ++i) {
    TakeDraws();
    Frame(0, 0);
    EXPECT_TRUE(Has(TakeDraws(), "blt back 0 0 640 480 off68 0 0 t0"));
  }
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_TRUE(TakeHost().empty());
  EXPECT_EQ(scene_.m_nPhase, kFadeIn);
}

TEST_F(WorldMapSceneTest, AfterAStageLeftThroughAMenuTheWalkerGoesBack) {
  g_SaveData.m_nMapX = 11;
  g_SaveData.m_nMapReturnX = 10;
  g_SaveData.m_nMapReturnY = 8;
  g_SceneMgr.g_bLeftStage = 1;
  g_SceneMgr.m_nPrevious = kSceneStage;
  EnterFade();
  TakeDraws();
  // The fade shows the map without the stage information.
  Frame(0, 0);
  EXPECT_EQ(Count(TakeDraws(), "text"), 0u);
  FadeFrames(10);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(g_SaveData.m_nMapX, 10);
  EXPECT_EQ(g_SceneMgr.g_bLeftStage, 0);
  EXPECT_TRUE(TakeShownBoxes().empty());

  // A saved game's flag works the same; on a cleared page the walker stays.
  g_SaveData.m_vWorldFlag[1] = 1;
  g_SaveData.m_nMapX = 11;
  g_SaveData.m_bMapReturn = 1;
  EnterFade();
  FadeFrames(10);
  EXPECT_EQ(X(), 11);
  EXPECT_EQ(g_SaveData.m_bMapReturn, 0);
}

TEST_F(WorldMapSceneTest, TheRankingKeysShowTheBoardAndTurnItsGenre) {
  g_SceneMgr.g_bRankingOn = 1;
  g_SaveData.m_nMapX = 11;
  g_SaveData.m_vWorldFlag[1] = 1;  // cleared: no menu
  g_SceneMgr.m_nPrevious = kSceneSave;
  scene_.Enter();
  scene_.m_nPhase = kMain;
  sink_.SetSurface(SceneSurface(0), 272, 352);
  TakeSounds();
  TakeDraws();
  Frame(0, kBoardKey);
  EXPECT_EQ(g_SaveData.m_bRankView, 1);
  EXPECT_EQ(TakeSounds(), Ints{kSePageTurn});
  Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "fill scene0 0 0 272 352 0"));
  EXPECT_TRUE(Has(draws, "blt back 367 64 272 352 scene0 0 0 t1"));
  // Held, it does nothing more.
  Frame(0, kBoardKey);
  EXPECT_EQ(g_SaveData.m_bRankView, 1);
  EXPECT_TRUE(TakeSounds().empty());
  // The genre key turns to the next ranked genre.
  g_SaveData.m_nRankGenre = 0;
  Frame(0, kGenreKey);
  EXPECT_EQ(g_SaveData.m_nRankGenre, 1);
  EXPECT_EQ(TakeSounds(), Ints{kSePageTurn});
  Frame(0, 0);
  Frame(0, kBoardKey);
  EXPECT_EQ(g_SaveData.m_bRankView, 0);
  EXPECT_EQ(TakeSounds(), Ints{kSePageTurn});
  // Without ranking the key only hides a shown board.
  g_SceneMgr.g_bRankingOn = 0;
  g_SaveData.m_bRankView = 1;
  Frame(0, 0);
  Frame(0, kBoardKey);
  EXPECT_EQ(g_SaveData.m_bRankView, 0);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(WorldMapSceneTest, AtTwoHundredFiftySixColoursTheFadeDrawsTheBoardAgain) {
  EnterFade();
  TakeDraws();
  Frame(0, 0);
  EXPECT_EQ(Count(TakeDraws(), "fill scene0"), 0u);
  sink_.m_Mode.bDirect3D = 0;
  sink_.m_Mode.nBpp = 8;
  Frame(0, 0);
  const Strings draws = TakeDraws();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.front(), "fill scene0 0 0 272 352 0");
}

TEST_F(WorldMapSceneTest, CancelPlaysSound4AndHandsOverToTheSaveMenu) {
  EnterMain();
  Frame(kUp, 0);
  TakeSounds();
  Frame(0, kCancel);
  EXPECT_EQ(TakeSounds(), Ints{kSeMenuOpen});
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneSave);
  EXPECT_EQ(g_SaveData.m_nMapY, 7);
  g_SceneMgr.m_nCurrent = kSceneWorldMap;
  for (int i = 0; i < 10 && g_SceneMgr.m_nCurrent == kSceneWorldMap; ++i) Frame(0, 0);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneSave);
  EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneWorldMap);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
}

TEST_F(WorldMapSceneTest, ArrivalFromAStageSavesTheSlotWhenAutoSaveIsOn) {
  g_SaveData.m_bAutoSave = 1;
  g_SaveData.m_nSlot = 2;
  g_SceneMgr.m_nPrevious = kSceneMenu;
  scene_.Enter();
  EXPECT_FALSE(std::filesystem::exists("user_data/story/Story03.dat"));
  g_SceneMgr.m_nPrevious = kSceneStage;
  scene_.Enter();
  EXPECT_TRUE(std::filesystem::exists("user_data/story/Story03.dat"));
}

TEST_F(WorldMapSceneTest, APictureThatFailsToLoadClosesTheGame) {
  host_.bLoadFails = true;
  sink_.m_bCreateFails = 1;
  scene_.Enter();
  EXPECT_EQ(TakeHost(), (Strings{"load 55 53 54 50 46 68", "close", "close"}));
  EXPECT_EQ(scene_.m_bBoard, 0);
}

}  // namespace
}  // namespace scene_world_map
}  // namespace qvtest
