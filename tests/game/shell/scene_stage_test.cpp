// The stage play scene over the recording sinks: banners, the pause, miss
// and result screens, lives, the end of the hero's death, leaving, the
// drawing order, and the nested loop that draws while a command holds the
// game-loop thread.
#include "game/shell/scene_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/mb_text.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/effect.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/chara.h"
#include "game/objects/effect_obj.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/input.h"
#include "game/objects/msg_obj.h"
#include "game/objects/picture_obj.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/records/game_option.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/recording_sound_sink.h"
#include "tests/support/scripted_input.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

const int kVkSpace = 0x20;
const int kVkF3 = 0x72;

// The scene with the steps of other parts written down in the draw log,
// so that their order among the drawing calls shows.
class TestStage : public cSceneStage {
 public:
  // Takes the recording sink's own call list, so the steps noted here and the drawing calls share
  // one sequence.
  explicit TestStage(Log& log) : log_(log) {}

  void SetStage(int bReload, int bStartMusic) override {
    Note("SetStage " + std::to_string(bReload) + " " + std::to_string(bStartMusic));
  }
  void Play() override { Note("Play"); }
  void FinishStage() override { Note("FinishStage"); }
  void EnterRanking() override { Note("EnterRanking"); }
  void BuildMiniSheets() override { Note("BuildMiniSheets"); }
  void ScrollBacks() override { Note("ScrollBacks"); }
  void DrawBacks(int nPass) override { Note("DrawBacks " + std::to_string(nPass)); }
  void DrawPictures(int nPass, int bFreeze) override {
    Note("DrawPictures " + std::to_string(nPass) + " " + std::to_string(bFreeze));
  }
  void DrawBlockLayer(int nLayer) override { Note("DrawBlockLayer " + std::to_string(nLayer)); }
  void DrawCharaMarks() override { Note("DrawCharaMarks"); }
  void BandCharaPictures() override { Note("BandCharaPictures"); }
  void DrawSightMask() override { Note("DrawSightMask"); }
  void RunScrEffect(int bFreeze) override { Note("RunScrEffect " + std::to_string(bFreeze)); }
  void DrawStatusDisplay() override { Note("DrawStatusDisplay"); }
  void DrawTimeCount(int bWarn) override { Note("DrawTimeCount " + std::to_string(bWarn)); }
  void DrawScreenColor(int bFreeze) override { Note("DrawScreenColor " + std::to_string(bFreeze)); }
  void DrawCharaBody(cCharaBase& chara, int bFreeze) override {
    Note("body " + std::to_string(chara.m_nSerial) + " " + std::to_string(bFreeze));
  }
  // Answers nDyingEnds, where 1 says that the dying picture is over. With that default a dead
  // character may be removed after being drawn once.
  int DrawDying(cCharaBase& chara, int bFreeze) override {
    Note("dying " + std::to_string(chara.m_nSerial) + " " + std::to_string(bFreeze));
    return nDyingEnds;
  }
  void DrawItem(cItem&, int) override { Note("item"); }

  int nDyingEnds = 1;

 private:
  void Note(const std::string& s) { log_.push_back(s); }
  Log& log_;
};

// A timed object that ends after a number of updates and notes when it is
// updated and when it is destroyed.
class CountedObj : public cSceneObj {
 public:
  CountedObj(int nLife, int* pDestroyed) : nLife_(nLife), pDestroyed_(pDestroyed) {}
  ~CountedObj() override { ++*pDestroyed_; }
  // Ends on the update numbered nLife: with 2 the first call returns 0 and the second 1.
  int Update(const cSurfaceRef&, int) override {
    ++nUpdates;
    return --nLife_ <= 0 ? 1 : 0;
  }
  int nUpdates = 0;

 private:
  int nLife_;
  // The count lies outside the object because it has to be readable after the destructor has run.
  int* pDestroyed_;
};

// The scene works on globals for the save data, stage, input, menu cursor and player list, so
// SetUp puts them into a known state and TearDown takes back the pointers to fixture members. The
// sinks record what is drawn and played, and the tests call the scene's phase methods directly,
// one call per frame.
class StageSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    ResetStageRecords();
    g_RunStage = cEdStage();
    g_SceneMgr.m_nFadeSteps = 10;
    g_MenuCursor.Reset();
    g_PlayerList.clear();
    SetInputSource(&keys_);
    g_pSceneStage = &scene_;
    // Taking the counts also resets them, which drops any left over from an earlier test.
    TakeCloseCounts();
  }
  // EraseChara frees each character while taking it out of the list. The scene and input pointers
  // are cleared because both objects die with the fixture.
  void TearDown() override {
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
    SetInputSource(nullptr);
  }

  // Record 0 with these buttons pressed afresh this frame.
  void Press(uint16_t wButtons) {
    // The whole record is replaced, so the latch, direction and history start empty and the
    // buttons count as newly pressed. A test that needs a direction has to set it after this call.
    g_vInput.assign(1, cInput());
    g_vInput[0].m_wButton = wButtons;
  }
  // Compares whole lines, so "SetStage 1 0" and "SetStage 1 1" are counted apart.
  int Count(const std::string& strLine) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), strLine));
  }
  bool Has(const std::string& strLine) const { return Count(strLine) > 0; }
  // A dead character in the stage's lists.
  cChara* AddDeadChara(int32_t nSerial, int32_t nForce) {
    cChara* pChara = new cChara();
    pChara->m_nSerial = nSerial;
    pChara->m_bDead = 1;
    pChara->m_nForce = nForce;
    // g_CharaList owns the character and the faction list shares the pointer, so a removal has to
    // clear both.
    g_CharaList.push_back(pChara);
    scene_.m_FactionCharas[static_cast<size_t>(nForce)].push_back(pChara);
    return pChara;
  }
  // The pause menu set up (sub-step 0 to 1) with the cursor on a row.
  void OpenPause(int nRow) {
    scene_.m_nPhase = cSceneStage::kPhasePause;
    scene_.m_nValue = 0;
    // No button may be down in the frame that builds the menu, or it could already choose a line.
    Press(0);
    scene_.PauseMenu();
    // The menu opens on "resume"; writing the row directly spares the tests the key presses to get
    // elsewhere.
    g_MenuCursor.m_pTop->nRow = nRow;
  }

  SceneMgrFixture mgr_;
  cRecordingDrawSink draw_;
  Log& log_ = draw_.m_vCall;
  cRecordingSoundSink sound_;
  cScriptedInput keys_;
  TempDir dir_;
  // Declared after draw_, because it keeps a reference to that sink's call list; it is therefore
  // also destroyed before the list.
  TestStage scene_{draw_.m_vCall};
};

