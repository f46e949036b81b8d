// The world map chip palette beside the world map editor, opened from the
// stage editor window as the user opens it and driven by real messages.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <string>

#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_chip_plt_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

class WorldChipPlt : public ::testing::Test {
 protected:
  void TearDown() override { SetStageEditOpener(kOpenWorldMap, nullptr); }

  // The editor started, the world map given nChips chips and its editor
  // opened from the stage editor's menu: the chip palette.
  cWorldChipPltWnd* Open(size_t nChips) {
    InstallWorldMapEditor();
    if (!editor_.Start()) return nullptr;
    TakeShownBoxes();
    g_WorldMap.m_vChip.resize(nChips);
    for (size_t i = 0; i < nChips; ++i) g_WorldMap.m_vChip[i].m_strName = "C" + std::to_string(i);
    g_WorldMap.Validate();
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40064, 0);
    editor_.Pump();
    cWorldMapEditWnd* pWorld = cWorldMapEditWnd::s_pThis;
    return pWorld != nullptr ? dynamic_cast<cWorldChipPltWnd*>(pWorld->m_pChipPlt) : nullptr;
  }

  void End() {
    SetBoxAnswer(IDNO);
    SendMessageA(cWorldMapEditWnd::s_pThis->m_hWnd, WM_CLOSE, 0, 0);
    editor_.Pump();
    EXPECT_EQ(editor_.End(), 0);
  }

  EditorSession editor_;
};

void Click(cWorldChipPltWnd& plt, int x, int y) {
  SendMessageA(GetDlgItem(plt.m_hWnd, 1006), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

std::string Status(cWorldChipPltWnd& plt) {
  char sz[256] = {};
  SendMessageA(plt.m_hStatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
  return sz;
}

TEST_F(WorldChipPlt, TwelveChipsMakeThreeRowsAndAClickTakesTheChip) {
  cWorldChipPltWnd* pPlt = Open(12);
  ASSERT_NE(pPlt, nullptr);
  EXPECT_TRUE(IsWindowVisible(pPlt->m_hWnd));
  EXPECT_EQ(cWorldChipPltWnd::Rows(), 3);
  EXPECT_EQ(pPlt->m_rcMaxView.bottom, 96);
  // Beside the editor, 10 pixels below its top: its rule (the editor's
  // left edge and view width) would put it over the editor's frame and
  // scroll bar, so it stands at the editor's right edge.
  RECT rcWorld = {}, rcPlt = {};
  GetWindowRect(cWorldMapEditWnd::s_pThis->m_hWnd, &rcWorld);
  GetWindowRect(pPlt->m_hWnd, &rcPlt);
  EXPECT_EQ(rcPlt.top, rcWorld.top + 10);
  EXPECT_LT(rcWorld.left + cWorldMapEditWnd::s_pThis->m_nViewW, rcWorld.right);
  EXPECT_EQ(rcPlt.left, rcWorld.right);

  // Two rows down, the top-left cell is chip 10, framed at the view's corner.
  pPlt->m_nTopRow = 2;
  Click(*pPlt, 3, 3);
  EXPECT_EQ(g_ChipUndo.m_nSelIndex, 10);
  EXPECT_EQ(g_ChipUndo.m_nBrush[0][0], 10u);
  EXPECT_EQ(g_ChipUndo.m_nBrushW, 1);
  EXPECT_EQ(g_ChipUndo.m_nBrushH, 1);
  EXPECT_EQ(GetPixel(pPlt->m_BackDC.m_hDC, 0, 0), RGB(127, 0, 255));
  EXPECT_EQ(Status(*pPlt), "11 : C10");

  // After the last chip: nothing to name, nothing the pen paints.
  Click(*pPlt, 2 * 32 + 5, 5);
  EXPECT_EQ(g_ChipUndo.m_nSelIndex, 12);
  EXPECT_EQ(Status(*pPlt), "");
  // Its close box leaves it open.
  SendMessageA(pPlt->m_hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(pPlt->m_hWnd));
  End();
}

TEST_F(WorldChipPlt, AMapWithoutChipsOpensOneRow) {
  cWorldChipPltWnd* pPlt = Open(0);
  ASSERT_NE(pPlt, nullptr);
  EXPECT_EQ(cWorldChipPltWnd::Rows(), 1);
  EXPECT_EQ(pPlt->m_rcMaxView.bottom, 32);
  End();
}

}  // namespace
