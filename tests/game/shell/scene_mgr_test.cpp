// The scene manager over fake scenes and a recording host: switching,
// hand-over by phases, thrown texts, the frame step's order, the present
// and the music requests.
#include <gtest/gtest.h>

#include "base/report.h"
#include "framework/program/system_ini.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/key_config.h"
#include "game/objects/stage_world.h"
#include "game/shell/frame_stats.h"
#include "game/shell/game_init.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/platform_host.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

// Each test gets a fresh manager over fake scenes, and reads the outcome from SceneLog,
// host_.calls and the manager's own fields.
class SceneMgrTest : public ::testing::Test {
 protected:
  // Drains close requests and boxes left by an earlier test, so that the counts checked later
  // belong to this test alone.
  void SetUp() override {
    TakeCloseCounts();
    TakeShownBoxes();
  }
  // Must stay above host_, which refers into it: members are built in the order they are declared.
  SceneMgrFixture fixture_;
  RecordingHost& host_ = fixture_.host;
};

TEST_F(SceneMgrTest, SwitchingToTheSameTypeKeepsTheObject) {
  g_SceneMgr.Switch(kSceneSave);
  cScene* pSave = g_SceneMgr.m_pSave;
  ASSERT_NE(pSave, nullptr);
  g_SceneMgr.Switch(kSceneSave);
  EXPECT_EQ(g_SceneMgr.m_pSave, pSave);
  // An equal pointer alone could also come from a new object at a reused address; the empty log
  // shows that nothing was deleted. It also shows that Switch does not call Enter.
  EXPECT_EQ(SceneLog(), Log{});
}

TEST_F(SceneMgrTest, OtherTypesAreDeletedInStorageOrder) {
  // The scenes are placed by hand because Switch keeps only one type alive, and here all six must
  // exist together.
  g_SceneMgr.m_pMenu = new FakeScene(kSceneMenu);
  g_SceneMgr.m_pWorldMap = new FakeScene(kSceneWorldMap);
  g_SceneMgr.m_pSave = new FakeScene(kSceneSave);
  g_SceneMgr.m_pSelect = new FakeScene(kSceneSelect);
  g_SceneMgr.m_pStage = new FakeScene(kSceneStage);
  g_SceneMgr.m_pOption = new FakeScene(kSceneOption);
  g_SceneMgr.Switch(kSceneSave);
  // The option scene (5) goes before the stage (4), so the order is not that of the type numbers.
  // Type 2 is missing because it is the one switched to.
  EXPECT_EQ(SceneLog(), (Log{"delete 0", "delete 1", "delete 3", "delete 5", "delete 4"}));
  EXPECT_NE(g_SceneMgr.m_pSave, nullptr);

  // A type above 5 makes nothing and deletes everything.
  SceneLog().clear();
  g_SceneMgr.Switch(6);
  EXPECT_EQ(SceneLog(), Log{"delete 2"});
  EXPECT_EQ(g_SceneMgr.Current(), nullptr);
}

TEST_F(SceneMgrTest, TheStageSceneIsPublished) {
  // Has two bases, so StageWorld returns the address of the cStageWorld part, which can differ
  // from the cScene pointer the manager stores.
  struct StageScene : FakeScene, cStageWorld {
    StageScene() : FakeScene(kSceneStage) {}
    cStageWorld* StageWorld() override { return this; }
  };
  // The cast makes the lambda return cScene*, as the factory type wants, instead of StageScene*.
  SetSceneFactory(kSceneStage, [] { return static_cast<cScene*>(new StageScene); });
  g_SceneMgr.Switch(kSceneStage);
  ASSERT_NE(g_pSceneStage, nullptr);
  EXPECT_EQ(g_pSceneStage, g_SceneMgr.m_pStage->StageWorld());
  g_SceneMgr.Switch(kSceneMenu);
  // The published pointer must go with the stage scene, or it would point at a deleted object.
  EXPECT_EQ(g_pSceneStage, nullptr);
}

TEST_F(SceneMgrTest, EnterThrowingATextClosesAndThePhaseBecomesZero) {
  SetSceneFactory(kSceneMenu, [] {
    FakeScene* p = new FakeScene(kSceneMenu);
    p->pThrow = "stage file broken";
    return static_cast<cScene*>(p);
  });
  ErrLogSet(1, "scene_errlog.txt");
  // A file left by an earlier run could put other text first, while the check below wants the
  // message at offset 0.
  std::remove("scene_errlog.txt");
  EXPECT_EQ(g_SceneMgr.Step(), 1);
  ErrLogSet(0, "scene_errlog.txt");
  // The frame goes on after the throw: with the phase at 0 the same step still runs the fade-in.
  EXPECT_EQ(SceneLog(), (Log{"enter 0", "fade 0"}));
  EXPECT_EQ(g_SceneMgr.m_pMenu->m_nPhase, 0);
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  FILE* f = std::fopen("scene_errlog.txt", "rb");
  ASSERT_NE(f, nullptr);
  // Zeroed and read to at most 63 bytes, so the text always ends in a null.
  char buf[64] = {};
  std::fread(buf, 1, sizeof(buf) - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf).find("stage file broken"), 0u);
  std::remove("scene_errlog.txt");
}

