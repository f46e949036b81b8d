// The game's main window in the test process: the real window procedure on
// a window of its own, a test frame loop on thGame in place of the scene
// manager's frame step, and a host whose dialogs, files, sounds and music
// are fakes that note what they were asked.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "framework/windows/dlg_win.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/game_threads_win.h"
#include "tests/support/hang_time.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

// The dialog template of the fake dialogs (game_window_test.rc).
const WORD kFakeDlgTemplate = 9101;

// A frame loop as the frame step will run it: each frame sets bInFrame,
// runs onFrame (on the loop's own thread), "draws" for 2 ms and counts.
// A loop that goes away while a game thread still runs (a test that ended
// early on a failed wait, or one that leaves the close to TearDown) first
// stops every game thread, so none goes on with a loop, or with the
// objects its frames use, that is gone. Declare it after those objects.
struct TestLoop {
  TestLoop() = default;
  ~TestLoop();
  TestLoop(const TestLoop&) = delete;
  TestLoop& operator=(const TestLoop&) = delete;
  std::atomic<int> nFrames{0};
  std::atomic<int> bInFrame{0};
  std::atomic<int> nEndOrder{0};  // when it ended, from 1; 0 while it runs
  std::function<void(TestLoop&)> onFrame;
};
unsigned __stdcall TestFrameLoop(void* pLoop);
// How many loops have ended since the fixture started.
extern std::atomic<int> g_nLoopsEnded;

class FakeMusic : public cMusicPort {
 public:
  int SetSlot(int nSlot, const char* pPath, uint32_t nVolume) override;
  int Play(int nChannel, int nSlot, int bLoop, int bForce) override;
  void Stop() override;
  std::vector<std::string> calls;
};

class FakeHost : public cGameWndHost {
 public:
  int CurrentScene() override;
  bool NewNameEntryDlg(cWnd* pOwner, cDlg*& pDlg) override;
  bool NewFileDlg(cWnd* pOwner, int nKind, std::string* pPath, cDlg*& pDlg) override;
  int OpenStage(const std::string& strPath) override;
  bool ReplayLoad(const std::string& strPath) override;
  bool MakeReplayName(std::string& strPath) override;
  bool ReplaySave(const std::string& strPath, int nWhich) override;
  int SoundEffectCount() override { return nSounds; }
  void PlaySoundEffect(int n) override;
  cMusicPort* Music() override { return &music; }
  void RestoreDevice() override;

  // What the fakes do.
  int nScene = 1;                        // not the title menu: a window close asks
  std::function<void()> onCurrentScene;  // runs whenever the close asks for the scene
  std::function<void()> onOpenStage;     // runs inside OpenStage
  INT_PTR nDlgResult = 1;                // the fake dialogs close with this
  bool bNoMemory = false;                // no dialog can be made
  std::string strChosen = "data\\lumd\\chosen.lumd";
  std::string strReplayName;  // empty: no stage to name a replay after
  bool bFollowUpOk = true;    // OpenStage, ReplayLoad and ReplaySave succeed
  int nSounds = 17;
  const TestLoop* pLoop = nullptr;  // the loop a dialog or a restore looks at

  // What happened, on the main thread.
  std::vector<std::string> calls;  // follow-ups with the done flag they saw
  std::vector<int> vPlayed;
  FakeMusic music;
  int nDialogs = 0;
  std::string strDlgPathIn;          // the path a file dialog was given
  std::vector<int> vFramesInDialog;  // frames the loop ran while a dialog was up
  int nRestores = 0;
  int nRestoresInFrame = 0;
  int nRestoresOffMain = 0;
};

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the loop on thGame.
  void StartLoop(TestLoop& loop);
  // Serves this thread's messages until done() holds or nMs pass; a WM_QUIT
  // (the window was destroyed) is noted. done()'s last answer.
  bool Pump(const std::function<bool()>& done, DWORD nMs = kHangMs);
  // Until the window has been destroyed and WM_QUIT came.
  bool PumpUntilQuit(DWORD nMs = kHangMs) {
    return Pump([this] { return bQuit_; }, nMs);
  }
  // The boxes shown since the last call.
  std::vector<std::string> TakeBoxTexts();
  std::string ErrLogText() const;
  std::string ReportText() const;

  TempDir dir_;
  FakeHost host_;
  HWND hWnd_ = nullptr;
  bool bQuit_ = false;
  HWND hOldMain_ = nullptr;
};

}  // namespace qvtest