TEST_F(StageSceneTest, BannersShowFor79FramesEachOrNotAtAll) {
  struct Case {
    const char* pName;
    // The first two are the stage's own switches. A title choice of 4 stands for a replay, and
    // bEditorFree sets both the editor and the free-stage flag.
    int bStage, bReady, nTitleChoice, bEditorFree;
    int nStageFrames, nReadyFrames, nReplayFrames;
  };
  const Case kCases[] = {
      {"both", 1, 1, 0, 0, 79, 79, 0},  {"ready only", 0, 1, 0, 0, 0, 79, 0},
      {"none", 0, 0, 0, 0, 0, 0, 0},    {"editor free stage", 1, 1, 0, 1, 0, 0, 0},
      {"replay", 1, 1, 4, 0, 0, 0, 79},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    g_RunStage.m_bTextStage = c.bStage;
    g_RunStage.m_bTextReady = c.bReady;
    g_SceneMgr.g_nTitleChoice = c.nTitleChoice;
    g_bFromEditor = c.bEditorFree;
    g_bFreeStage = c.bEditorFree;
    g_SaveData.m_nStageNo = 3;
    // Both counters and the phase are reset by hand because the same scene runs all the rows.
    scene_.m_nBanner1 = scene_.m_nBanner2 = 0;
    scene_.m_nPhase = cSceneStage::kPhaseBanner;
    log_.clear();
    int nCalls = 0;
    // The limit turns a banner that never ends into a failed check instead of a hang.
    while (scene_.m_nPhase == cSceneStage::kPhaseBanner && nCalls < 1000) {
      scene_.StartBanner();
      ++nCalls;
    }
    EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay);
    EXPECT_EQ(Count("blt back 256 224 128 32 off52 0 0 t1"), c.nStageFrames);
    // Stage 3: the digit cell three cells along the strip, one column.
    EXPECT_EQ(Count("blt back 384 224 32 32 off52 96 128 t1"), c.nStageFrames);
    EXPECT_EQ(Count("blt back 280 224 80 32 off52 160 0 t1"), c.nReadyFrames);
    EXPECT_EQ(Count("blt back 256 224 128 32 off52 0 32 t1"), c.nReplayFrames);
    // One call more than the frames drawn: with both banners 79 + 79 + 1 = 159. The last call
    // draws nothing and switches to play, so a stage without banners needs just that one.
    EXPECT_EQ(nCalls, c.nStageFrames + c.nReadyFrames + c.nReplayFrames + 1);
    EXPECT_EQ(scene_.m_nBanner1, 0);
  }
}

TEST_F(StageSceneTest, PauseMenuEntriesFollowTheModeAndTheSwitches) {
  struct Case {
    const char* pName;
    int nMode, bRetry, bMap, bCleared;
    // Expected enable flags in menu order: title, resume, retry, map.
    std::vector<uint32_t> vEnabled;
  };
  const Case kCases[] = {
      {"story cleared", 0, 1, 1, 1, {1, 1, 1, 1}},
      {"story cleared, switches off", 0, 0, 0, 1, {1, 1, 0, 0}},
      {"story not cleared", 0, 1, 1, 0, {1, 1, 0, 0}},
      {"challenge cleared", 1, 1, 1, 1, {1, 1, 1, 0}},
      {"challenge not cleared", 1, 1, 1, 0, {1, 1, 0, 0}},
      {"free", 2, 0, 0, 0, {1, 1, 1, 0}},
      {"replay", 3, 0, 0, 0, {1, 1, 1, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    g_SceneMgr.g_nGameMode = c.nMode;
    // One value goes to both retry switches, since a row's mode decides which of them is looked
    // at. The free and replay rows have both off and still offer retry.
    g_SystemData.m_bStoryRetry = g_SystemData.m_bChalRetry = static_cast<uint32_t>(c.bRetry);
    g_SystemData.m_bStoryToMap = static_cast<uint32_t>(c.bMap);
    g_SaveData.m_nWorldNo = 2;
    // The story flags are indexed by the world number itself, while the challenge records start at
    // 0: world 2 is entry 2 here and entry 1 below.
    g_SaveData.m_vWorldFlag[2] = c.bCleared;
    g_SaveData.m_vChalWorld.assign(3, cChalWorldRecord());
    g_SaveData.m_vChalWorld[1].m_bCleared = c.bCleared;
    OpenPause(1);
    std::vector<uint32_t> vEnabled;
    for (const cCmd& cmd : scene_.m_PauseMenu) vEnabled.push_back(cmd.m_bEnable);
    EXPECT_EQ(vEnabled, c.vEnabled);
    // The captions are the system texts 19 to 22; the cursor starts on
    // "resume", the second line.
    EXPECT_EQ(scene_.m_PauseMenu[1].m_strText, g_SystemData.m_strTerm[20]);
    EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);
    EXPECT_EQ(scene_.m_nValue, 1);
  }
  // Down from "resume" with retry and map disabled wraps to "title".
  g_SceneMgr.g_nGameMode = 0;
  // Switching off retry and map disables the rows below "resume", so moving down has to skip them
  // and start again from the top.
  g_SystemData.m_bStoryRetry = 0;
  g_SystemData.m_bStoryToMap = 0;
  OpenPause(1);
  Press(0);
  // Set after Press, which would otherwise wipe the direction.
  g_vInput[0].m_wDir = cMenuCursor::kDown;
  scene_.PauseMenu();
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
  // The list is never cleared in this test, so a single entry also shows that building the menus
  // above made no sound.
  EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{kSeCursor});
}

