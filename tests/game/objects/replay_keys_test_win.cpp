// The replay save key of the game-loop thread through a real window on the
// main thread: the request served by a stand-in for the save dialog and the
// replay written, and a window closed while the thread waits for it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "framework/main_window_win.h"
#include "framework/thread_win.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/replay_keys.h"
#include "game/objects/window_request.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "tests/support/scripted_input.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

const char kClass[] = "QvReplayKeysTest";
const char kPath[] = "play.welm_896";

// What the window and the threads share.
struct cShared {
  cThread thread;
  std::unique_ptr<cEdStage> doc{new cEdStage()};
  std::unique_ptr<cEdStage> run{new cEdStage()};
  bool bCloseOnSave = false;
  int nSounds = 0;
  std::atomic<int> nSaveKey{-1};  // what ReplaySaveKey returned
  std::atomic<int> bQuitSeen{0};  // the thread read its quit message
} g_Shared;

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case UM_PLAYSE:
      ++g_Shared.nSounds;
      return 0;
    case UM_SAVEREPLAY:
      if (g_Shared.bCloseOnSave) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
      }
      // The dialog's stand-in chooses the path.
      g_bFileChosen = 1;
      SaveChosenReplay(static_cast<int>(wParam), kPath, *g_Shared.doc, *g_Shared.run);
      g_bFileDone = 1;
      return 0;
    case WM_CLOSE:
      g_bQuit = 1;
      g_Shared.thread.Exit();
      DestroyWindow(hWnd);
      return 0;
    case WM_DESTROY:
      g_hMainWnd = nullptr;
      return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The game-loop thread: one stage step's save key, then its message loop.
unsigned __stdcall GameStep(void*) {
  g_Shared.nSaveKey = ReplaySaveKey(0);
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        g_Shared.bQuitSeen = 1;
        return 7;
      }
      continue;
    }
    if (g_Shared.nSaveKey >= 0 && !g_Shared.bCloseOnSave) return 7;
    Sleep(1);
  }
}

class ReplayKeysWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    g_hMainWnd = CreateWindowA(kClass, "replay", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
    ASSERT_NE(g_hMainWnd, nullptr);
    g_bQuit = 0;
    SetInputSource(&keys_);
    keys_.Hold({0x70});  // F1
    g_SystemData.m_bReplayKey = 1;
    g_Shared.doc->Init();
    CopyRunStage(*g_Shared.run, *g_Shared.doc);
    g_ReplayCur.Clear();
    g_ReplayCur.m_nSeed = 42;
    g_ReplayCur.Record(kDirRight, 1, 5);
    g_Shared.nSaveKey = -1;
    g_Shared.bQuitSeen = 0;
    g_Shared.nSounds = 0;
  }
  void TearDown() override {
    if (g_hMainWnd != nullptr) DestroyWindow(g_hMainWnd);
    g_Shared.thread.Exit();
    SetInputSource(nullptr);
    g_SystemData = cSystemData();
    g_ReplayCur.Clear();
    g_bQuit = 0;
  }
  // Serves the window until the thread has ended or the window is gone.
  void Pump() {
    for (int i = 0; i < 10000 && !g_Shared.thread.IsEmpty() && !g_Shared.thread.HasEnded(); ++i) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
  TempDir dir_;
  cScriptedInput keys_;
};

TEST_F(ReplayKeysWinTest, SaveRoundTrip) {
  g_Shared.bCloseOnSave = false;
  ASSERT_TRUE(g_Shared.thread.Start(GameStep, nullptr));
  Pump();
  ASSERT_TRUE(g_Shared.thread.HasEnded());
  g_Shared.thread.Wait();
  EXPECT_EQ(g_Shared.nSaveKey.load(), 1);
  EXPECT_EQ(g_Shared.nSounds, 1);
  EXPECT_EQ(g_bFileDone.load(), 1);

  std::unique_ptr<cEdStage> doc(new cEdStage()), run(new cEdStage());
  cReplayInput rec;
  cSaveData live;
  ASSERT_EQ(ReplayLoad(kPath, *doc, *run, rec, live), 1);
  EXPECT_EQ(rec.m_nSeed, 42);
  EXPECT_EQ(rec.m_Dir.vValue, std::vector<int16_t>{kDirRight});
  EXPECT_EQ(rec.m_Dir.vRun, std::vector<int32_t>{5});
}

TEST_F(ReplayKeysWinTest, ClosedWhileTheThreadWaits) {
  g_Shared.bCloseOnSave = true;
  ASSERT_TRUE(g_Shared.thread.Start(GameStep, nullptr));
  // The window closes from its own message: the close stops the thread.
  for (int i = 0; i < 10000 && g_hMainWnd != nullptr; ++i) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  EXPECT_EQ(g_hMainWnd, nullptr);
  EXPECT_TRUE(g_Shared.thread.IsEmpty());
  // The thread left its wait and read the quit message: it was not cut off.
  EXPECT_EQ(g_Shared.nSaveKey.load(), 1);
  EXPECT_EQ(g_Shared.bQuitSeen.load(), 1);
  EXPECT_EQ(g_bFileDone.load(), 0);
}

}  // namespace
}  // namespace qvtest
