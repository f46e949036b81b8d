// The world map event dialog run by the world map editor on an event,
// driven by real messages; what it stores is read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// Runs the event dialog on an event the fixture owns and checks what its controls show, what OK
// stores and what Cancel leaves alone. A test opens the editor, queues a script per dialog id in a
// DlgHarness, calls Run and finishes with End. The script has to be queued before Run, which
// returns only once the dialog has closed. Control states are therefore copied into locals inside
// the script, and the expectations follow after Run. Undo steps, the modified flag and the
// variable table are globals, read back directly.
const int kDlg = 161;
const int kType = 1033, kWorldNo = 1245, kEntries = 1254, kCondVar = 1249, kCondRename = 1250;
const int kVarVar = 1258, kVariation = 1038, kPreview = 1070;

class WorldEventDlg : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so the opener does not stay registered for the next test.
  void TearDown() override { SetStageEditOpener(kOpenWorldMap, nullptr); }

  // The editor started and its world map editor open; the event has one
  // world entry numbered 5.
  bool Open() {
    // The opener has to be in place before command 40064 is sent below, as that command opens the
    // world map editor through it.
    InstallWorldMapEditor();
    if (!editor_.Start()) return false;
    TakeShownBoxes();
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40064, 0);
    editor_.Pump();
    event_.Init();
    event_.m_strName = "E";
    event_.m_vEntry[0].m_nType = kWorldEntryWorld;
    event_.m_vEntry[0].m_nWorldNo = 5;
    // The tests pick variables up to number 5, so the table needs at least six entries. It is only
    // ever grown: a longer one keeps its size.
    if (g_vGValInfo.size() < 8) g_vGValInfo.resize(8);
    return cWorldMapEditWnd::s_pThis != nullptr;
  }

  // Runs the dialog on event_ as an existing event, not a new one. The result is 1 after the
  // script's Ok and 0 after its Cancel.
  int Run() { return cWorldMapEditWnd::s_pThis->RunEventDlg(event_, 0); }

  // The answer is set before WM_CLOSE because SendMessage returns only after the close was
  // handled, save prompt included. No lets the window close without writing the map.
  void End() {
    SetBoxAnswer(IDNO);
    SendMessageA(cWorldMapEditWnd::s_pThis->m_hWnd, WM_CLOSE, 0, 0);
    editor_.Pump();
    EXPECT_EQ(editor_.End(), 0);
  }

  EditorSession editor_;
  cEdWorldEvent event_;
};

// The preview against the event sheet's cell of row 0 and a column.
bool PreviewShowsColumn(const DlgView& v, int nColumn) {
  const HDC hSheet = g_EditBmp[kEditSheetWorldEvent].m_hDC;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Cells are 32 pixels wide, so column 1 is read from sheet pixels 32 to 63.
      const COLORREF c = GetPixel(hSheet, nColumn * 32 + x, y);
      // A COLORREF keeps red in its low byte, while the canvas pixel is compared with red on top.
      // RGB(127, 0, 255) is read as 0xFF007F and becomes 0x7F00FF.
      const uint32_t rgb = (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
      if (v.CanvasPixel(kPreview, x, y) != rgb) return false;
    }
  }
  return true;
}

// The entry starts as world 5. Choosing the road type drops the number for good, so going back to
// the world type does not bring the 5 back.
TEST_F(WorldEventDlg, ARoadHasNoNumberAndThePreviewFollows) {
  ASSERT_TRUE(Open());
  bool bColumn0 = false, bColumn1 = false, bGreyed = false;
  std::string strAfterBack;
  DlgHarness harness;
  harness.On(kDlg, DlgScript()
                       .Then([&](const DlgView& v) { bColumn0 = PreviewShowsColumn(v, 0); })
                       .SelectCombo(kType, kWorldEntryRoad)
                       .Then([&](const DlgView& v) {
                         bGreyed = !v.Enabled(kWorldNo) && !v.Enabled(1255) && !v.Enabled(kVariation);
                         bColumn1 = PreviewShowsColumn(v, 1);
                       })
                       .SelectCombo(kType, kWorldEntryWorld)
                       .Then([&](const DlgView& v) { strAfterBack = v.Text(kWorldNo); })
                       .Ok());
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(harness.Pending(), 0);
  EXPECT_TRUE(bColumn0);
  EXPECT_TRUE(bGreyed);
  EXPECT_TRUE(bColumn1);
  EXPECT_EQ(strAfterBack, "0");
  EXPECT_EQ(event_.m_vEntry[0].m_nWorldNo, 0u);
  // OK leaves exactly one undo step and marks the map modified; the cancelled run in the copy and
  // paste test leaves no step.
  EXPECT_EQ(g_ChipUndo.m_lsUndoCells.size(), 1u);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  End();
}

