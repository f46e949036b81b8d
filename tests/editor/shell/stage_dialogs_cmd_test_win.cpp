// The stage editor window's new-stage and stage options commands on an
// editor started in the test process: the dialogs open from the menu
// command and the accelerator, and what follows their runs is read back
// from the edit state and the editor configuration's file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "editor/shell/new_stage.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/platform_host.h"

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