TEST_F(StageSceneTest, ResumeAndCancelGoBackToTheSavedScreen) {
  // Button 1 is decide and button 2 is cancel. They differ in their sound but both resume, even
  // though cancel does not choose the line under the cursor.
  for (uint16_t wButton : {uint16_t(1), uint16_t(2)}) {
    SCOPED_TRACE(wButton);
    sound_.m_vPlayed.clear();
    // A screen and sub-step other than the pause's own, so the test can tell a true return from a
    // reset.
    scene_.m_nSavedPhase = cSceneStage::kPhaseResult;
    scene_.m_nSavedStep = 1;
    scene_.m_bKeyLatch = 0;
    OpenPause(1);
    Press(wButton);
    scene_.PauseMenu();
    EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseResult);
    EXPECT_EQ(scene_.m_nValue, 1);
    // The latch keeps the press that closed the menu from also acting on the screen that comes
    // back.
    EXPECT_EQ(scene_.m_bKeyLatch, 1);
    EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{wButton == 1 ? kSeDecide : kSeCancel});
  }
}

TEST_F(StageSceneTest, RetryRollsBackEverythingAndSetsTheStageAgain) {
  g_SceneMgr.g_nGameMode = 2;
  g_SaveData.m_nLives = 5;
  g_SaveData.m_nTotalScore = 100;
  // Takes the snapshot that retry returns to. The values set after it, 2 lives and 700 points,
  // stand for what was lost and won during play.
  g_SaveData.KeepStageStart();
  g_SaveData.m_nLives = 2;
  g_SaveData.m_nTotalScore = 700;
  OpenPause(2);
  Press(1);
  scene_.PauseMenu();
  // The lives come back to 5 and no new one is spent for the retry.
  EXPECT_EQ(g_SaveData.m_nLives, 5);
  EXPECT_EQ(g_SaveData.m_nTotalScore, 100);
  // The stage is set as a reload, without starting the music again.
  EXPECT_TRUE(Has("SetStage 1 0"));
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseBanner);
  EXPECT_EQ(scene_.m_nValue, 0);
  EXPECT_EQ(scene_.m_bKeyLatch, 1);
}

TEST_F(StageSceneTest, TitleAndMapLeaveTheStage) {
  // Title from a free stage: the game closes.
  g_SceneMgr.g_nGameMode = 2;
  g_bFreeStage = 1;
  OpenPause(0);
  Press(1);
  scene_.PauseMenu();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
  EXPECT_EQ(TakeCloseCounts().posted, 1);

  // The project's opening stage goes on to the title, as its end does.
  g_bFreeStageBoot = 1;
  // Set to the stage first, so that the later check can see the menu being chosen.
  g_SceneMgr.m_nNext = kSceneStage;
  OpenPause(0);
  Press(1);
  scene_.PauseMenu();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneMenu);
  // g_bFreeStage is still 1 here; the boot flag alone turns closing the game into going on to the
  // title.
  EXPECT_EQ(TakeCloseCounts().posted, 0);
  g_bFreeStageBoot = 0;

  // Otherwise the title menu comes next with its cursor on the choice.
  g_bFreeStage = 0;
  g_SceneMgr.g_nTitleChoice = 2;
  g_SceneMgr.m_nNext = kSceneStage;
  OpenPause(0);
  Press(1);
  scene_.PauseMenu();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneMenu);
  // The row follows g_nTitleChoice, so the player finds the cursor on the entry that started the
  // game.
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 2);
  EXPECT_EQ(TakeCloseCounts().posted, 0);

  // The map, in a cleared world of the story: lives stay spent.
  g_SceneMgr.g_nGameMode = 0;
  g_SystemData.m_bStoryRetry = 0;
  g_SystemData.m_bStoryToMap = 1;
  g_SaveData.m_nWorldNo = 1;
  g_SaveData.m_vWorldFlag[1] = 1;
  // The snapshot has 4 lives and play has used one. Leaving for the map keeps the 3, unlike retry,
  // which would bring back the 4.
  g_SaveData.m_nLives = 4;
  g_SaveData.KeepStageStart();
  g_SaveData.m_nLives = 3;
  // With retry switched off the map is reached on row 2, the row that retry has when it is
  // available.
  OpenPause(2);
  Press(1);
  scene_.PauseMenu();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneWorldMap);
  EXPECT_EQ(g_SceneMgr.g_bLeftStage, 1);
  EXPECT_EQ(g_SaveData.m_nLives, 3);
}

TEST_F(StageSceneTest, ResultTakesF3OnlyInTheManualModes) {
  // F3 is held for all four modes, so the mode alone decides whether the ranking is entered.
  keys_.Hold({kVkF3});
  g_RunStage.m_bTextClear = 1;
  for (uint32_t nMode : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(nMode);
    g_GameOption.m_nRankMode = nMode;
    // Each mode needs its own empty log, as Has would otherwise find the entry of an earlier one.
    log_.clear();
    scene_.m_nPhase = cSceneStage::kPhaseResult;
    scene_.m_nValue = 0;
    Press(0);
    scene_.Result();
    EXPECT_EQ(Has("EnterRanking"), nMode <= 1);
  }
}

TEST_F(StageSceneTest, ResultLeavesOnceTheBannerIsIn) {
  g_RunStage.m_bTextClear = 1;
  // In this mode a qualifying result is entered when the screen is left, without F3. The count at
  // the end checks that it happens once.
  g_GameOption.m_nRankMode = cGameOption::kRankAutoEntry;
  scene_.m_bRankQualifies = 1;
  scene_.m_nPhase = cSceneStage::kPhaseResult;
  scene_.m_nValue = 0;
  // The decide key does nothing while the banner slides in: it moves by
  // 4 a frame, interlaced while below 96, then plainly.
  for (int i = 0; i < 50; ++i) {
    // Pressed afresh in each of the 50 frames, so it is the unfinished banner that blocks the key
    // and not a latch.
    Press(1);
    scene_.Result();
  }
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseResult);
  // 50 frames of 4 give 200, the position from which the next press is accepted.
  EXPECT_EQ(scene_.m_nBanner1, 200);
  EXPECT_TRUE(Has("blt back 352 192 128 4 off52 0 64 t1"));  // first frame: shift 96
  EXPECT_TRUE(Has("blt back 256 192 128 32 off52 0 64 t1"));
  EXPECT_FALSE(Has("EnterRanking"));
  Press(1);
  scene_.Result();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
  EXPECT_EQ(Count("EnterRanking"), 1);
  EXPECT_EQ(Count("FinishStage"), 1);
}

