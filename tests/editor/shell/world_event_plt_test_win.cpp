// The world map event palette beside the world map editor, opened from the
// stage editor window as the user opens it and driven by real messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_event_plt_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/windows/menu_cursor.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// Drives the event palette by messages to its list and buttons, and reads the results from the
// template list, the pen's state in g_ChipUndo and the flags in EditConfig. Selecting a row makes
// that template the event the pen places. Copying from the palette or from the map fills one
// clipboard, from which the other can paste. Open sets up the globals the tests depend on before
// the window exists, and End closes the editor.
const WORD kIdList = 1241;

class WorldEventPlt : public ::testing::Test {
 protected:
  // The opener is global, so it is removed even when a test stops at an ASSERT.
  void TearDown() override { SetStageEditOpener(kOpenWorldMap, nullptr); }

  // The editor started with three templates "A", "B", "C", its world map
  // editor opened and switched to events: the event palette.
  cWorldEventPltWnd* Open() {
    InstallWorldMapEditor();
    if (!editor_.Start()) return nullptr;
    TakeShownBoxes();
    // With a stored position marked valid the palette need not open by its default rule, which the
    // first test measures.
    EditConfig.m_vWndPos[kWndWorldEvent].m_bValid = 0;
    // All three flags start at 0, so the clicks in the last test have a known state to flip and a
    // paste does not renumber the event.
    EditConfig.m_bEditPlacedEvent = 0;
    EditConfig.m_bEditBeforePlace = 0;
    EditConfig.m_bNumberWorlds = 0;
    g_WorldMap.m_vTemplate.assign(3, cEdWorldEvent());
    for (size_t i = 0; i < 3; ++i) {
      g_WorldMap.m_vTemplate[i].Init();
      g_WorldMap.m_vTemplate[i].m_strName = std::string(1, static_cast<char>('A' + i));
    }
    // Tests look for placed events, so none may be left from the loaded map.
    g_WorldMap.m_vEvent.clear();
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40064, 0);
    editor_.Pump();
    cWorldMapEditWnd* pWorld = cWorldMapEditWnd::s_pThis;
    if (pWorld == nullptr) return nullptr;
    SendMessageA(pWorld->m_hWnd, WM_COMMAND, 40050, 0);
    editor_.Pump();
    // The cast gives null when there is no palette or it is of another type; the tests stop on
    // that with ASSERT_NE.
    return dynamic_cast<cWorldEventPltWnd*>(pWorld->m_pEventPlt);
  }

  void End() {
    // Placing events may have marked the map modified, and closing then asks whether to save.
    SetBoxAnswer(IDNO);
    SendMessageA(cWorldMapEditWnd::s_pThis->m_hWnd, WM_CLOSE, 0, 0);
    editor_.Pump();
    EXPECT_EQ(editor_.End(), 0);
  }

  EditorSession editor_;
};