TEST_F(SceneMgrTest, ATextThrownBySwitchClosesAndTheFrameGoesOn) {
  // Throws a std::string where the Enter test throws a const char*; the step has to catch both
  // types.
  SetSceneFactory(kSceneMenu, []() -> cScene* { throw std::string("no scene"); });
  EXPECT_EQ(g_SceneMgr.Step(), 1);
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  EXPECT_EQ(g_SceneMgr.Current(), nullptr);
}

TEST_F(SceneMgrTest, ScenesHandOverByTheirPhases) {
  // Enter runs on the first frame only. The fake's FadeIn never moves the phase on, so the second
  // frame fades again and the test sets the later phases by hand.
  g_SceneMgr.Step();
  g_SceneMgr.Step();
  EXPECT_EQ(SceneLog(), (Log{"enter 0", "fade 0", "fade 0"}));

  // The title menu's play chooses the world map and moves to Leave.
  cScene* pMenu = g_SceneMgr.m_pMenu;
  pMenu->m_nPhase = 1;
  g_SceneMgr.Step();
  // Must be set before the Leave frame, because Leave copies m_nNext into m_nCurrent.
  g_SceneMgr.m_nNext = kSceneWorldMap;
  pMenu->m_nPhase = 2;
  SceneLog().clear();
  g_SceneMgr.Step();
  // Leave changes only the type numbers. The old scene is still alive here and is deleted by the
  // switch at the start of the next step.
  EXPECT_EQ(SceneLog(), Log{"leave 0"});
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneWorldMap);
  EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneMenu);

  SceneLog().clear();
  g_SceneMgr.Step();
  EXPECT_EQ(SceneLog(), (Log{"delete 0", "enter 1", "fade 1"}));
  EXPECT_EQ(g_SceneMgr.m_pMenu, nullptr);
  EXPECT_EQ(g_SceneMgr.m_pWorldMap->m_nPhase, 0);
}

TEST_F(SceneMgrTest, ASceneThatCannotBeMadeClosesOnceAndTheFramesGoOn) {
  SetSceneFactory(kSceneMenu, NewNoScene);
  // Two frames both fail to get a scene, yet only one box and one close request may come out of
  // them.
  EXPECT_EQ(g_SceneMgr.Step(), 1);
  EXPECT_EQ(g_SceneMgr.Step(), 1);
  const std::vector<ShownBox> vBoxes = TakeShownBoxes();
  ASSERT_EQ(vBoxes.size(), 1u);
  EXPECT_EQ(vBoxes[0].text, "メモリが不足しています！");
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  EXPECT_EQ(SceneLog(), Log{});
}

// Unlike a factory that returns null, a missing factory counts as nothing to make: no box and no
// close request.
TEST_F(SceneMgrTest, ATypeWithoutAFactoryMakesNothingAndAsksNothing) {
  SetSceneFactory(kSceneMenu, nullptr);
  EXPECT_EQ(g_SceneMgr.Step(), 1);
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(TakeCloseCounts().posted, 0);
}

TEST_F(SceneMgrTest, DirectDrawStepPacesRestoresUpdatesAndPresents) {
  host_.nDisplay = kDisplayDD;
  host_.nNotDue = 2;
  g_SceneMgr.Step();
  // Two refusals give two waits of 1 ms, and the third question is answered yes. Restoring comes
  // before the scene runs, presenting after it.
  EXPECT_EQ(host_.calls, (Log{"due 60", "wait 1", "due 60", "wait 1", "due 60", "restore", "present DD 0"}));
  EXPECT_EQ(SceneLog(), (Log{"enter 0", "fade 0"}));

  // A park or quit request ends the pacing: the loop's boundary answers it.
  host_.calls.clear();
  host_.nNotDue = 5;
  host_.bWaitEnds = false;
  g_SceneMgr.Step();
  // Four refusals are still left, but the first wait that returns false stops the asking; the
  // frame itself is still restored and presented.
  EXPECT_EQ(host_.calls, (Log{"due 60", "wait 1", "restore", "present DD 0"}));
}

