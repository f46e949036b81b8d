// The data move dialog on a fresh sample project, driven by messages: the
// palette read back after OK, the re-inheritance of a placed character,
// the selection, the clipboard and the modified flags, the refused copy,
// Cancel and the close box, and the position's enabling.
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "editor/data_editors/data_move_dlg_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

const int kEntries = 20;

// Entry i of a character array carries HP i.
void Tag(std::vector<cEdChara>& v, int nCount) {
  v.assign(static_cast<size_t>(nCount), cEdChara());
  for (int i = 0; i < nCount; ++i) {
    v[static_cast<size_t>(i)].m_nHP = i;
    v[static_cast<size_t>(i)].m_wGraphicNo = i != 0 ? 1 : 0;
  }
}

std::vector<int> Tags(const std::vector<cEdChara>& v) {
  std::vector<int> vTag;
  for (const cEdChara& e : v) vTag.push_back(e.m_nHP);
  return vTag;
}

// The tags of an array no operation touched.
std::vector<int> Untouched() {
  std::vector<cEdChara> v;
  Tag(v, kEntries);
  return Tags(v);
}

class DataMoveDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    Tag(g_Stage.m_vChara, kEntries);
    Tag(g_CommonPlt.m_vChara, kEntries);
    // A character on the map that inherits everything from stage entry 4.
    cEdChara& placed = g_Stage.CharaAt(0, 0);
    placed.m_wGraphicNo = 1;
    placed.m_byParentKind = kParentStage;
    placed.m_wParentIndex = 4;
    placed.m_bbInherit.assign(cEdChara::kInheritGroups, 1);
    g_Stage.InheritStageChara();
    ASSERT_EQ(g_Stage.CharaAt(0, 0).m_nHP, 4);
    g_StageEdit.g_bStageModified = 0;
    g_StageEdit.g_bCommonPltModified = 0;
    g_StageEdit.m_nSelIndex = 1;
    g_StageEdit.m_spClipChara = std::make_shared<cEdChara>();
    g_StageEdit.m_bClipValid = 1;
    TakeShownBoxes();
  }
  void TearDown() override {
    EXPECT_EQ(harness_.Pending(), 0);
    EXPECT_TRUE(TakeShownBoxes().empty());
    g_StageEdit.ClearPltClipboard();
  }

  // The dialog on the character array of the stage (or common) palette,
  // run as a palette window runs it.
  INT_PTR Run(int bStagePlt, DlgScript script) {
    harness_.On(IDD_DATA_MOVE, std::move(script));
    cPltArrays* pPlt = bStagePlt ? static_cast<cPltArrays*>(&g_Stage) : &g_CommonPlt;
    cDataMoveDlg dlg(IDD_DATA_MOVE, nullptr, kWndDialog, &g_WndList, pPlt, bStagePlt, 1, 120, 140);
    return dlg.DoModal(kRunDisableList);
  }

  static DlgScript Choose(int nFrom, int nTo, int nPosition, int nOperation) {
    return DlgScript()
        .SetText(1038, std::to_string(nFrom))
        .SetText(1004, std::to_string(nTo))
        .SetText(1005, std::to_string(nPosition))
        .SelectCombo(1040, nOperation);
  }

  bool ClipboardEmpty() const { return g_StageEdit.m_bClipValid == 0 && !g_StageEdit.m_spClipChara; }

  EditorProject project_{QV_SAMPLE_PROJECT};
  DlgHarness harness_;
};

// "移動" of 3..5 to 1 on the stage palette: the placed character now takes
// what entry 4 holds after the move (the old entry 2).
TEST_F(DataMoveDlgTest, MoveOnTheStagePalette) {
  EXPECT_EQ(Run(1, Choose(3, 5, 1, 0).Ok()), 1);
  const std::vector<int> vWant = {0, 3, 4, 5, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  EXPECT_EQ(Tags(g_Stage.m_vChara), vWant);
  EXPECT_EQ(Tags(g_CommonPlt.m_vChara), Untouched());
  EXPECT_EQ(g_Stage.CharaAt(0, 0).m_wParentIndex, 4);
  EXPECT_EQ(g_Stage.CharaAt(0, 0).m_nHP, 1);
  EXPECT_TRUE(ClipboardEmpty());
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 0);
}

// "削除" of 15..19 with entry 19 selected: the selection becomes the new
// last entry; the common palette is the one marked modified.
TEST_F(DataMoveDlgTest, DeleteBringsTheSelectionBack) {
  g_StageEdit.m_nSelIndex = 19;
  EXPECT_EQ(Run(0, Choose(15, 19, 1, 2).Ok()), 1);
  EXPECT_EQ(g_CommonPlt.m_vChara.size(), 15u);
  EXPECT_EQ(g_CommonPlt.m_vChara.back().m_nHP, 14);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 14);
  EXPECT_EQ(g_Stage.m_vChara.size(), static_cast<size_t>(kEntries));
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_TRUE(ClipboardEmpty());
}

