// The editor's message loop and idle step, through the wait the tests
// replace: nothing is timed.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/shell/editor_app_win.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// Notes the waits; the frame is due on the third look. What ends the turn
// ends the loop, with a code of its own.
class RecordingClock : public iIdleClock {
 public:
  RecordingClock() { m_pOld = SetIdleClock(this); }
  ~RecordingClock() override { SetIdleClock(m_pOld); }
  void WaitMessage() override {
    m_vCall.push_back("wait");
    PostQuitMessage(5);
  }
  bool FrameDue(uint32_t nFps) override {
    m_vCall.push_back("due " + std::to_string(nFps));
    return ++m_nLooks >= 3;
  }
  void Sleep(uint32_t nMs) override { m_vCall.push_back("sleep " + std::to_string(nMs)); }

  std::vector<std::string> m_vCall;

 private:
  iIdleClock* m_pOld;
  int m_nLooks = 0;
};

// A database window on a page.
class FakeDatabase : public iDatabaseIdle {
 public:
  FakeDatabase(int nPage, std::vector<std::string>& vCall) : m_nPage(nPage), m_vCall(vCall) {
    m_pOld = SetDatabaseIdle(this);
  }
  ~FakeDatabase() override { SetDatabaseIdle(m_pOld); }
  int GetCurPage() override { return m_nPage; }
  void OnIdleStep(int nSteps) override {
    m_vCall.push_back("step " + std::to_string(nSteps));
    PostQuitMessage(6);
  }

 private:
  int m_nPage;
  std::vector<std::string>& m_vCall;
  iDatabaseIdle* m_pOld;
};

struct IdleCase {
  int nPage;  // -1: no database window
  int nExit;
  std::vector<std::string> vCall;
};

TEST(EditorIdle, WaitsForMessagesUnlessAnAnimatedPageIsShown) {
  const std::vector<IdleCase> cases = {
      {-1, 5, {"wait"}},
      {0, 6, {"due 60", "sleep 1", "due 60", "sleep 1", "due 60", "step 1"}},
      {1, 6, {"due 60", "sleep 1", "due 60", "sleep 1", "due 60", "step 1"}},
      {2, 6, {"wait", "step 1"}},
  };
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(c.nPage);
    RecordingClock clock;
    std::unique_ptr<FakeDatabase> pDatabase;
    if (c.nPage >= 0) pDatabase = std::make_unique<FakeDatabase>(c.nPage, clock.m_vCall);
    editor.Pump();
    g_bAppActive = true;
    EXPECT_EQ(RunEditorLoop(), c.nExit);
    EXPECT_EQ(clock.m_vCall, c.vCall);
  }
}

TEST(EditorIdle, AnInactiveEditorOnlyWaits) {
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  RecordingClock clock;
  FakeDatabase database(0, clock.m_vCall);
  editor.Pump();
  g_bAppActive = false;
  EXPECT_EQ(RunEditorLoop(), 5);
  EXPECT_EQ(clock.m_vCall, std::vector<std::string>{"wait"});
}

// The dialog or one of its controls.
bool HasFocus(HWND hDlg) {
  HWND hFocus = GetFocus();
  return hFocus != nullptr && (hFocus == hDlg || IsChild(hDlg, hFocus));
}

// Restored from the task bar, the editor gives the focus back to the
// window of the current editor: the stage editor window, or the world map
// editor while it is open.
TEST(EditorIdle, TheFocusGoesBackToTheCurrentEditor) {
  EditorSession editor;
  InstallWorldMapEditor();
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  editor.Pump();
  IdleSteps idle;
  HWND hStage = StageWnd();
  SetFocus(nullptr);
  g_bFocusRequest = true;
  idle.Step();
  EXPECT_TRUE(HasFocus(hStage));
  EXPECT_FALSE(g_bFocusRequest);

  Command(40064);
  editor.Pump();
  ASSERT_NE(cWorldMapEditWnd::s_pThis, nullptr);
  HWND hWorld = cWorldMapEditWnd::s_pThis->m_hWnd;
  ASSERT_EQ(g_nCurEditor, 1);
  SetFocus(nullptr);
  g_bFocusRequest = true;
  idle.Step();
  EXPECT_TRUE(HasFocus(hWorld));

  SetBoxAnswer(IDNO);
  SendMessageA(hWorld, WM_CLOSE, 0, 0);
  editor.Pump();
  SetBoxAnswer(IDOK);
  TakeShownBoxes();
  SetStageEditOpener(kOpenWorldMap, nullptr);
  EXPECT_EQ(editor.End(), 0);
}

}  // namespace