TEST_F(StageSceneTest, AutomaticResultLeavesAt200WithoutAKey) {
  g_RunStage.m_bNoKeyAfterClear = 1;
  g_SystemData.m_bSpacePause = 1;
  // With the setting above, space would open the pause, and F3 could enter the ranking; an
  // automatic result has to ignore both.
  keys_.Hold({kVkSpace, kVkF3});  // neither counts
  for (int bClear : {1, 0}) {
    SCOPED_TRACE(bClear);
    g_RunStage.m_bTextClear = bClear;
    log_.clear();
    scene_.m_nPhase = cSceneStage::kPhaseResult;
    scene_.m_nValue = 0;
    int nCalls = 0;
    while (scene_.m_nPhase == cSceneStage::kPhaseResult && nCalls < 1000) {
      Press(0);
      scene_.Result();
      ++nCalls;
    }
    EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
    // With the banner, 50 calls bring it to 200 and the 51st leaves. Without one there is nothing
    // to wait for: one call sets the screen up and the next leaves.
    EXPECT_EQ(nCalls, bClear ? 51 : 2);
    EXPECT_EQ(Count("FinishStage"), 1);
    EXPECT_FALSE(Has("EnterRanking"));
  }
}

TEST_F(StageSceneTest, TheRegistrationHintIsCentred) {
  g_GameOption.m_nRankMode = cGameOption::kRankManualEntry;
  g_RunStage.m_bTextClear = 0;
  // One position per ranking genre, where -1 means not ranked. A single ranked genre is enough for
  // the hint.
  scene_.m_RankPos = {-1, 3, -1, -1, -1};
  scene_.m_nPhase = cSceneStage::kPhaseResult;
  // Sub-step 1 is past the setup, so the positions given above are used as they are.
  scene_.m_nValue = 1;
  g_SystemData.m_strTerm[28] = "F3\x83\x4c\x81\x5b\nx";  // 2 + 2 double-byte + 1: 5 characters
  Press(0);
  scene_.Result();
  // The line break is not counted and a double-byte character counts as one: 320 - 8 * 5 = 280.
  EXPECT_TRUE(Has("text back f1 280 456 " + g_SystemData.m_strTerm[28]));
  EXPECT_TRUE(Has("DrawTimeCount 0"));
  // Nothing ranked: no hint.
  log_.clear();
  scene_.m_RankPos.assign(5, -1);
  scene_.Result();
  EXPECT_FALSE(Has("text back f1 280 456 " + g_SystemData.m_strTerm[28]));
}

// A result of 1 means that the stage may begin. A free stage costs nothing even with 0 lives, and
// a count of 999999 is not reduced. Zero and negative counts are refused and left as they are, and
// an ordinary 3 becomes 2.
TEST_F(StageSceneTest, UseLife) {
  struct Case {
    int bFree;
    int32_t nLives, nResult, nAfter;
  };
  const Case kCases[] = {{1, 3, 1, 3}, {1, 0, 1, 0},   {0, 999999, 1, 999999},
                         {0, 0, 0, 0}, {0, -2, 0, -2}, {0, 3, 1, 2}};
  for (const Case& c : kCases) {
    g_bFreeStage = c.bFree;
    // The count is taken from the record passed in, so a local one keeps the rows independent of
    // the global save data.
    cSaveData progress;
    progress.m_nLives = c.nLives;
    EXPECT_EQ(scene_.UseLife(progress), c.nResult) << c.bFree << " " << c.nLives;
    EXPECT_EQ(progress.m_nLives, c.nAfter);
  }
}

TEST_F(StageSceneTest, EnteringFromAnotherSceneSpendsALife) {
  g_SaveData.m_nLives = 3;
  g_SceneMgr.m_nPrevious = kSceneWorldMap;
  // Zeroed so that the check below sees Enter setting it.
  g_WorkSurfaces.nEffectWork = 0;
  scene_.Enter();
  EXPECT_EQ(g_SaveData.m_nLives, 2);
  EXPECT_EQ(g_WorkSurfaces.nEffectWork, 71);  // the work surfaces of Direct3D
  // Coming from another scene the stage is set in full with its music; the second half expects the
  // reload flag instead.
  EXPECT_TRUE(Has("SetStage 0 1"));
  EXPECT_TRUE(Has("BuildMiniSheets"));
  EXPECT_EQ(scene_.m_RankPos, std::vector<int32_t>(5, 0));

  // Entered again from itself (a next stage): no life, the backgrounds only.
  log_.clear();
  // The previous scene is what makes the difference: from the stage itself no life is spent and
  // the mini sheets are not built again.
  g_SceneMgr.m_nPrevious = kSceneStage;
  scene_.Enter();
  EXPECT_EQ(g_SaveData.m_nLives, 2);
  EXPECT_TRUE(Has("SetStage 1 1"));
  EXPECT_FALSE(Has("BuildMiniSheets"));
}

TEST_F(StageSceneTest, ABackgroundNameThatDoesNotFitIsLeftEmpty) {
  // Three backgrounds for eight table entries, covering a good name, one too long and one replaced
  // by a colour.
  g_RunStage.m_vBack.assign(3, cEdStageBack());
  g_RunStage.m_vBack[0].m_strPicture = "bmp\\back.bmp";
  g_RunStage.m_vBack[1].m_strPicture = std::string(300, 'a');
  g_RunStage.m_vBack[2].m_strPicture = "bmp\\colour.bmp";
  g_RunStage.m_vBack[2].m_bUseColor = 1;
  // Old names are put into all eight entries, so an entry that Enter forgets to clear shows up.
  for (int i = 0; i < 8; ++i) std::strcpy(g_OffScreenInfo[kOffScreenBackLayer + i].szFileName, "old");
  // Entering from the stage itself keeps the life count out of this test.
  g_SceneMgr.m_nPrevious = kSceneStage;
  scene_.Enter();
  EXPECT_STREQ(g_OffScreenInfo[56].szFileName, "bmp\\back.bmp");
  // Entry 1 is empty because its name does not fit, entry 2 because it uses a colour, and 3 to 7
  // because the stage has no such background. None may keep its old name or a cut-off one.
  for (int i = 1; i < 8; ++i) EXPECT_STREQ(g_OffScreenInfo[56 + i].szFileName, "") << i;
  std::ifstream in("report.txt");
  std::stringstream stream;
  stream << in.rdbuf();
  const std::string text = stream.str();
  // Only the name that is too long is reported; the colour and the unused entries are normal. The
  // line has to give the length, 300.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("300"), std::string::npos);
}

