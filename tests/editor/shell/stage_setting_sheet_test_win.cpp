// The stage settings sheet opened from the stage editor's command on an
// editor started in the test process, driven by messages: the size applied
// within its least values and the free memory, the memory and hidden-width
// figures, the enabling of the page, and the history around the sheet.
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "data_model/ed_stage.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_setting_sheet_win.h"
#include "editor/shell/stage_size_figures.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/saved_bytes_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

const char kStage[] = "data\\lumd\\c01-1.lumd_896";

uint64_t g_nFree = 0;
uint64_t FreeFigure() {
  return g_nFree;
}

std::string Text(HWND hDlg, int nId) {
  char sz[256] = {};
  GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
  return sz;
}

bool Enabled(HWND hDlg, int nId) {
  return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE;
}

class StageSettingSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLastStage(kStage);
    ASSERT_TRUE(editor_.Start());
    editor_.Pump();
    TakeShownBoxes();
    g_nFree = uint64_t(1) << 40;
    SetFreeMemorySource(FreeFigure);
    ASSERT_NE(g_pStageEditWnd, nullptr);
    ASSERT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40013, 0);
    editor_.Pump();
    sheet_ = static_cast<cStageSettingSheet*>(g_pStageEditWnd->m_pStageSettingSheet);
    ASSERT_NE(sheet_, nullptr);
    page_ = sheet_->m_pBasic->m_hWnd;
    ASSERT_NE(page_, nullptr);
  }
  void TearDown() override {
    SetBoxAnswer(IDNO);
    editor_.End();
    SetBoxAnswer(IDOK);
    TakeShownBoxes();
    SetFreeMemorySource(nullptr);
  }
  void SetText(int nId, const std::string& str) { SetDlgItemTextA(page_, nId, str.c_str()); }
  void Click(int nId) { SendMessageA(GetDlgItem(page_, nId), BM_CLICK, 0, 0); }
  void Apply() {
    SendMessageA(sheet_->m_hSheetWnd, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    editor_.Pump();
  }
  void Close() {
    SendMessageA(sheet_->m_hSheetWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    PostMessageA(g_pStageEditWnd->m_hWnd, WM_NULL, 0, 0);
    editor_.Pump(200);
  }

  EditorSession editor_;
  cStageSettingSheet* sheet_ = nullptr;
  HWND page_ = nullptr;
};

TEST_F(StageSettingSheetTest, OpenedTheHistoryIsEmptyClosedItIsRebuilt) {
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  EXPECT_FALSE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
  Close();
  EXPECT_EQ(g_pStageEditWnd->m_pStageSettingSheet, nullptr);
  EXPECT_TRUE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
  EXPECT_EQ(g_StageEdit.HistoryLimit(), g_Stage.m_nUndoSteps);
  EXPECT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
}

TEST_F(StageSettingSheetTest, ASmallSizeIsAppliedAsTheLeast) {
  SetText(1002, "小さい");
  SetText(11210, "5");
  SetText(11211, "3");
  Apply();
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nWidth, 20);
  EXPECT_EQ(g_Stage.m_nHeight, 15);
  EXPECT_EQ(g_Stage.m_strName, "小さい");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
}

// The grids keep their very records.
TEST_F(StageSettingSheetTest, AnUnchangedSizeLeavesTheLayers) {
  const cEdBlock* pFirst = &g_Stage.m_vMapBlock.Records().front();
  const size_t nBlocks = g_Stage.m_vMapBlock.Records().size();
  const size_t nCharas = g_Stage.m_vMapChara.Records().size();
  Apply();
  EXPECT_EQ(&g_Stage.m_vMapBlock.Records().front(), pFirst);
  EXPECT_EQ(g_Stage.m_vMapBlock.Records().size(), nBlocks);
  EXPECT_EQ(g_Stage.m_vMapChara.Records().size(), nCharas);
}

// Growing without the memory: one box per apply pass, the size kept, the
// other fields applied.
TEST_F(StageSettingSheetTest, GrowingNeedsTheMemory) {
  const int nWidth = g_Stage.m_nWidth, nHeight = g_Stage.m_nHeight;
  g_nFree = 1024;
  SetText(11210, "300");
  SetText(1002, "大きい");
  Apply();
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>(2, "エラー: メモリ不足により、サイズの変更に失敗しました！")));
  EXPECT_EQ(g_Stage.m_nWidth, nWidth);
  EXPECT_EQ(g_Stage.m_nHeight, nHeight);
  EXPECT_EQ(g_Stage.m_strName, "大きい");
  // Shrinking never asks.
  SetText(11210, "25");
  Apply();
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nWidth, 25);
}

TEST_F(StageSettingSheetTest, FiguresFollowTheEdits) {
  SetText(11210, "30");
  Click(1265);
  SetText(11214, "15");
  EXPECT_EQ(Text(page_, 1429), "隠れる幅 10(bl)");
  Click(1266);
  SetText(11216, "25");
  EXPECT_EQ(Text(page_, 1430), "隠れる幅 4(bl)");
  // 5 GiB free: the sum shown whole.
  g_nFree = uint64_t(5) << 30;
  SetText(11211, "20");
  const cStageMemoryFigures f = StageMemoryFigures(30, 20);
  EXPECT_EQ(Text(page_, 1427), MemoryFiguresText(f));
  EXPECT_GT(f.nAvailable / 1024, uint64_t(5) << 20);
  EXPECT_EQ(Text(page_, 1428), "");
  // A limit of 3 where one step fits.
  g_Stage.m_nUndoSteps = 3;
  const uint64_t s = cStageEdit::EstimateSnapshotSize(30, 20);
  g_nFree = 3 * s - cStageEdit::EstimateSnapshotSize(g_Stage.m_nWidth, g_Stage.m_nHeight);
  SetText(11211, "20");
  EXPECT_EQ(Text(page_, 1428), "※元に戻せる回数 3 → 1");
}

TEST_F(StageSettingSheetTest, Enabling) {
  for (int nId : {11214, 11216, 11218, 11220})
    EXPECT_EQ(Enabled(page_, nId), IsDlgButtonChecked(page_, nId == 11214   ? 1265
                                                             : nId == 11216 ? 1266
                                                             : nId == 11218 ? 1267
                                                                            : 1268) == BST_CHECKED);
  const bool bOn = IsDlgButtonChecked(page_, 1267) == BST_CHECKED;
  Click(1267);
  EXPECT_EQ(Enabled(page_, 11218), !bOn);
  EXPECT_EQ(Enabled(page_, 1431), !bOn);
  if (IsDlgButtonChecked(page_, 1285) == BST_CHECKED) Click(1285);
  for (int nId = 1316; nId <= 1320; ++nId) EXPECT_TRUE(Enabled(page_, nId));
  Click(1285);
  for (int nId = 1316; nId <= 1320; ++nId) EXPECT_FALSE(Enabled(page_, nId));
  const bool bTime = IsDlgButtonChecked(page_, 1269) == BST_CHECKED;
  Click(1269);
  EXPECT_EQ(Enabled(page_, 1258), !bTime);
  EXPECT_EQ(Enabled(page_, 1262), !bTime);
}

}  // namespace
