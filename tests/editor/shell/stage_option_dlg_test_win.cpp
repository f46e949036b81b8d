// The stage options dialog on a fresh sample project, driven by messages:
// the wheel direction alone, a lower and a higher undo count, a higher one
// that the free memory cannot hold, the count 0 and Cancel.
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/ed_stage.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_option_dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

uint64_t g_nFree = 0;
uint64_t FreeFigure() {
  return g_nFree;
}

class StageOptionDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    g_nFree = uint64_t(1) << 40;
    SetFreeMemorySource(FreeFigure);
    g_StageEdit.g_bStageOpen = 1;
    g_StageEdit.g_bStageModified = 0;
    g_Stage.m_nWheelDir = 0;
    TakeShownBoxes();
  }
  void TearDown() override {
    EXPECT_EQ(harness_.Pending(), 0);
    g_StageEdit.ClearHistory();
    g_StageEdit.g_bStageOpen = 0;
    g_Stage.m_nWheelDir = 0;
    SetFreeMemorySource(nullptr);
  }

  // The history sized for nLimit with nSteps steps pushed.
  void History(int nLimit, int nSteps) {
    g_Stage.m_nUndoSteps = nLimit;
    g_StageEdit.ResizeHistory(nLimit, g_Stage.m_nPitch, g_Stage.m_nHeight);
    for (int i = 0; i < nSteps; ++i) ASSERT_EQ(g_StageEdit.PushUndo(kLayerAll), 1);
    ASSERT_EQ(g_StageEdit.m_nUndoCount, nSteps);
  }

  INT_PTR Run(DlgScript script) {
    harness_.On(IDD_STAGE_OPTION, std::move(script));
    cStageOptionDlg dlg(nullptr, &g_WndList);
    return dlg.DoModal(kRunDisableList);
  }
  INT_PTR Set(int nUndo, int nWheel) {
    return Run(DlgScript().SetText(1036, std::to_string(nUndo)).SelectCombo(1288, nWheel).Ok());
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  DlgHarness harness_;
};

TEST_F(StageOptionDlgTest, TheWheelAloneLeavesTheHistory) {
  History(3, 2);
  EXPECT_EQ(Run(DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Text(1036), "3");
                      EXPECT_EQ(v.ComboItems(1288), (std::vector<std::string>{"水平方向", "垂直方向"}));
                    })
                    .SelectCombo(1288, 1)
                    .Ok()),
            1);
  EXPECT_EQ(g_Stage.m_nWheelDir, 1);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 3);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 2);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(StageOptionDlgTest, ALowerCountEmptiesTheHistory) {
  History(5, 4);
  EXPECT_EQ(Set(2, 0), 1);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 2);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  EXPECT_EQ(g_StageEdit.HistoryLimit(), 2);
}

// 1 → 9 on a 512 × 512 stage: two snapshots per added step do not fit, so
// the count and the history stay while the wheel is stored; with the
// memory there the history grows.
TEST_F(StageOptionDlgTest, AHigherCountNeedsTheMemory) {
  g_Stage.SetSize(512, 512, 0, 0);
  const uint64_t s = cStageEdit::EstimateSnapshotSize(g_Stage.m_nPitch, g_Stage.m_nHeight);
  g_nFree = 10 * s;
  History(1, 1);
  EXPECT_EQ(Set(9, 1), 1);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "メモリ不足により、「元に戻せる回数」が変更できませんでした！");
  EXPECT_EQ(g_Stage.m_nUndoSteps, 1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
  EXPECT_EQ(g_Stage.m_nWheelDir, 1);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);

  g_nFree = 20 * s;
  EXPECT_EQ(Set(9, 1), 1);
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nUndoSteps, 9);
  EXPECT_EQ(g_StageEdit.HistoryLimit(), 9);
}

// 1 → 9 where two snapshots per added step fit but the history of nine
// steps does not: the author reads the count the history keeps, in the
// dialog, and again on the stage editor's status line.
TEST_F(StageOptionDlgTest, FewerStepsThanAskedAreTold) {
  g_Stage.SetSize(512, 512, 0, 0);
  const uint64_t s = cStageEdit::EstimateSnapshotSize(g_Stage.m_nPitch, g_Stage.m_nHeight);
  g_nFree = 17 * s;
  History(1, 0);
  EXPECT_EQ(Set(9, 0), 1);
  const std::string strNotice = "元に戻せる回数を 8回 に強制変更！（空きメモリ不足、指定は9回）";
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, strNotice);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 8);
  EXPECT_EQ(g_StageEdit.UndoNotice(), strNotice);
  // Asked again for what fits: no word, and the notice goes.
  g_nFree = 20 * s;
  EXPECT_EQ(Set(5, 0), 1);
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(g_StageEdit.UndoNotice(), "");
}

TEST_F(StageOptionDlgTest, CountZeroRemovesTheHistory) {
  History(3, 2);
  EXPECT_EQ(Set(0, 0), 1);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 0);
  EXPECT_EQ(g_StageEdit.HistoryLimit(), 0);
  g_StageEdit.PushUndo(kLayerAll);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
}

TEST_F(StageOptionDlgTest, CancelAndTheCloseBoxStoreNothing) {
  History(3, 2);
  EXPECT_EQ(Run(DlgScript().SetText(1036, "1").SelectCombo(1288, 1).Cancel()), 0);
  EXPECT_EQ(Run(DlgScript().SetText(1036, "1").SelectCombo(1288, 1).CloseBox()), 0);
  EXPECT_EQ(g_Stage.m_nUndoSteps, 3);
  EXPECT_EQ(g_Stage.m_nWheelDir, 0);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 2);
}

}  // namespace

}  // namespace qvtest
