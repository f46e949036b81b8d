// The frame step on thGame in the test process: the real game loop and
// scene manager with a fake title scene, the real main window, and a host
// whose present is scripted while its waits and requests are the program's.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "framework/program/system_ini.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_present_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/scripted_input.h"

namespace {

using namespace qvtest;

std::atomic<int> g_nUpdates{0};

// A title menu that stays in its first phase.
class TitleScene : public cScene {
 public:
  TitleScene() { SetPhases<TitleScene>({}); }
  void FadeIn() override { ++g_nUpdates; }
};

cScene* NewTitleScene() {
  return new TitleScene;
}

// Direct3D in a window; the present answers "lost" on one frame.
class PresentHost : public cSceneHost {
 public:
  int Display() override { return kDisplayD3D; }
  bool WindowMode() override { return true; }
  bool Wait(uint32_t dwMs) override { return ProgramSceneHost().Wait(dwMs); }
  int PresentD3D(int32_t) override {
    const int n = ++nPresents;
    ProgramSceneHost().Wait(1);
    return n == nLostAt ? 0 : 1;
  }
  void SendRestore() override { ProgramSceneHost().SendRestore(); }

  std::atomic<int> nPresents{0};
  int nLostAt = 0;
};

class SceneStep : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    g_nUpdates = 0;
    g_SceneMgr = cSceneMgr();
    g_SceneMgr.m_nFrameRate = 60;
    g_SystemIni.ShowFps = 0;
    g_vInput.assign(1, cInput());
    SetSceneFactory(kSceneMenu, NewTitleScene);
    SetSceneHost(&present_);
    input_.PlugIn(0);
    SetInputSource(&input_);
  }
  void TearDown() override {
    StopGameThreads({kThreadGame});
    GameWindowTest::TearDown();
    SetInputSource(nullptr);
    SetSceneHost(nullptr);
    SetSceneFactory(kSceneMenu, nullptr);
    g_SceneMgr.Release();
  }

  void RunFrames(int nFrames) {
    ASSERT_TRUE(StartGameThread(kThreadGame, GameLoop, nullptr));
    ASSERT_TRUE(Pump([&] { return g_nUpdates.load() >= nFrames; }));
    StopGameThreads({kThreadGame});
  }

  PresentHost present_;
  cScriptedInput input_;
};

TEST_F(SceneStep, EachStepReadsInputUpdatesAndPresentsOnce) {
  RunFrames(20);
  const int nUpdates = g_nUpdates.load();
  EXPECT_GE(nUpdates, 20);
  EXPECT_EQ(present_.nPresents.load(), nUpdates);
  EXPECT_EQ(input_.TakePolls(0), nUpdates);
  EXPECT_EQ(host_.nRestores, 0);
}

TEST_F(SceneStep, ALostDeviceInAWindowSendsOneRestore) {
  present_.nLostAt = 3;
  RunFrames(10);
  EXPECT_EQ(host_.nRestores, 1);
  EXPECT_EQ(host_.nRestoresOffMain, 0);
}

}  // namespace