TEST_F(StageSceneTest, TheEndOfTheHerosDeath) {
  struct Case {
    const char* pName;
    int nMode, nTitleChoice, bMissMenu;
    int32_t nLives;
    int32_t nPhase;
    const char* pSetStage;
    // The life is spent before the miss menu opens, hence 1 there as well. The replay gets the 7
    // of the snapshot back and pays nothing, while with 0 left the count does not go below zero.
    int32_t nLivesAfter;
  };
  const Case kCases[] = {
      {"lives left", 1, 1, 0, 2, cSceneStage::kPhaseBanner, "SetStage 1 0", 1},
      {"no life left", 1, 1, 0, 0, cSceneStage::kPhaseGameOver, nullptr, 0},
      {"story with the miss menu", 0, 0, 1, 2, cSceneStage::kPhaseMiss, nullptr, 1},
      {"story without it", 0, 0, 0, 2, cSceneStage::kPhaseBanner, "SetStage 1 0", 1},
      // The replay restarts with everything taken back.
      {"replay", 3, 4, 0, 2, cSceneStage::kPhaseBanner, "SetStage 1 1", 7},
  };
  g_PlayerList.resize(1);
  // The hero is dead from the start, and as DrawDying answers 1 the death is over at the first
  // drawing.
  g_PlayerList[0].m_bDead = 1;
  g_PlayerList[0].m_nSerial = 1;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    g_SceneMgr.g_nGameMode = c.nMode;
    g_SceneMgr.g_nTitleChoice = c.nTitleChoice;
    g_SystemData.m_bDeathToMap = static_cast<uint32_t>(c.bMissMenu);
    g_SaveData.m_nLives = 7;
    // The snapshot holds 7 and play continues with the row's own count, so the result tells a
    // rollback from a restart that merely spends a life.
    g_SaveData.KeepStageStart();
    g_SaveData.m_nLives = c.nLives;
    scene_.m_nPhase = cSceneStage::kPhasePlay;
    // A frozen drawing (a nested loop during play) decides nothing.
    log_.clear();
    scene_.Draw(0, 1, 0, 1);
    EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay);
    // The dying picture was drawn and reported its end, so the freeze is what held the decision
    // back.
    EXPECT_TRUE(Has("dying 1 1"));
    // The play frame's drawing only notes the end; the next play frame,
    // before anything else, decides.
    scene_.Draw(0, 0, 1, 1);
    EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePlay);
    EXPECT_EQ(Count("SetStage 1 0") + Count("SetStage 1 1"), 0);
    scene_.PlayFrame();
    EXPECT_EQ(scene_.m_nPhase, c.nPhase);
    // Both forms are counted together to show that the stage is set once or not at all; the check
    // below then tells which form it was.
    EXPECT_EQ(Count("SetStage 1 0") + Count("SetStage 1 1"), c.pSetStage ? 1 : 0);
    if (c.pSetStage) {
      EXPECT_TRUE(Has(c.pSetStage));
    }
    EXPECT_EQ(g_SaveData.m_nLives, c.nLivesAfter);
  }
}

TEST_F(StageSceneTest, MissMenuRetriesOrGoesToTheMap) {
  scene_.m_nPhase = cSceneStage::kPhaseMiss;
  scene_.m_nValue = 0;
  // Pressed on the very first call: the menu is built and read in the same frame, with the cursor
  // on retry.
  Press(1);
  scene_.MissMenu();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseBanner);
  EXPECT_TRUE(Has("SetStage 1 0"));

  scene_.m_nPhase = cSceneStage::kPhaseMiss;
  scene_.m_nValue = 0;
  log_.clear();
  Press(0);
  scene_.MissMenu();
  // Two lines of texts 23 and 24 and the arrow at the first.
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](const std::string& s) {
    // The arrow's x is left out of the comparison, because only its row and its picture matter
    // here.
    return s.rfind("blt back ", 0) == 0 && s.find(" 272 16 16 off50 64 0 t1") != std::string::npos;
  }));
  // Direction and button arrive in the same frame and the map is chosen, so the cursor has to move
  // before the button is looked at.
  g_vInput[0].m_wDir = cMenuCursor::kDown;
  g_vInput[0].m_wButton = 1;
  // A latch left from the frame before would make the button count as still held.
  g_vInput[0].m_bLatch = 0;
  scene_.MissMenu();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneWorldMap);
  EXPECT_EQ(g_SceneMgr.g_bLeftStage, 1);
}

TEST_F(StageSceneTest, PauseKeyOpensTheMenuFromGameOverAndSavesTheScreen) {
  g_SystemData.m_bSpacePause = 1;
  scene_.m_nPhase = cSceneStage::kPhaseGameOver;
  // A sub-step that is not 0, so the check shows it being saved along with the phase.
  scene_.m_nValue = 1;
  keys_.Hold({kVkSpace});
  Press(0);
  scene_.GameOver();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhasePause);
  EXPECT_EQ(scene_.m_nSavedPhase, cSceneStage::kPhaseGameOver);
  EXPECT_EQ(scene_.m_nSavedStep, 1);
  EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{kSeMenuOpen});
  // Without the setting space does nothing.
  g_SystemData.m_bSpacePause = 0;
  scene_.m_nPhase = cSceneStage::kPhaseGameOver;
  scene_.GameOver();
  EXPECT_EQ(scene_.m_nPhase, cSceneStage::kPhaseGameOver);
  EXPECT_TRUE(Has("blt back 248 224 144 32 off52 0 96 t1"));
}