// LB_SETCURSEL moves the selection without notifying the parent, so the LBN_SELCHANGE a user's
// click would cause is sent by hand. Row -1 clears the selection.
void SelectRow(cWorldEventPltWnd& plt, int nRow) {
  SendDlgItemMessageA(plt.m_hWnd, kIdList, LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
  SendMessageA(plt.m_hWnd, WM_COMMAND, MAKEWPARAM(kIdList, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(plt.m_hWnd, kIdList)));
}

// BM_CLICK acts as a full press and release, so the parent gets its BN_CLICKED as from the mouse.
void Click(cWorldEventPltWnd& plt, int nId) {
  SendDlgItemMessageA(plt.m_hWnd, nId, BM_CLICK, 0, 0);
}

int Rows(cWorldEventPltWnd& plt) {
  return static_cast<int>(SendDlgItemMessageA(plt.m_hWnd, kIdList, LB_GETCOUNT, 0, 0));
}

TEST_F(WorldEventPlt, OpensBesideTheStageEditorAndPicksTheTemplate) {
  cWorldEventPltWnd* pPlt = Open();
  ASSERT_NE(pPlt, nullptr);
  EXPECT_EQ(cWorldMapEditWnd::s_pThis->m_pChipPlt, nullptr);
  // Its rule (the stage editor's left edge and view width) would put it
  // over the world map editor's right part, which opens where the stage
  // editor stands: it stands at the world map editor's right edge.
  RECT rcStage = {}, rcPlt = {}, rcWorld = {};
  GetWindowRect(g_pStageEditWnd->m_hWnd, &rcStage);
  GetWindowRect(pPlt->m_hWnd, &rcPlt);
  GetWindowRect(cWorldMapEditWnd::s_pThis->m_hWnd, &rcWorld);
  // The larger of the two edges wins. With the stage editor at 100, a view 640 wide and a world
  // map editor ending at 780, the palette stands at 780, not 740.
  EXPECT_EQ(rcPlt.left, std::max<LONG>(rcStage.left + g_pStageEditWnd->m_nViewW, rcWorld.right));
  EXPECT_EQ(rcPlt.top, rcStage.top + 10);
  EXPECT_EQ(Rows(*pPlt), 3);
  // The first template is selected as soon as the palette opens.
  EXPECT_EQ(g_ChipUndo.m_nSelIndex, 0);

  SelectRow(*pPlt, 1);
  EXPECT_EQ(g_ChipUndo.m_nSelIndex, 1);
  EXPECT_EQ(g_ChipUndo.m_CurEvent.m_strName, "B");
  EXPECT_EQ(g_ChipUndo.m_nBrushW, 1);

  // No row: nothing to place.
  SelectRow(*pPlt, -1);
  EXPECT_EQ(g_ChipUndo.m_nSelIndex, -1);
  EXPECT_EQ(g_ChipUndo.m_nBrushW, 0);
  EXPECT_EQ(g_ChipUndo.m_nBrushH, 0);
  HWND hView = GetDlgItem(cWorldMapEditWnd::s_pThis->m_hWnd, 1006);
  // With 32 pixel cells, (40, 40) falls in cell (1, 1) of an unscrolled view, so the press does
  // land on the map.
  SendMessageA(hView, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
  SendMessageA(hView, WM_LBUTTONUP, 0, MAKELPARAM(40, 40));
  EXPECT_TRUE(g_WorldMap.m_vEvent.empty());

  // Its close box leaves it open.
  SendMessageA(pPlt->m_hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(pPlt->m_hWnd));
  End();
}

TEST_F(WorldEventPlt, ACopiedTemplatePastesOnTheMap) {
  cWorldEventPltWnd* pPlt = Open();
  ASSERT_NE(pPlt, nullptr);
  SelectRow(*pPlt, 2);
  // The list's commands act while it has the focus.
  SetFocus(GetDlgItem(pPlt->m_hWnd, kIdList));
  SendMessageA(pPlt->m_hWnd, WM_COMMAND, 40039, 0);
  EXPECT_EQ(g_ChipUndo.m_bEventClipValid, 1);
  EXPECT_EQ(g_ChipUndo.m_EventClip.m_strName, "C");
  cCursorRec& cur = *g_MenuCursor.m_pTop;
  // The paste goes to the cell of the top cursor record, which is set here directly instead of by
  // moving the mouse.
  cur.nColumn = 3;
  cur.nRow = 2;
  cWorldMapEditWnd::s_pThis->m_Edit.PopupCommand(40040);
  const cEdWorldEvent* pPlaced = g_WorldMap.GetEvent(3, 2);
  ASSERT_NE(pPlaced, nullptr);
  EXPECT_EQ(pPlaced->m_strName, "C");

  // The map's copy goes into the list's clipboard.
  g_WorldMap.GetEvent(3, 2)->m_strName = "M";
  // The placed event was renamed "M" so that a paste of this copy cannot be mistaken for the
  // template "C" copied earlier.
  cWorldMapEditWnd::s_pThis->m_Edit.PopupCommand(40039);
  SelectRow(*pPlt, 0);
  SetFocus(GetDlgItem(pPlt->m_hWnd, kIdList));
  SendMessageA(pPlt->m_hWnd, WM_COMMAND, 40040, 0);
  ASSERT_EQ(g_WorldMap.m_vTemplate.size(), 4u);
  // The paste goes in before the selected row 0 and pushes "A" down.
  EXPECT_EQ(g_WorldMap.m_vTemplate[0].m_strName, "M");
  End();
}

TEST_F(WorldEventPlt, InsertCancelledAndTheCountAndChecks) {
  cWorldEventPltWnd* pPlt = Open();
  ASSERT_NE(pPlt, nullptr);
  {
    // The block ends this harness before the next one is set up.
    DlgHarness harness;
    harness.On(161, DlgScript().Cancel());
    Click(*pPlt, 1066);
    EXPECT_EQ(harness.Pending(), 0);
  }
  EXPECT_EQ(g_WorldMap.m_vTemplate.size(), 3u);
  EXPECT_EQ(Rows(*pPlt), 3);

  struct Case {
    const char* pTyped;
    size_t nCount;
  };
  // The count is held to 1 to 99. The cases build on each other: the list goes from 3 to 99, then
  // to 1, then to 5.
  for (const Case& c : {Case{"100", 99}, Case{"0", 1}, Case{"5", 5}}) {
    DlgHarness harness;
    harness.On(101, DlgScript().SetText(1003, c.pTyped).Ok());
    Click(*pPlt, 11071);
    EXPECT_EQ(harness.Pending(), 0);
    EXPECT_EQ(g_WorldMap.m_vTemplate.size(), c.nCount) << c.pTyped;
    EXPECT_EQ(Rows(*pPlt), static_cast<int>(c.nCount));
  }
  // The cut to one template dropped rows from the end, so "A" is still first.
  EXPECT_EQ(g_WorldMap.m_vTemplate[0].m_strName, "A");
  SelectRow(*pPlt, 0);
  Click(*pPlt, 1067);
  // The button removed the selected row: five templates become four.
  EXPECT_EQ(g_WorldMap.m_vTemplate.size(), 4u);
  EXPECT_EQ(Rows(*pPlt), 4);

  Click(*pPlt, 1037);
  Click(*pPlt, 1035);
  Click(*pPlt, 1036);
  EXPECT_EQ(EditConfig.m_bEditPlacedEvent, 1);
  EXPECT_EQ(EditConfig.m_bEditBeforePlace, 1);
  EXPECT_EQ(EditConfig.m_bNumberWorlds, 1);
  // A second click on the same box clears its flag again.
  Click(*pPlt, 1035);
  EXPECT_EQ(EditConfig.m_bEditBeforePlace, 0);
  End();
}

}  // namespace
