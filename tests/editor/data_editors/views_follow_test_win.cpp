// The views that follow the editor's data, in the running editor with its
// palette windows and the map's data sheets: the map after a data sheet's
// OK, the common palette window after a cut from it into the stage palette,
// and the idle step's share (the open data editor's page shown again, the
// palette windows whose pictures or frames changed drawn again, the others
// left alone). Pictures are read back from the windows' drawing surfaces
// and compared with the records drawn alone.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <prsht.h>

#include <string>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/map_sheet_openers_win.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_map_sheets_win.h"
#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace views_follow {

const int kGraphicInherit = 1026;  // inheritance group 2, the graphic
const int kGraphicNo = 1036;
const int kPicture = 1060;

// Pixels of the 32 x 32 cell at (x0, y0) of a surface, less a border of
// nInset (grid lines, frames), that differ from the record drawn alone on
// black.
int Differs(const cMemDC& dc, int x0, int y0, const cEdBlock& record, int nInset) {
  cMemDC want;
  if (!want.CreateDib(32, 32, 32, 0)) return -1;
  want.Fill(RGB(0, 0, 0));
  DrawBlockGraphic(want, 0, 0, record, 0);
  GdiFlush();
  int n = 0;
  for (int y = nInset; y < 32 - nInset; ++y) {
    for (int x = nInset; x < 32 - nInset; ++x)
      n += memcmp(dc.View().At(x0 + x, y0 + y), want.View().At(x, y), 3) != 0;
  }
  return n;
}

// The map cell as the view last drew it (the view at the map's corner).
int MapDiffers(int x, int y) {
  return Differs(g_pStageEditWnd->m_BackDC, x * 32, y * 32, g_Stage.BlockAt(x, y), 3);
}

cPltWnd* Plt(int nWnd) {
  return dynamic_cast<cPltWnd*>(g_pStageEditWnd->SideWnd(nWnd));
}

// An entry's cell as its palette window last drew it (scrolled to the top).
int PltDiffers(int nWnd, int n) {
  const std::vector<cEdBlock>& v = nWnd == kWndStageBlock ? g_Stage.m_vBlock : g_CommonPlt.m_vBlock;
  return Differs(Plt(nWnd)->m_BackDC, n % 8 * 32, n / 8 * 32, v[static_cast<size_t>(n)], 0);
}

// A mouse message at the middle of an entry's cell.
void ClickEntry(int nWnd, UINT uMsg, int n) {
  cPltWnd& w = *Plt(nWnd);
  const int x = w.m_nViewX + n % 8 * 32 + 16;
  const int y = w.m_nViewY + (n / 8 - w.m_nTopRow) * 32 + 16;
  SendMessageA(w.m_hWnd, uMsg, 0, MAKELPARAM(x, y));
}

// A real double click with the right button on a map cell.
void RightDoubleClickCell(int x, int y) {
  POINT pt = {x * 32 + 16, y * 32 + 16};
  ClientToScreen(GetDlgItem(StageWnd(), IDC_STAGE_VIEW), &pt);
  for (int i = 0; i < 2; ++i) SendMouse(pt.x, pt.y, true, true, true);
}

bool RouteEditorMsg(MSG& msg) {
  return RouteDlgMsg(g_WndList, &msg) != 0;
}

// A block that shows a graphic of its own number.
cEdBlock Block(int nGraphic) {
  cEdBlock b;
  b.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
  return b;
}

// The editor on the sample's first stage with its palette windows and the
// map's data sheets, the blocks shown, the view at the map's corner.
class ViewsFollow : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPltWnds();
    InstallMapSheetOpeners();
    const bool bStarted = editor_.StartOn(kStage);
    for (int n = kWndCommonBlock; n <= kWndStageItem; ++n) SetSideWndMaker(n, nullptr);
    ASSERT_TRUE(bStarted);
    ASSERT_NE(g_pStageEditWnd, nullptr);
    ASSERT_EQ(g_StageEdit.g_bStageOpen, 1);
    Command(40054);
    g_pStageEditWnd->m_ScrollH.SetPos(0);
    g_pStageEditWnd->m_ScrollV.SetPos(0);
    g_pStageEditWnd->ReadScrollPos();
    g_StageEdit.SetPltClickMode(0);
    for (int nWnd : {kWndCommonBlock, kWndStageBlock}) {
      ASSERT_NE(Plt(nWnd), nullptr);
      ASSERT_TRUE(IsWindowVisible(Plt(nWnd)->m_hWnd)) << nWnd;
    }
  }
  void TearDown() override {
    for (int nKind = 0; nKind < 3; ++nKind) SetMapSheetOpener(nKind, nullptr);
  }
  // Serves the editor's messages until its data sheet has gone: the
  // window list deletes a closed sheet as it routes the next message.
  static bool SheetClosed() {
    return PumpUntil(
        [] {
          if (g_StageEdit.m_pBlockSheet == nullptr) return true;
          PostMessageA(StageWnd(), WM_NULL, 0, 0);
          return false;
        },
        kHangMs, &RouteEditorMsg);
  }

  EditorSession editor_;
};

