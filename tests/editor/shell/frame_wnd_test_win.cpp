// The frame window and the stage editor window of an editor started in the
// test process, driven by real messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/program/test_play_msg.h"
#include "framework/windows/menu_cursor.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/program_process_win.h"

namespace {

using namespace qvtest;

POINT Corner(HWND hWnd) {
  RECT rc = {};
  GetWindowRect(hWnd, &rc);
  return POINT{rc.left, rc.top};
}

TEST(FrameWnd, LiesOffScreenAndTheStageWindowKeepsItsPlace) {
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  ASSERT_NE(g_hFrameWnd, nullptr);
  EXPECT_EQ(Corner(g_hFrameWnd).x, 9999);
  EXPECT_EQ(Corner(g_hFrameWnd).y, 9999);
  EXPECT_EQ(WindowTitle(g_hFrameWnd), "クォルヴェイン");
  ASSERT_NE(g_pStageEditWnd, nullptr);
  HWND hStage = g_pStageEditWnd->m_hWnd;
  EXPECT_EQ(GetWindow(hStage, GW_OWNER), g_hFrameWnd);
  EXPECT_EQ(Corner(hStage).x, 50);
  EXPECT_EQ(Corner(hStage).y, 50);
  EXPECT_EQ(StageViewSize(hStage).cx, 640);
  EXPECT_EQ(StageViewSize(hStage).cy, 480);
  EXPECT_EQ(WindowTitle(hStage), "クォルヴェイン");

  // Moved by the user, then made anew: where it was left.
  SetWindowPos(hStage, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
  ASSERT_NE(g_pStageEditWnd, nullptr);
  EXPECT_FALSE(IsWindow(hStage));
  hStage = g_pStageEditWnd->m_hWnd;
  EXPECT_EQ(Corner(hStage).x, 120);
  EXPECT_EQ(Corner(hStage).y, 90);
  EXPECT_EQ(StageViewSize(hStage).cx, 640);

  // The end keeps the placement in the editor configuration.
  EXPECT_EQ(editor.End(), 0);
  cEditConfig stored;
  ASSERT_TRUE(stored.Load(g_DataPath[kPathEditConfig]));
  const cWindowPos& place = stored.m_vWndPos[kWndStageEdit];
  EXPECT_EQ(place.m_bValid, 1);
  EXPECT_EQ(place.m_nX, 120);
  EXPECT_EQ(place.m_nY, 90);
  EXPECT_EQ(place.m_nWidth, 640);
  EXPECT_EQ(place.m_nHeight, 480);
}

TEST(FrameWnd, MinimisingHidesTheEditorUntilTheApplicationIsActivated) {
  EditorSession editor;
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  HWND hStage = g_pStageEditWnd->m_hWnd;
  SendMessageA(hStage, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  editor.Pump();
  EXPECT_FALSE(IsWindowVisible(hStage));
  EXPECT_TRUE(IsIconic(g_hFrameWnd));
  // Activations the frame sends itself, a deactivation of its own kind and
  // the task bar's Close change nothing.
  SendMessageA(g_hFrameWnd, WM_ACTIVATEAPP, TRUE, 0);
  SendMessageA(g_hFrameWnd, WM_ACTIVATEAPP, FALSE, 0);
  SendMessageA(g_hFrameWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  editor.Pump();
  ASSERT_TRUE(IsWindow(g_hFrameWnd));
  EXPECT_FALSE(IsWindowVisible(hStage));
  EXPECT_TRUE(IsIconic(g_hFrameWnd));
  EXPECT_TRUE(g_pStageEditWnd->m_bMinimized);

  SendMessageA(g_hFrameWnd, WM_ACTIVATEAPP, TRUE, 1);
  editor.Pump();
  EXPECT_TRUE(IsWindowVisible(hStage));
  EXPECT_FALSE(IsIconic(g_hFrameWnd));
  EXPECT_FALSE(g_pStageEditWnd->m_bMinimized);
}

TEST(FrameWnd, RecreatingKeepsTheStageAndResetsTheTools) {
  EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  ASSERT_EQ(g_StageEdit.g_bStageOpen, 1);
  ASSERT_EQ(g_StageEdit.m_strStagePath, kStage);
  EXPECT_EQ(WindowTitle(g_pStageEditWnd->m_hWnd), std::string("クォルヴェイン  ") + kStage);
  HWND hOld = g_pStageEditWnd->m_hWnd;
  g_StageEdit.SetTool(3);
  g_MenuCursor.m_pTop->nColumn = 5;
  g_MenuCursor.m_pTop->nRow = 6;

  SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
  EXPECT_FALSE(IsWindow(hOld));
  ASSERT_NE(g_pStageEditWnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
  EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
  EXPECT_EQ(g_StageEdit.m_strStagePath, kStage);
  EXPECT_EQ(g_StageEdit.m_nPenTool, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nColumn, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
  EXPECT_EQ(WindowTitle(g_pStageEditWnd->m_hWnd), std::string("クォルヴェイン  ") + kStage);

  // Any other code only takes the window away.
  SendMessageA(g_hFrameWnd, WM_USER, 0, 0);
  EXPECT_EQ(g_FrameWnd.m_pStageEditWnd, nullptr);
}

// The game's messages: its start changes nothing, its end gives the editor
// back the history that test play left off.
TEST(FrameWnd, TheGamesEndGivesTheHistoryBack) {
  EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(editor.Start());
  TakeShownBoxes();
  g_bTestPlay = true;
  g_pStageEditWnd->ClearUndo();
  g_pStageEditWnd->PushUndo(1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  const auto send = [](uintptr_t dwCode) {
    int32_t nValue = 1;
    COPYDATASTRUCT cds = {dwCode, sizeof(nValue), &nValue};
    return SendMessageA(g_hFrameWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  };
  EXPECT_EQ(send(TESTPLAY_START), TRUE);
  EXPECT_TRUE(g_bTestPlay);
  EXPECT_EQ(send(7), TRUE);
  EXPECT_TRUE(g_bTestPlay);
  SetActiveWindow(g_hFrameWnd);
  EXPECT_EQ(send(TESTPLAY_END), TRUE);
  EXPECT_FALSE(g_bTestPlay);
  EXPECT_EQ(GetActiveWindow(), g_pStageEditWnd->m_hWnd);
  g_pStageEditWnd->PushUndo(1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
  EXPECT_TRUE(SendMessageA(GetDlgItem(g_pStageEditWnd->m_hWnd, 124), TB_ISBUTTONENABLED, 40052, 0) != 0);
  // An end with no test play running (a second one, a game started by
  // hand) leaves the history alone.
  EXPECT_EQ(send(TESTPLAY_END), TRUE);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
  EXPECT_EQ(editor.End(), 0);
}

TEST(FrameWnd, ALastStageCutShortOpensAnEmptyStage) {
  EditorSession editor;
  WriteLastStage(kStage);
  // Its end marker gone, and no copy in "data\\work\\" to restore it from.
  std::string bytes = ReadFileBytes(kStage);
  WriteFileBytes(kStage, bytes.substr(0, bytes.size() - 4));
  ASSERT_TRUE(editor.Start());
  EXPECT_FALSE(TakeShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nWidth, 32);
  EXPECT_EQ(g_Stage.m_nHeight, 32);
  EXPECT_EQ(g_StageEdit.g_bStageOpen, 0);
  EXPECT_EQ(g_StageEdit.m_strStagePath, "");
  EXPECT_EQ(WindowTitle(g_pStageEditWnd->m_hWnd), "クォルヴェイン");
}

}  // namespace