TEST_F(WorldEventDlg, EnableRules) {
  ASSERT_TRUE(Open());
  struct Case {
    int nType, bVariation, nCondVar;
    bool bWorldNo, bVarVar, bCondValue;
  };
  // The number needs type 0, and the variable to change needs type 0 with the variation set. The
  // condition value depends on the condition variable alone: in {1, 1, 3} it is enabled although
  // the other two are grey.
  const Case cases[] = {{0, 0, 0, true, false, false},
                        {0, 1, 0, true, true, false},
                        {0, 1, 3, true, true, true},
                        {1, 1, 3, false, false, true},
                        {2, 0, 0, false, false, false}};
  for (const Case& c : cases) {
    // Each case is written into the event before the dialog opens, so this checks the state the
    // dialog starts in, not its reaction to clicks.
    event_.m_vEntry[0].m_nType = static_cast<uint32_t>(c.nType);
    event_.m_vEntry[0].m_bVariation = static_cast<uint32_t>(c.bVariation);
    event_.m_vEntry[0].m_nCondVar = static_cast<uint32_t>(c.nCondVar);
    bool bWorldNo = false, bVarVar = false, bVarButton = false, bCondValue = false, bCompare = false;
    DlgHarness harness;
    harness.On(kDlg, DlgScript()
                         .Then([&](const DlgView& v) {
                           bWorldNo = v.Enabled(kWorldNo);
                           bVarVar = v.Enabled(kVarVar);
                           bVarButton = v.Enabled(1259);
                           bCondValue = v.Enabled(1251);
                           bCompare = v.Enabled(1253);
                         })
                         .Cancel());
    EXPECT_EQ(Run(), 0);
    // The streamed digits name the failing case: type 0, variation 1 and condition variable 3
    // print 013.
    EXPECT_EQ(bWorldNo, c.bWorldNo) << c.nType << c.bVariation << c.nCondVar;
    EXPECT_EQ(bVarVar, c.bVarVar) << c.nType << c.bVariation << c.nCondVar;
    // The button goes with the variable field and the comparison with the condition value, so
    // three expected columns cover five controls.
    EXPECT_EQ(bVarButton, c.bVarVar) << c.nType << c.bVariation << c.nCondVar;
    EXPECT_EQ(bCondValue, c.bCondValue) << c.nType << c.bVariation << c.nCondVar;
    EXPECT_EQ(bCompare, c.bCondValue) << c.nType << c.bVariation << c.nCondVar;
  }
  End();
}

TEST_F(WorldEventDlg, CopyAndPasteDuplicateAnEntryAndCancelKeepsTheEvent) {
  ASSERT_TRUE(Open());
  const cEdWorldEvent before = event_;
  std::vector<std::string> vRows;
  std::string strNo;
  DlgHarness harness;
  harness.On(kDlg, DlgScript()
                       .Then([](const DlgView& v) { SetFocus(v.Item(kEntries)); })
                       .Command(40001)
                       .Command(40007)
                       .Then([&](const DlgView& v) {
                         vRows = v.ListRows(kEntries);
                         strNo = v.Text(kWorldNo);
                       })
                       .Cancel());
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(vRows, (std::vector<std::string>{"ワールド番号 5", "ワールド番号 5"}));
  EXPECT_EQ(strNo, "5");
  // The dialog showed two entries, yet the event still has its old count: the paste reached the
  // event's own list only if OK had stored it.
  ASSERT_EQ(event_.m_vEntry.size(), before.m_vEntry.size());
  EXPECT_EQ(event_.m_strName, before.m_strName);
  EXPECT_TRUE(g_ChipUndo.m_lsUndoCells.empty());
  End();
}

TEST_F(WorldEventDlg, VariablesAreRenamedAndChosenByLine) {
  ASSERT_TRUE(Open());
  std::vector<std::string> vCond, vChange;
  DlgHarness harness;
  // "_" on "変数条件なし" opens nothing.
  harness.On(kDlg, DlgScript()
                       .SelectCombo(kCondVar, 0)
                       .Click(kCondRename)
                       .SelectCombo(kCondVar, 5)
                       .Click(kCondRename)
                       .Then([&](const DlgView& v) {
                         vCond = v.ComboItems(kCondVar);
                         vChange = v.ComboItems(kVarVar);
                       })
                       .Cancel());
  // The rename box opens while the event dialog's script is still running, so its script is queued
  // beforehand under its own id.
  harness.On(102, DlgScript().SetText(1003, "ABC").Ok());
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(harness.Pending(), 0);
  EXPECT_EQ(harness.Count(102, false), 1);
  ASSERT_GT(vCond.size(), 5u);
  ASSERT_GT(vChange.size(), 4u);
  EXPECT_EQ(vCond[0], "変数条件なし");
  EXPECT_EQ(vCond[5], "005 ABC");
  EXPECT_EQ(vChange[4], "005 ABC");
  std::vector<cValInfo> vSaved;
  // The new name is in the file although the event dialog was cancelled: a rename is saved at
  // once.
  ASSERT_TRUE(LoadGValInfo(vSaved, g_DataPath[kPathGValInfo]));
  ASSERT_GT(vSaved.size(), 5u);
  EXPECT_EQ(vSaved[5].m_strName, "ABC");

  DlgHarness harness2;
  harness2.On(kDlg, DlgScript().Click(kVariation).SelectCombo(kVarVar, 3).Ok());
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(event_.m_vEntry[0].m_bVariation, 1u);
  EXPECT_EQ(event_.m_vEntry[0].m_nVarVar, 4u);
  End();
}

}  // namespace