// OK in a block sheet shows at once on the map: opened on the placed block
// (its graphic no longer inherited, another one chosen), and opened on the
// stage palette entry a placed block takes its graphic from.
TEST_F(ViewsFollow, ADataSheetsOkShowsOnTheMap) {
  ASSERT_GE(g_Stage.m_vBlock.size(), 2u);
  g_Stage.m_vBlock[1] = Block(1);
  cEdBlock placed = g_Stage.m_vBlock[1];
  placed.m_byParentKind = 2;
  placed.m_wParentIndex = 1;
  placed.m_bbInherit.assign(placed.m_bbInherit.size(), 0);
  placed.m_bbInherit[2] = 1;
  for (int x : {3, 5}) g_Stage.BlockAt(x, 2) = placed;
  g_pStageEditWnd->OnPaint();
  ShowWindow(StageWnd(), SW_SHOW);
  SetForegroundWindow(StageWnd());
  ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == StageWnd(); }, kHangMs, &RouteEditorMsg));

  struct Case {
    const char* pWhat;
    int x;         // the placed block that changes
    int nGraphic;  // its new graphic
    bool bOnMap;   // the sheet opens on it, else on stage entry 1
  };
  const Case cases[] = {{"the placed block", 3, 7, true}, {"its palette entry", 5, 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    ASSERT_EQ(MapDiffers(c.x, 2), 0);
    const cEdBlock before = g_Stage.BlockAt(c.x, 2);
    DlgHarness harness;
    DlgScript script;
    if (c.bOnMap) script.Click(kGraphicInherit);
    script.SetText(kGraphicNo, std::to_string(c.nGraphic)).SheetButton(PSBTN_OK);
    harness.On(IDD_BLOCK_PAGE, script);
    if (c.bOnMap) {
      RightDoubleClickCell(c.x, 2);
    } else {
      ClickEntry(kWndStageBlock, WM_RBUTTONDOWN, 1);
    }
    ASSERT_TRUE(PumpUntil([&] { return harness.Pending() == 0; }, kHangMs, &RouteEditorMsg));
    ASSERT_TRUE(SheetClosed());
    ASSERT_EQ(g_Stage.BlockAt(c.x, 2).m_wGraphicNo, c.nGraphic);
    EXPECT_GT(Differs(g_pStageEditWnd->m_BackDC, c.x * 32, 2 * 32, before, 3), 0) << "the old block";
    EXPECT_EQ(MapDiffers(c.x, 2), 0) << "the new block";
  }
}

// Cut in the common palette, inserted into the stage palette: the common
// window shows its entries moved up at once.
TEST_F(ViewsFollow, ACutEntryLeavesTheCommonPaletteAtOnce) {
  std::vector<cEdBlock>& common = g_CommonPlt.m_vBlock;
  ASSERT_GE(common.size(), 4u);
  for (int n = 1; n <= 3; ++n) common[static_cast<size_t>(n)] = Block(n + 3);
  Plt(kWndCommonBlock)->Relayout();
  const size_t nCommon = common.size();
  const size_t nStage = g_Stage.m_vBlock.size();
  SendMessageA(Plt(kWndCommonBlock)->m_hWnd, WM_COMMAND, 40140, 0);  // right click: the menu
  ClickEntry(kWndCommonBlock, WM_LBUTTONDOWN, 2);
  SendMessageA(Plt(kWndCommonBlock)->m_hWnd, WM_COMMAND, 40142, 0);  // "切り取り"
  ClickEntry(kWndStageBlock, WM_LBUTTONDOWN, 1);
  SendMessageA(Plt(kWndStageBlock)->m_hWnd, WM_COMMAND, 40147, 0);  // "コピーしたデータを挿入"
  ASSERT_EQ(common.size(), nCommon - 1);
  ASSERT_EQ(g_Stage.m_vBlock.size(), nStage + 1);
  EXPECT_EQ(g_Stage.m_vBlock[1].m_wGraphicNo, 5);
  for (int n : {1, 2}) EXPECT_EQ(PltDiffers(kWndCommonBlock, n), 0) << n;
}