TEST_F(StageSceneTest, LeavingAFreeStageOpensItsFileAgain) {
  CreateFolders(g_strProjectFolder);
  cEdStage stage;
  // A mark to recognise the file by: g_StageDoc is emptied below, so finding graphic 3 there again
  // means that the file was really read.
  stage.CharaAt(1, 1).m_wGraphicNo = 3;
  stage.CharaAt(1, 1).m_byControl = 0;
  ASSERT_EQ(stage.Save("data\\lumd\\free.lumd"), 1);
  g_strStagePath = "data\\lumd\\free.lumd";
  g_bFreeStage = 1;
  g_SceneMgr.m_nFadeSteps = 2;
  // Leaving has to bring the frame rate back to 60, so the test starts from another value.
  g_SceneMgr.m_nFrameRate = 120;
  g_SceneMgr.m_nNext = kSceneStage;
  g_SceneMgr.m_nCurrent = kSceneStage;
  g_StageDoc = cEdStage();
  scene_.m_nPhase = cSceneStage::kPhaseLeave;
  int nCalls = 0;
  while (scene_.m_nPhase == cSceneStage::kPhaseLeave && nCalls < 100) {
    scene_.Leave();
    ++nCalls;
  }
  // Two fade steps and one call that finishes the leaving.
  EXPECT_EQ(nCalls, 3);
  EXPECT_EQ(Count("fade out 45"), 3);
  EXPECT_TRUE(Has("fill back 0 0 640 480 16"));
  EXPECT_EQ(g_StageDoc.CharaAt(1, 1).m_wGraphicNo, 3);
  EXPECT_EQ(TakeCloseCounts().posted, 0);
  EXPECT_EQ(g_SceneMgr.m_nFrameRate, 60);
  EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneStage);
  EXPECT_EQ(scene_.m_nPhase, -1);

  // A file that cannot be opened again closes the game.
  g_strStagePath = "data\\lumd\\gone.lumd";
  scene_.m_nPhase = cSceneStage::kPhaseLeave;
  for (int i = 0; i < 3; ++i) scene_.Leave();
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  TakeShownBoxes();
}

TEST_F(StageSceneTest, DrawingFollowsTheFixedOrder) {
  // Without depth layers the characters are drawn in one pass, which keeps the expected log to a
  // single set of bands.
  g_RunStage.m_bZ = 0;
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  // The second argument freezes the drawing and the third, 0, keeps it from removing anything, so
  // the call can be repeated on the same scene.
  scene_.Draw(0, 1, 0, 1);
  Log expected = {"ScrollBacks",   "DrawBacks 0", "DrawPictures 0 1", "DrawBlockLayer 0",
                  "batch begin 1", "band off43",  "batch flush",      "batch begin 1",
                  "band off2",     "band off3",   "BandCharaPictures"};
  for (int n : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 64, 21, 65, 40, 43, 42})
    expected.push_back("band off" + std::to_string(n));
  // Two columns of five cells from one sheet, ten lines in all, which come after the whole-sheet
  // bands.
  for (int x : {0, 64}) {
    for (int y : {208, 210, 212, 214, 216})
      expected.push_back("band off50 " + std::to_string(x) + " " + std::to_string(y));
  }
  for (const char* p : {"batch flush", "batch begin 0", "batch flush", "DrawBlockLayer 1", "DrawBacks 1",
                        "DrawCharaMarks", "DrawSightMask", "DrawPictures 1 1", "batch begin 0", "batch flush",
                        "RunScrEffect 1", "DrawStatusDisplay", "DrawTimeCount 0", "DrawScreenColor 1"})
    expected.push_back(p);
  // The logs are compared as a whole, so a missing, added or swapped step fails.
  EXPECT_EQ(log_, expected);

  // DirectDraw draws the characters without a batch; eight depth layers
  // give eight passes.
  log_.clear();
  draw_.m_Mode.bDirect3D = 0;
  g_RunStage.m_bZ = 1;
  scene_.Draw(0, 1, 0, 1);
  EXPECT_EQ(Count("band off43"), 8);
  EXPECT_EQ(Count("band off2"), 0);
  // One for each of the eight passes and one more for the batch after the front pictures.
  EXPECT_EQ(Count("batch begin 0"), 9);

  // The hint line of a free stage, and the pause menu hiding the stage.
  g_bFreeStage = 1;
  log_.clear();
  scene_.Draw(0, 1, 0, 1);
  const std::string& strHint = g_SystemData.m_strTerm[27];
  // The hint is centred on 320 with 8 pixels to either side per character, where a double-byte
  // character counts once.
  EXPECT_TRUE(Has("text back f1 " + std::to_string(320 - 8 * CountMbChars(strHint)) + " 456 " + strHint));
  g_SystemData.m_bPauseHide = 1;
  scene_.m_nPhase = cSceneStage::kPhasePause;
  log_.clear();
  scene_.Draw(0, 1, 0, 1);
  // While the pause hides the stage, the backgrounds and the screen colour are all that remain.
  EXPECT_EQ(log_, (Log{"ScrollBacks", "DrawBacks 0", "DrawBacks 1", "DrawScreenColor 1"}));
  log_.clear();
  // A first argument of 1 draws the full stage even though the pause menu would hide it.
  scene_.Draw(1, 1, 0, 1);
  EXPECT_TRUE(Has("DrawCharaMarks"));
}

