// The stage editor window's new-stage, close and stage options commands on
// an editor started in the test process: the dialogs open from the menu
// command and the accelerator, and what follows their runs is read back
// from the edit state and the editor configuration's file.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/new_stage.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/stage_loader_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/threads_win.h"

namespace {

using namespace qvtest;

// A command to a stage editor that must be open.
void StageCommand(WORD wId) {
  ASSERT_NE(g_pStageEditWnd, nullptr);
  SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, wId, 0);
}

class StageDialogCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(editor_.StartOn(kStage));
    ASSERT_EQ(g_StageEdit.g_bStageOpen, 1);
  }
  void TearDown() override { editor_.EndUnsaved(); }
  EditorSession editor_;
  DlgHarness harness_;
};

// Ctrl+N and the menu command: the new stage is open without a file, not
// modified, its history sized and working, and the inputs are in the file.
TEST_F(StageDialogCommands, NewStageFromTheCommandAndTheAccelerator) {
  for (WORD wId : {WORD(40003), WORD(40079)}) {
    SCOPED_TRACE(wId);
    g_StageEdit.g_bStageModified = 1;
    SetBoxAnswer(IDYES);
    harness_.On(IDD_NEW_STAGE, DlgScript()
                                   .SetText(1247, "")
                                   .SelectCombo(1310, kPltSourceFile)
                                   .SetText(1311, "data\\kavr\\x.kavr")
                                   .SelectCombo(1310, kPltSourceEmpty)
                                   .Ok());
    StageCommand(wId);
    editor_.Pump();
    SetBoxAnswer(IDOK);
    EXPECT_EQ(harness_.Pending(), 0);
    EXPECT_EQ(TakeShownBoxes().size(), 1u);  // the question
    EXPECT_EQ(g_Stage.m_nWidth, 20);
    EXPECT_EQ(g_Stage.m_nHeight, 15);
    EXPECT_EQ(g_StageEdit.g_bStageOpen, 1);
    EXPECT_TRUE(g_StageEdit.m_strStagePath.empty());
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
    EXPECT_EQ(g_StageEdit.HistoryLimit(), g_Stage.m_nUndoSteps);
    EXPECT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);

    cEditConfig saved;
    ASSERT_TRUE(saved.Load(g_DataPath[kPathEditConfig]));
    EXPECT_EQ(saved.m_strNewStage, "");
    EXPECT_EQ(saved.m_nPltSource, kPltSourceEmpty);
    EXPECT_EQ(saved.m_strPltFile, "data\\kavr\\x.kavr");
  }
}

// A close or a new stage over a large stage: right after the command a
// thread of its own holds the old stage to free it, the window made anew
// answers with the fresh stage, the release ends when it is waited for, and
// the end after it is clean.
TEST(StageRelease, ACloseOrANewStageLetsALargeStageGoApart) {
  struct Case {
    WORD wId;
    int bOpen;  // after the command
  };
  const Case cases[] = {{40130, 0}, {40079, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wId);
    EditorSession editor;
    ASSERT_TRUE(editor.StartOn(kStage));
    ASSERT_TRUE(g_Stage.SetSize(129, 129, 0, 0));
    for (int y = 0; y < 129; ++y) {
      for (int x = 0; x < 129; ++x) g_Stage.CharaAt(x, y).m_strName = "c";
    }
    g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
    SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
    g_StageEdit.g_bStageModified = 0;
    DlgHarness harness;
    if (c.wId == 40079) {
      harness.On(IDD_NEW_STAGE, DlgScript().SetText(1247, "").SelectCombo(1310, kPltSourceEmpty).Ok());
      SetBoxAnswer(IDYES);
    }
    const std::set<DWORD> before = ProcessThreads();
    StageCommand(c.wId);
    std::vector<HANDLE> vNew;
    for (DWORD id : NewThreads(before)) vNew.push_back(OpenThread(SYNCHRONIZE, FALSE, id));
    EXPECT_FALSE(vNew.empty());
    editor.Pump();
    SetBoxAnswer(IDOK);
    EXPECT_EQ(harness.Pending(), 0);
    TakeShownBoxes();

    ASSERT_NE(g_pStageEditWnd, nullptr);
    DWORD_PTR nAnswer = 0;
    EXPECT_NE(SendMessageTimeoutA(g_pStageEditWnd->m_hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &nAnswer), 0);
    EXPECT_EQ(g_StageEdit.g_bStageOpen, c.bOpen);
    EXPECT_EQ(g_Stage.m_nWidth, 20);
    EXPECT_EQ(g_Stage.m_nHeight, 15);
    EXPECT_TRUE(g_Stage.m_vMapChara.Records().empty());
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

    FinishStageRelease();
    int nEnded = 0;
    for (HANDLE h : vNew) {
      if (h != nullptr && WaitForSingleObject(h, 0) == WAIT_OBJECT_0) ++nEnded;
      if (h != nullptr) CloseHandle(h);
    }
    EXPECT_GE(nEnded, 1);
    EXPECT_EQ(editor.End(), 0);
    TakeShownBoxes();
  }
}

TEST_F(StageDialogCommands, StageOptionsFromTheMenu) {
  harness_.On(IDD_STAGE_OPTION, DlgScript().SelectCombo(1288, 1).Ok());
  StageCommand(40085);
  editor_.Pump();
  EXPECT_EQ(harness_.Pending(), 0);
  EXPECT_EQ(g_Stage.m_nWheelDir, 1);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  g_Stage.m_nWheelDir = 0;
}

}  // namespace
