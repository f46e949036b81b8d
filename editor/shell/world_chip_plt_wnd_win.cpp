/*
 * Shows the world map's chips as a scrolling palette and turns a click into the brush. g_ChipUndo
 * holds the selection and the brush; the window itself keeps the scroll position, m_nTopRow, read
 * back from the scroll bar after a scroll or a layout. Apart from WM_DESTROY, WndProc lets the
 * base class handle a message first, then updates that state and repaints. The place and view
 * height live in EditConfig, read by the constructor and written when the window is destroyed.
 */
#include "editor/shell/world_chip_plt_wnd_win.h"

#include <algorithm>
#include <string>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/world_map_edit.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/world_map_ids.h"

namespace {

const int kCell = kMapCellSize;
const int kPerRow = 5;
const int kViewW = kPerRow * kCell;
const int kDefaultViewH = 480;
const int kBackColor = 53;
const COLORREF kFrameRgb = RGB(127, 0, 255);
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
const int kScrollVert = 2;
// Below the editor's top edge without a stored place.
const int kBelowEditor = 10;
const int kTopWhenAbove = 8;

cWindowPos& Placement() {
  return EditConfig.m_vWndPos[kWndWorldChip];
}

// The largest view height that keeps the window inside the work area.
int FitViewH(int nRowsH) {
  // 768 stands in when the work area cannot be read. The height is cut to whole cells: with 100
  // pixels taken by caption, borders and the rest, (768 - 100) / 32 * 32 gives 640. At least one
  // cell is kept, however small the screen.
  RECT rcWork = {0, 0, 0, 768};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  const int nOuter = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYSIZEFRAME) +
                     GetSystemMetrics(SM_CYHSCROLL) + 8;
  const int nFit = (rcWork.bottom - rcWork.top - nOuter) / kCell * kCell;
  return std::max(kCell, std::min(nRowsH, nFit));
}

POINT PlacePoint(cWnd* pEditor) {
  // A stored place wins. Otherwise the palette starts one view width to the right of the editor's
  // left edge; without an editor the point is (0, 10).
  if (Placement().m_bValid) return {Placement().m_nX, Placement().m_nY};
  RECT rc = {};
  if (pEditor != nullptr && pEditor->m_hWnd != nullptr) ::GetWindowRect(pEditor->m_hWnd, &rc);
  const int nViewW = pEditor != nullptr ? pEditor->m_nViewW : 0;
  return {rc.left + nViewW, rc.top + kBelowEditor};
}

}  // namespace

cWorldChipPltWnd::cWorldChipPltWnd(cWnd* pEditor)
    : cDlg(IDD_WORLD_CHIP_PLT, pEditor, kWndDialog, &g_WndList, PlacePoint(pEditor).x,
           PlacePoint(pEditor).y) {
  // Its rule puts it beside the world map editor: kept off it.
  m_bBesideParent = Placement().m_bValid ? 0 : 1;
  // Worked out before the layout is set, since a stored height may come from a larger chip set or
  // screen. With 3 rows the maximum is at most 96, so the default 480 is cut to that.
  m_nMaxViewH = FitViewH(Rows() * kCell);
  const int nViewH =
      Placement().m_bValid && Placement().m_nHeight > 0 ? Placement().m_nHeight : kDefaultViewH;
  SetLayout(kViewW, std::max(kCell, std::min(nViewH, m_nMaxViewH)), kViewW, kCell, kViewW, m_nMaxViewH,
            kStyle, 0, 0, 1, 0, kScrollVert);
}

cWorldChipPltWnd::~cWorldChipPltWnd() {
  // Destroyed here, while virtual calls still reach this class: its WndProc stores the placement
  // on WM_DESTROY.
  Destroy();
}

int cWorldChipPltWnd::Rows() {
  const size_t nCount = g_WorldMap.m_vChip.size();
  // Rounded up: 10 chips give 9 / 5 + 1 = 2 rows, 11 give 3. Zero is caught first because the
  // unsigned nCount - 1 would wrap.
  return nCount == 0 ? 1 : static_cast<int>((nCount - 1) / kPerRow + 1);
}

int cWorldChipPltWnd::ChipAt(int x, int y) const {
  // With top row 2, the point (70, 40) is in row 2 + 1 and column 2, so chip 3 * 5 + 2 = 17.
  if (x < 0 || y < 0 || x >= kViewW) return -1;
  return (m_nTopRow + y / kCell) * kPerRow + x / kCell;
}