TEST_F(StageSceneTest, ANestedLoopFreesNothingTheGameLoopStillHolds) {
  // A dying character, a finishing effect, a message owned by its command
  // and the extra-life notice's overlay, owned by the notice.
  cChara* pChara = AddDeadChara(5, 1);
  // Shared by the three counted objects. The dead character is not among them and is checked
  // through its list instead.
  int nDestroyed = 0;
  auto* pEffect =
      static_cast<CountedObj*>(scene_.m_Effects.Add(std::make_unique<CountedObj>(1, &nDestroyed)));
  // Only the addresses of these two are used, as marks of who owns which overlay.
  int nCommand = 0;
  int nNotice = 0;
  cSceneObj* pMessage = scene_.m_Overlays.Add(std::make_unique<CountedObj>(2, &nDestroyed));
  pMessage->m_pOwner = &nCommand;
  cSceneObj* pLifeUp = scene_.m_Overlays.Add(std::make_unique<CountedObj>(1, &nDestroyed));
  pLifeUp->m_pOwner = &nNotice;

  // The waiting command stands inside a walk over the characters.
  const auto walk = g_CharaList.begin();
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  // A plain wait of five frames, which needs no key.
  scene_.m_WaitReq.Set(cWaitReq::kWait, 0, 5, 0);
  EXPECT_EQ(scene_.RunPauseFrameLoop(), 1);
  // A frame begins this batch nine times, so the count gives the number of frames: 45 / 9 = 5.
  EXPECT_EQ(Count("batch begin 0"), 5 * 9);  // five frozen frames
  EXPECT_EQ(nDestroyed, 0);
  EXPECT_EQ(*walk, pChara);
  EXPECT_EQ(pChara->m_nSerial, 5);
  EXPECT_EQ(Count("dying 5 1"), 1);  // drawn until it ended, then left for the sweep
  // Finished at the first of the five frames and then left alone: flagged, not updated again and
  // not freed.
  EXPECT_EQ(pEffect->nUpdates, 1);
  EXPECT_EQ(pEffect->m_bFinished, 1);

  // The play frame sweeps first, outside every walk.
  log_.clear();
  scene_.PlayFrame();
  // The sweep itself writes nothing, so Play is the only line.
  EXPECT_EQ(log_, Log{"Play"});
  EXPECT_TRUE(g_CharaList.empty());
  EXPECT_TRUE(scene_.m_FactionCharas[1].empty());
  EXPECT_TRUE(scene_.m_Effects.Empty());
  // Only the effect was freed. Both overlays have finished too, but as they have an owner the
  // sweep passes them by.
  EXPECT_EQ(nDestroyed, 1);
  // The owned overlays stay until their owners remove them, once.
  EXPECT_EQ(scene_.m_Overlays.Size(), 2u);
  EXPECT_TRUE(scene_.m_Overlays.Remove(pLifeUp));
  // The object is gone by now, so Remove has to look the pointer up without reading through it. It
  // answers no, and the count below shows that nothing is destroyed twice.
  EXPECT_FALSE(scene_.m_Overlays.Remove(pLifeUp));
  EXPECT_EQ(nDestroyed, 2);
  EXPECT_TRUE(scene_.m_Overlays.Remove(pMessage));
  EXPECT_EQ(nDestroyed, 3);
}

// The counterpart of the nested loop: here nothing else is walking the lists, so what ends during
// the drawing can go straight away.
TEST_F(StageSceneTest, ThePlayFramesOwnDrawingRemovesAtOnce) {
  AddDeadChara(6, 2);
  int nDestroyed = 0;
  scene_.m_Effects.Add(std::make_unique<CountedObj>(1, &nDestroyed));
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  // Not frozen, and the third argument allows removal; together they mark the play frame's own
  // drawing.
  scene_.Draw(0, 0, 1, 1);
  EXPECT_TRUE(g_CharaList.empty());
  // The faction list must lose its pointer at the same moment as the owning list frees the
  // character.
  EXPECT_TRUE(scene_.m_FactionCharas[2].empty());
  EXPECT_EQ(nDestroyed, 1);
}

TEST_F(StageSceneTest, PicturesDrawInTheirPassAndHitEffectsJoinTheEffects) {
  // Timed pictures count down in the pass of their side only; one whose
  // time is over leaves at once in the play frame's own drawing, and
  // stays (drawn no more) in a frozen one.
  const auto add = [&](int bFront, int nRemain) {
    auto p = std::make_unique<cPictureObj>();
    p->m_nMode = cPictureObj::kByTime;
    p->m_nRemain = nRemain;
    p->m_bFront = bFront;
    return static_cast<cPictureObj*>(scene_.m_Pictures.Add(std::move(p)));
  };
  cPictureObj* pBack = add(0, 5);
  cPictureObj* pFront = add(1, 5);
  // A front picture with no time left, whose removal the sizes below follow.
  add(1, 0);
  // Named with the base class because TestStage replaces this method with one that only logs.
  scene_.cSceneStage::DrawPictures(0, 0);
  EXPECT_EQ(pBack->m_nRemain, 4);
  EXPECT_EQ(pFront->m_nRemain, 5);
  // The picture whose time is over belongs to the front, so the back pass leaves it in place.
  EXPECT_EQ(scene_.m_Pictures.Size(), 3u);
  scene_.cSceneStage::DrawPictures(1, 1);
  EXPECT_EQ(pFront->m_nRemain, 5);  // frozen
  EXPECT_EQ(scene_.m_Pictures.Size(), 3u);
  scene_.cSceneStage::DrawPictures(1, 0);
  EXPECT_EQ(pFront->m_nRemain, 4);
  EXPECT_EQ(scene_.m_Pictures.Size(), 2u);

  cHitBox a;
  a.dLeft = 0;
  a.dTop = 0;
  a.dRight = 32;
  a.dBottom = 32;
  cHitBox b = a;
  b.dLeft = 16;
  const std::vector<cEffect> vSaved = g_Database.m_vEffect;
  // Two entries, so that effect 1 exists. The real table is put back before the ASSERT, which
  // could end the test early.
  g_Database.m_vEffect.assign(2, cEffect());
  scene_.AddHitEffect(1, a, b, 1);
  g_Database.m_vEffect = vSaved;
  ASSERT_EQ(scene_.m_Effects.Size(), 1u);
  EXPECT_EQ(static_cast<const cEffectObj&>(*scene_.m_Effects.Objects().front()).m_nEffect, 1);

  // Starting the stage again takes every timed object away first.
  scene_.m_Overlays.Add(std::make_unique<cMsgObj>());
  // At this point each of the three lists holds something, so all three checks below mean that it
  // was cleared.
  scene_.StartStage(1, 0);
  EXPECT_TRUE(Has("SetStage 1 0"));
  EXPECT_TRUE(scene_.m_Pictures.Empty());
  EXPECT_TRUE(scene_.m_Effects.Empty());
  EXPECT_TRUE(scene_.m_Overlays.Empty());
}

// A clock that moves 500 ms per reading, and a hook at each turn.
class ClockHost : public cStageHost {
 public:
  // The hook runs before the real turn, so a key or flag it sets is already seen in the same turn.
  // The turn numbers in the tests rely on this.
  int LoopTurn() override {
    ++nTurns;
    if (onTurn) onTurn(nTurns);
    return cStageHost::LoopTurn();
  }
  // Time moves by readings and not by real time, so the tests do not wait and give the same result
  // on each run.
  uint32_t NowMs() override { return dwNow += 500; }
  int nTurns = 0;
  // 4096 ms before the 32-bit clock wraps: eight readings add 4000 and the ninth lands on 404.
  // Time passed therefore has to be computed as an unsigned difference, not by comparing readings.
  uint32_t dwNow = 0xFFFFF000u;  // across the clock's wrap
  std::function<void(int)> onTurn;
};