// to < from moves nothing, yet OK still empties the clipboard and marks
// the palette modified.
TEST_F(DataMoveDlgTest, AnEmptyRunStillMarksThePalette) {
  EXPECT_EQ(Run(1, Choose(6, 4, 1, 0).Ok()), 1);
  EXPECT_EQ(Tags(g_Stage.m_vChara), Untouched());
  EXPECT_TRUE(ClipboardEmpty());
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
}

// Cancel and the close box leave everything as it was.
TEST_F(DataMoveDlgTest, CancelAndCloseChangeNothing) {
  for (DlgScript script : {Choose(3, 5, 1, 2).Cancel(), Choose(3, 5, 1, 2).CloseBox()}) {
    EXPECT_EQ(Run(1, script), 0);
    EXPECT_EQ(g_Stage.m_vChara.size(), static_cast<size_t>(kEntries));
    EXPECT_EQ(g_Stage.CharaAt(0, 0).m_nHP, 4);
    EXPECT_FALSE(ClipboardEmpty());
    EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  }
}

// The defaults, the ranges the count sets and the operations; the position
// is offered for a move and a copy only.
TEST_F(DataMoveDlgTest, TheControls) {
  const auto enabled = [](int nOperation, bool bWant) {
    return [=](const DlgView& v) {
      SendMessageA(v.Item(1040), CB_SETCURSEL, static_cast<WPARAM>(nOperation), 0);
      SendMessageA(v.Dlg(), WM_COMMAND, MAKEWPARAM(1040, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(v.Item(1040)));
      EXPECT_EQ(v.Enabled(1005), bWant) << nOperation;
      EXPECT_EQ(v.Enabled(1013), bWant) << nOperation;
      EXPECT_TRUE(v.Enabled(1038));
      EXPECT_TRUE(v.Enabled(1004));
    };
  };
  EXPECT_EQ(
      Run(1, DlgScript()
                 .Then([](const DlgView& v) {
                   EXPECT_EQ(v.Title(), "データの移動");
                   EXPECT_EQ(v.Text(1038), "1");
                   EXPECT_EQ(v.Text(1004), "1");
                   EXPECT_EQ(v.Text(1005), "1");
                   EXPECT_EQ(v.ComboItems(1040), (std::vector<std::string>{"移動", "コピー＆挿入", "削除"}));
                   EXPECT_EQ(v.ComboSel(1040), 0);
                   EXPECT_FALSE(v.Visible(IDC_FOCUS_HOLDER));
                   int nMin = 0, nMax = 0;
                   SendMessageA(v.Item(1012), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin),
                                reinterpret_cast<LPARAM>(&nMax));
                   EXPECT_EQ(nMin, 1);
                   EXPECT_EQ(nMax, kEntries - 1);
                   SendMessageA(v.Item(1013), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin),
                                reinterpret_cast<LPARAM>(&nMax));
                   EXPECT_EQ(nMax, kEntries);
                   const RECT rc = v.DlgRect();
                   EXPECT_EQ(rc.left, 120);
                   EXPECT_EQ(rc.top, 140);
                 })
                 .Then(enabled(2, false))
                 .Then(enabled(1, true))
                 .Then(enabled(0, true))
                 .Cancel()),
      0);
}

// A copy that would take the palette past 10000 entries beeps and keeps
// the dialog open with nothing changed; a smaller one then goes through.
TEST_F(DataMoveDlgTest, ACopyPastTheLimitIsRefused) {
  Tag(g_Stage.m_vChara, 9990);
  EXPECT_EQ(Run(1, Choose(1, 20, 5, 1)
                       .Ok()
                       .Then([](const DlgView& v) {
                         EXPECT_TRUE(IsWindowVisible(v.Dlg()));
                         EXPECT_EQ(g_Stage.m_vChara.size(), 9990u);
                         EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
                       })
                       .SetText(1004, "10")
                       .Ok()),
            1);
  ASSERT_EQ(g_Stage.m_vChara.size(), 10000u);
  EXPECT_EQ(g_Stage.m_vChara[5].m_nHP, 1);
  EXPECT_EQ(g_Stage.m_vChara[14].m_nHP, 10);
  EXPECT_EQ(g_Stage.m_vChara[15].m_nHP, 5);
}

}  // namespace

}  // namespace qvtest