LRESULT cWorldChipPltWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                 reinterpret_cast<HMENU>(IDC_WORLD_STATUS), m_hInst, nullptr);
  cDlg::OnInitDialog(wParam, lParam);
  RECT rc = {};
  // A caption above the screen could not be grabbed to move the window back.
  if (::GetWindowRect(m_hWnd, &rc) && rc.top < 0)
    SetWindowPos(m_hWnd, nullptr, rc.left, kTopWhenAbove, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  OnSize();
  DataToCtrls();
  m_bInit = 1;
  return 0;
}

void cWorldChipPltWnd::OnSize() {
  LayoutMapView(*this, IDC_WORLD_VIEW, nullptr, m_ScrollV.m_hWnd, 0, Rows(), kCell);
  if (m_ScrollV.m_hWnd != nullptr) m_nTopRow = GetScrollPos(m_ScrollV.m_hWnd, SB_CTL);
}

void cWorldChipPltWnd::SavePlacement() {
  RECT rc;
  // A minimised window's rectangle is not its real place, so the stored one is kept.
  if (IsIconic(m_hWnd) || !::GetWindowRect(m_hWnd, &rc)) return;
  UpdateLayout();
  Placement().Set(rc.left, rc.top, m_nViewW, m_nViewH);
  if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
    Report("%s を保存できません", g_DataPath[kPathEditConfig]);
}

LRESULT cWorldChipPltWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Before OnMessage, while the window can still be measured.
  if (uMsg == WM_DESTROY && hWnd == m_hWnd) SavePlacement();
  LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_VSCROLL:
      if (m_ScrollV.m_hWnd != nullptr) m_nTopRow = GetScrollPos(m_ScrollV.m_hWnd, SB_CTL);
      r = 1;
      break;
    case WM_SIZE:
      OnSize();
      r = 1;
      break;
    case WM_LBUTTONDOWN: {
      // The click's own point: the tracked cursor can be stale.
      const int nChip = ChipAt(static_cast<short>(LOWORD(lParam)) - m_nViewX,
                               static_cast<short>(HIWORD(lParam)) - m_nViewY);
      if (nChip >= 0) {
        g_ChipUndo.m_nSelIndex = nChip;
        g_ChipUndo.m_nBrush[0][0] = static_cast<uint32_t>(nChip);
        g_ChipUndo.m_nBrushW = 1;
        g_ChipUndo.m_nBrushH = 1;
      }
      r = 1;
      break;
    }
    case WM_CLOSE:
      // It goes with the editor or a palette switch.
      return 1;
  }
  if (r != 0 && m_bInit && uMsg != WM_PAINT && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) OnPaint();
  return r;
}

void cWorldChipPltWnd::OnPaint() {
  HWND hView = nullptr;
  if (!PrepareMapView(*this, IDC_WORLD_VIEW, hView)) return;
  cMemDC& dc = m_BackDC;
  dc.FillRgb(g_ProjectPalette[kBackColor]);
  const cMemDC& sheet = g_EditBmp[kEditSheetWorldChip];
  const size_t nCount = g_WorldMap.m_vChip.size();
  // One row more than fits whole, for a row cut off at the lower edge.
  for (int r = 0; r <= m_nViewH / kCell; ++r) {
    for (int c = 0; c < kPerRow; ++c) {
      const size_t nIndex = static_cast<size_t>(m_nTopRow + r) * kPerRow + c;
      if (nIndex >= nCount) break;
      // The picture is chosen by m_nGraphic, not by the chip's place in the list: graphic 7 lies
      // at (64, 32) of the sheet. 64 bits keep a huge number from wrapping into a valid position.
      const uint32_t g = g_WorldMap.m_vChip[nIndex].m_nGraphic;
      const int64_t sx = static_cast<int64_t>(g % kPerRow) * kCell,
                    sy = static_cast<int64_t>(g / kPerRow) * kCell;
      if (sx + kCell > sheet.m_nWidth || sy + kCell > sheet.m_nHeight) continue;
      dc.Blt(c * kCell, r * kCell, kCell, kCell, sheet, static_cast<int>(sx), static_cast<int>(sy), 0);
    }
  }
  const int nSel = g_ChipUndo.m_nSelIndex;
  if (nSel >= 0 && dc.SetPen(PS_SOLID, 2, kFrameRgb)) {
    dc.Rect(nSel % kPerRow * kCell, (nSel / kPerRow - m_nTopRow) * kCell, kCell, kCell);
    dc.DeletePen();
  }
  PresentMapView(*this, hView, std::string());
  std::string strStatus;
  if (nSel >= 0 && static_cast<size_t>(nSel) < nCount)
    StrFormat(strStatus, "%d : %s", nSel + 1,
              g_WorldMap.m_vChip[static_cast<size_t>(nSel)].m_strName.c_str());
  if (m_hStatusBar != nullptr)
    SendMessageA(m_hStatusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(strStatus.c_str()));
}