TEST_F(SceneMgrTest, AnUnrestorableDisplayEndsTheStep) {
  host_.nDisplay = kDisplayDD;
  host_.nRestoreResult = 0;
  // The step returns 0 before any scene is entered, and nothing is presented.
  EXPECT_EQ(g_SceneMgr.Step(), 0);
  EXPECT_EQ(host_.calls, (Log{"due 60", "restore"}));
  EXPECT_EQ(SceneLog(), Log{});
}

TEST_F(SceneMgrTest, Direct3DPacesInItsPresentAndALostDeviceInAWindowAsksForARestore) {
  host_.nDisplay = kDisplayD3D;
  g_SceneMgr.Step();
  // No "due" or "wait" here: the frame rate is handed to the present call instead.
  EXPECT_EQ(host_.calls, Log{"present D3D 60"});

  struct Case {
    bool bWindow;
    int nPresent;
    Log calls;
  } cases[] = {
      {true, 0, {"present D3D 60", "UM_RESTORE"}},
      {false, 0, {"present D3D 60"}},
      {true, 1, {"present D3D 60"}},
  };
  // Present is called directly, so each list holds only what presenting itself asks for. A failed
  // present leads to UM_RESTORE in a window, but not in full screen.
  for (const Case& c : cases) {
    host_.calls.clear();
    host_.bWindow = c.bWindow;
    host_.nPresentResult = c.nPresent;
    g_SceneMgr.Present();
    EXPECT_EQ(host_.calls, c.calls) << c.bWindow << c.nPresent;
  }
}

// The rate matters only while the stage scene is up: at 61 the stage loses the vertical blank wait
// in a window and the flip in full screen, while the menu at 120 keeps both. g_bNoFlip turns a
// full-screen flip into a copy and changes nothing in a window.
TEST_F(SceneMgrTest, DirectDrawPresentWays) {
  struct Case {
    bool bWindow, bNoFlip, bStage;
    int32_t nRate;
    ePresentWay way;
  } cases[] = {
      {true, false, false, 60, kPresentVBlankBlit}, {true, true, false, 120, kPresentVBlankBlit},
      {true, false, true, 60, kPresentVBlankBlit},  {true, false, true, 61, kPresentBlit},
      {false, false, false, 60, kPresentFlip},      {false, true, false, 60, kPresentCopy},
      {false, false, true, 61, kPresentCopy},       {false, false, false, 120, kPresentFlip},
  };
  host_.nDisplay = kDisplayDD;
  for (const Case& c : cases) {
    host_.calls.clear();
    host_.bWindow = c.bWindow;
    g_bNoFlip = c.bNoFlip ? 1 : 0;
    g_SceneMgr.m_nFrameRate = c.nRate;
    // The scene has to be really switched, since the present way depends on the scene that is up.
    g_SceneMgr.Switch(c.bStage ? kSceneStage : kSceneMenu);
    g_SceneMgr.Present();
    EXPECT_EQ(host_.calls, Log{"present DD " + std::to_string(static_cast<int>(c.way))})
        << c.bWindow << c.bNoFlip << c.bStage << c.nRate;
  }
  // The fixture does not reset this global, so the test does.
  g_bNoFlip = 0;
}

TEST_F(SceneMgrTest, TheFpsLineIsDrawnOnlyWhenShown) {
  g_SystemIni.ShowFps = 0;
  g_SceneMgr.Step();
  // With no display kind set, the step neither paces nor presents, so the list can only hold the
  // fps line.
  EXPECT_EQ(host_.calls, Log{});
  g_SystemIni.ShowFps = 2;
  g_SceneMgr.Step();
  // The frames of the last full second; no average before 16 frames.
  EXPECT_EQ(host_.calls, Log{"fps 2 " + FpsText(g_SceneMgr.m_dwFps, 0)});
  g_SystemIni.ShowFps = 0;
}

TEST_F(SceneMgrTest, TheStageSceneGetsTheFps) {
  g_SceneMgr.m_nCurrent = kSceneStage;
  g_SceneMgr.Step();
  ASSERT_NE(g_SceneMgr.m_pStage, nullptr);
  g_SceneMgr.m_dwFps = 0;
  // 99 is a marker: the check passes only if the second step overwrites it. The comparison reads
  // m_dwFps after the step, as the step may have renewed it.
  g_SceneMgr.m_pStage->m_nFps = 99;
  g_SceneMgr.Step();
  EXPECT_EQ(g_SceneMgr.m_pStage->m_nFps, static_cast<int32_t>(g_SceneMgr.m_dwFps));
}