TEST_F(StageSceneTest, PauseLoopEndsTwoSecondsAfterTheCloseFlag) {
  ClockHost host;
  SetStageHost(&host);
  // A message wait without any key pressed would not end by itself, so it is the close flag that
  // ends this loop.
  scene_.m_WaitReq.Set(cWaitReq::kMessage, 1, 0, 1);
  host.onTurn = [&](int n) {
    if (n == 3) scene_.m_bCloseReq = 1;
  };
  // 1 means that the loop ran, and the 0 further down that it did not start. The flag is still set
  // for that second call.
  EXPECT_EQ(PauseLoop(scene_), 1);
  // Seen at turn 3; 2000 ms later (turn 7) the quit is posted, turn 8 ends.
  EXPECT_EQ(host.nTurns, 8);
  // Set before the loop: it does not start.
  EXPECT_EQ(PauseLoop(scene_), 0);
  EXPECT_EQ(host.nTurns, 8);
  // The host is a local object, so the global pointer to it has to go before the test returns.
  SetStageHost(nullptr);
}

TEST_F(StageSceneTest, AKeyWaitEndsOnAFreshPressOfTheDecideKey) {
  // Both kinds wait for the same key and differ in the sound that answers it.
  for (int nKind : {cWaitReq::kMessage, cWaitReq::kLifeUp}) {
    SCOPED_TRACE(nKind);
    ClockHost host;
    SetStageHost(&host);
    sound_.m_vPlayed.clear();
    // The first round ends with the latch set, so it is cleared for the second.
    scene_.m_bKeyLatch = 0;
    scene_.m_WaitReq.Set(nKind, 1, 0, 0);
    // Held from before the wait, let go, pressed again.
    Press(1);
    keys_.Hold({'Z'});
    host.onTurn = [&](int n) {
      // From turn 1 to 13 the key is simply held, which must not end the wait. It counts again
      // only after the release at 14, so the press at 16 ends the loop in that very turn.
      if (n == 14) keys_.Hold({});
      if (n == 16) keys_.Hold({'Z'});
    };
    EXPECT_EQ(PauseLoop(scene_), 1);
    EXPECT_EQ(host.nTurns, 16);
    EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{nKind == cWaitReq::kMessage ? kSeMessageNext : kSeDecide});
    // Keeps the press that ended the wait from also acting in the game that goes on.
    EXPECT_EQ(scene_.m_bKeyLatch, 1);
    SetStageHost(nullptr);
  }
}

TEST_F(StageSceneTest, TheRankingBoardTurnsGenresUntilDecide) {
  ClockHost host;
  SetStageHost(&host);
  g_SceneMgr.g_nGameMode = 2;
  // Genres 0 and 2 are ranked in this mode, so turning has to skip 1, 3 and 4.
  g_SystemData.m_vRanking[2].m_bbItem = {1, 0, 1, 0, 0};
  g_SaveData.m_nRankGenre = 1;  // not ranked: moved to the next that is
  scene_.m_RankPos = {-1, -1, 4, -1, -1};
  // Button 4 ('V') twice, then decide ('Z').
  host.onTurn = [&](int n) {
    // The keys are let go in the turns between, so each press counts as a new one.
    keys_.Hold({});
    if (n == 2 || n == 4) keys_.Hold({'V'});
    if (n == 6) keys_.Hold({'Z'});
  };
  EXPECT_EQ(RankingLoop(scene_), 1);
  EXPECT_EQ(host.nTurns, 6);
  EXPECT_EQ(sound_.m_vPlayed, (std::vector<int>{kSePageTurn, kSePageTurn, kSeDecide}));
  // The start moves from 1 to 2, the first turn wraps to 0 and the second comes back to 2. Decide
  // then keeps it as the genre to show next time.
  EXPECT_EQ(g_SaveData.m_nRankGenre, 2);
  // Five boards drawn, each over a frozen stage.
  EXPECT_EQ(Count("DrawScreenColor 1"), 5);
  SetStageHost(nullptr);
}

TEST_F(StageSceneTest, TheSceneAnswersTheObjectsServices) {
  IStageServices& services = scene_.Services();
  // The services are the scene itself seen through its interface, so they share its state and
  // there is no second object to keep alive.
  EXPECT_EQ(&services, static_cast<IStageServices*>(&scene_));
  // With no player in the list the answer is null, so callers have to expect that.
  EXPECT_EQ(services.Hero(), nullptr);
  g_PlayerList.resize(1);
  EXPECT_EQ(services.Hero(), &g_PlayerList[0]);

  // The screen colour keeps the values before the last change.
  services.SetScreenColor({10, 20, 30, 50, 0, 6, 0, 1});
  // The values left out fall back to their defaults, which gives a percentage of 0, while the
  // previous fields take over 20 and 50 from the first call.
  services.SetScreenColor({1, 2, 3});
  EXPECT_EQ(scene_.m_ScreenColor.m_byRed, 1);
  EXPECT_EQ(scene_.m_ScreenColor.m_nPercent, 0);
  EXPECT_EQ(scene_.m_ScreenColor.m_byPrevGreen, 20);
  EXPECT_EQ(scene_.m_ScreenColor.m_nPrevPercent, 50);

  // The direction held: the first condition whose newest run is on.
  g_vInput.assign(1, cInput());
  EXPECT_EQ(services.CurrentDirectionCond(0), 0);
  // Conditions 4 and 9 are both on, and the lower number wins.
  g_vInput[0].m_DirHist[4].Push(1);
  g_vInput[0].m_DirHist[9].Push(1);
  EXPECT_EQ(services.CurrentDirectionCond(0), 4);
  // There is only record 0, so asking for record 1 has to answer 0, as if nothing were held,
  // instead of reading past the end.
  EXPECT_EQ(services.CurrentDirectionCond(1), 0);

  // A waiting command's nested loop runs through the scene.
  services.PlaySE(kSeDamage);
  EXPECT_EQ(sound_.m_vPlayed, std::vector<int>{kSeDamage});
  scene_.m_WaitReq.Set(cWaitReq::kWait, 0, 2, 0);
  EXPECT_EQ(services.PauseFrameLoop(), 1);
  // Each frozen frame draws the screen colour once, so two lines are the two frames of the wait.
  EXPECT_EQ(Count("DrawScreenColor 1"), 2);
}

}  // namespace
}  // namespace qvtest