// The idle step shows the open data editor's page again: its picture,
// wiped, comes back.
TEST_F(ViewsFollow, TheIdleStepShowsTheOpenSheetsPage) {
  g_Stage.m_vBlock[1] = Block(4);
  ClickEntry(kWndStageBlock, WM_RBUTTONDOWN, 1);
  ASSERT_TRUE(PumpUntil([] { return g_StageEdit.m_pBlockSheet != nullptr; }, kHangMs, &RouteEditorMsg));
  HWND hSheet = g_StageEdit.m_pBlockSheet->m_hSheetWnd;
  ASSERT_NE(hSheet, nullptr);
  HWND hPage = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        return hPage != nullptr && cDlg::FromHandle(hPage) != nullptr && cDlg::FromHandle(hPage)->m_bInit;
      },
      kHangMs, &RouteEditorMsg));
  DlgView page(hPage);
  const uint32_t nShown = page.CanvasPixel(kPicture, 16, 16);
  cCtrlCanvas* pCanvas = nullptr;
  for (cCtrl* p : page.Object()->m_vCtrl) {
    if (p->m_wId == kPicture) pCanvas = static_cast<cCtrlCanvas*>(p);
  }
  ASSERT_NE(pCanvas, nullptr);
  pCanvas->m_BackDC.Fill(RGB(1, 2, 3));
  ASSERT_NE(page.CanvasPixel(kPicture, 16, 16), nShown);
  IdleSteps idle;
  idle.Step();
  EXPECT_EQ(page.CanvasPixel(kPicture, 16, 16), nShown);
  SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  ASSERT_TRUE(SheetClosed());
}

// The idle step draws a palette window again when what it shows changed
// behind it (an entry's picture, the selection cleared), and leaves it
// alone while nothing did.
TEST_F(ViewsFollow, TheIdleStepRedrawsThePalettesThatChanged) {
  std::vector<cEdBlock>& common = g_CommonPlt.m_vBlock;
  ASSERT_GE(common.size(), 4u);
  // Entry 3 away from the frame of entry 1, which reaches into entry 2.
  common[3] = Block(3);
  ClickEntry(kWndCommonBlock, WM_LBUTTONDOWN, 1);
  IdleSteps idle;
  idle.Step();
  ASSERT_GT(PltDiffers(kWndCommonBlock, 1), 0) << "framed";
  ASSERT_EQ(PltDiffers(kWndCommonBlock, 3), 0);

  // Nothing changed: a mark put into the window's surface stays.
  cMemDC& dc = Plt(kWndCommonBlock)->m_BackDC;
  uint8_t* pMark = const_cast<uint8_t*>(dc.View().At(200, 100));
  *pMark ^= 0x55;
  const uint8_t nMarked = *pMark;
  idle.Step();
  EXPECT_EQ(*dc.View().At(200, 100), nMarked);

  common[3] = Block(6);
  g_StageEdit.m_nSelIndex = -1;
  EXPECT_GT(PltDiffers(kWndCommonBlock, 1), 0);
  EXPECT_GT(PltDiffers(kWndCommonBlock, 3), 0);
  idle.Step();
  EXPECT_EQ(PltDiffers(kWndCommonBlock, 1), 0) << "the frame went with the selection";
  EXPECT_EQ(PltDiffers(kWndCommonBlock, 3), 0) << "the new picture";
}

// A click in one palette window takes the selection's frame from its twin
// at once.
TEST_F(ViewsFollow, TheTwinsFrameGoesWithTheSelection) {
  ClickEntry(kWndCommonBlock, WM_LBUTTONDOWN, 1);
  ASSERT_GT(PltDiffers(kWndCommonBlock, 1), 0) << "framed";
  ClickEntry(kWndStageBlock, WM_LBUTTONDOWN, 1);
  EXPECT_EQ(PltDiffers(kWndCommonBlock, 1), 0);
}

}  // namespace views_follow
}  // namespace qvtest