// A request is dropped only if the music is the one last asked for, is not 0, and both the old and
// the new m_nBgmVolume are 1. So 3,1 followed by 3,1 is silent, while 3,1 followed by 3,0 sends.
TEST_F(SceneMgrTest, PlayBgmSendsUnlessTheMusicAlreadyPlays) {
  struct Case {
    int32_t nIndex, nVolume;  // the last request
    int32_t nMusic, nNewVolume;
    bool bSent;
  } cases[] = {
      {3, 1, 3, 1, false},  // the same music with both loop bytes set
      {3, 0, 3, 1, true},  {3, 1, 3, 0, true},
      {3, 1, 4, 1, true},  {0, 0, 0, 1, true},  // music 0 always sends
      {0, 1, 0, 1, true},  {0, 1, 3, 1, true},  // index 0 forces the request
  };
  for (const Case& c : cases) {
    host_.calls.clear();
    g_SceneMgr.m_nBgmIndex = c.nIndex;
    g_SceneMgr.m_nBgmVolume = c.nVolume;
    g_SceneMgr.PlayBgm(c.nMusic, c.nNewVolume, 2);
    EXPECT_EQ(host_.calls, c.bSent ? Log{"UM_BGM 2"} : Log{})
        << c.nIndex << c.nVolume << c.nMusic << c.nNewVolume;
    // A dropped request leaves the remembered values alone; a sent one replaces both.
    EXPECT_EQ(g_SceneMgr.m_nBgmIndex, c.bSent ? c.nMusic : c.nIndex);
    EXPECT_EQ(g_SceneMgr.m_nBgmVolume, c.bSent ? c.nNewVolume : c.nVolume);
  }
}

// Without a picture the call stops after asking for it, so an undrawn screen is not presented.
TEST_F(SceneMgrTest, TheLoadingScreenPresentsOnlyWhenThePictureIsThere) {
  host_.nDisplay = kDisplayDD;
  ShowLoadingScreen();
  EXPECT_EQ(host_.calls, Log{"loading"});
  host_.calls.clear();
  host_.bLoadingPicture = true;
  ShowLoadingScreen();
  EXPECT_EQ(host_.calls, (Log{"loading", "present DD 0"}));
}

TEST_F(SceneMgrTest, TheMenuInputFiltersRunOnRecordZero) {
  // Makes the menu scene that the direct Update calls below need.
  g_SceneMgr.Step();
  cInput& in = g_vInput[0];
  in.SetRepeat(18, 6);
  // Button 1 held: reported on its first frame only.
  in.m_wButton = 1;
  g_SceneMgr.m_pMenu->Update();
  EXPECT_EQ(in.m_wButton, 1);
  // The raw state is written again, as a newly read frame would do, because the filter changes
  // this same field.
  in.m_wButton = 1;
  g_SceneMgr.m_pMenu->Update();
  EXPECT_EQ(in.m_wButton, 0);

  // An empty input array reports the bad access and gains a record.
  g_vInput.clear();
  // The reference in points at a record that is gone after the clear, so it must not be used from
  // here on.
  g_SceneMgr.m_pMenu->Update();
  EXPECT_EQ(g_vInput.size(), 1u);
  EXPECT_EQ(TakeCloseCounts().posted, 1);
}

TEST_F(SceneMgrTest, GetInputReadsThroughTheConfigurationOnlyWhenItIsInUse) {
  cScriptedInput input;
  SetInputSource(&input);
  // Joystick 0 is plugged in so that the poll count can tell the two ways of reading apart.
  input.PlugIn(0);
  KeyConfigDefault(g_KeyConfig);
  g_KeyConfig.m_Entry[0] = {cKeyConfig::kKeyboard, 'A'};  // left
  g_KeyConfig.m_nJoysticks = 0;

  struct Case {
    uint32_t bInUse;
    int nKey;
    uint16_t wDir;
    int nPolls;
  } cases[] = {
      {0, 37, kDirBitLeft, 1},  // the fixed mapping: the arrow key and joystick 0
      {0, 'A', 0, 1},
      {1, 'A', kDirBitLeft, 0},  // the configured entry, no joystick entry
      {1, 37, 0, 0},
  };
  for (const Case& c : cases) {
    g_KeyConfig.m_bInUse = c.bInUse;
    input.Hold({c.nKey});
    // Throws away earlier polls, so the count below covers a single GetInput.
    input.TakePolls(0);
    GetInput(g_vInput);
    EXPECT_EQ(g_vInput[0].m_wDir, c.wDir) << c.bInUse << " " << c.nKey;
    EXPECT_EQ(input.TakePolls(0), c.nPolls) << c.bInUse << " " << c.nKey;
  }
  KeyConfigDefault(g_KeyConfig);
  // The source is a local object, so the global pointer to it must be cleared before the test
  // returns.
  SetInputSource(nullptr);
}

}  // namespace
}  // namespace qvtest
