/*
 * Lets the user pick a chip from a sheet in a modal dialog. The constructor sizes the view to the
 * whole chip grid, and OnInitDialog creates it and then sets m_bInit, which opens the way for
 * painting and clicks in WndProc. A click stores the number through m_pResult and closes with 1,
 * the value the Open functions translate for their callers.
 */
#include "editor/data_editors/chip_pick_dlg_win.h"

#include <new>

#include "base/report.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/shell/edit_sheet_table.h"
#include "editor/shell/edit_sheets_win.h"

namespace {

const int kFrameWidth = 2;
const COLORREF kFrameColor = RGB(255, 255, 255);
const int kGraphicKindOwnBmp = 4;

// A frame drawn inside the cell, so that it shows at the view's edges too.
void FrameCell(cMemDC& dc, int x, int y, int nSize) {
  HBRUSH hBrush = CreateSolidBrush(kFrameColor);
  // FillRect leaves out the right and bottom edges of a rectangle: with x 0 and nSize 32 the right
  // strip fills columns 30 and 31.
  const RECT aSide[4] = {{x, y, x + nSize, y + kFrameWidth},
                         {x, y + nSize - kFrameWidth, x + nSize, y + nSize},
                         {x, y, x + kFrameWidth, y + nSize},
                         {x + nSize - kFrameWidth, y, x + nSize, y + nSize}};
  for (const RECT& rc : aSide) FillRect(dc.m_hDC, &rc, hBrush);
  DeleteObject(hBrush);
}

}  // namespace

cChipPickDlg::cChipPickDlg(uint16_t* pResult, int nSheet, cWnd* pParent, const cCtrl* pAnchor)
    : cDlg(IDD_CHIP_PICK, pParent, kWndDialog, nullptr, pAnchor, 0), m_pResult(pResult), m_nSheet(nSheet) {
  const int nW = kChipCols * kChipSize, nH = kChipRows * kChipSize;
  SetLayout(nW, nH, nW, nH, nW, nH, 0, 0, 0, 0, 0, 0);
  m_vView.Resize(1);
  SetCtrlDesc(m_vView.Desc(0), IDC_CHIP_VIEW, nW, nH, 0, 0);
}

void cChipPickDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
}

LRESULT cChipPickDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vView);
  DataToCtrls();
  // Set last, since painting and picking both need the view.
  m_bInit = 1;
  return 0;
}

LRESULT cChipPickDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // The frame follows the cursor: the view is drawn again on every message.
  if (m_bInit) OnPaint();
  switch (uMsg) {
    case WM_DRAWITEM:
      return 1;
    case WM_CLOSE:
      Close(0);
      return 1;
    // The casts to short keep the sign: a coordinate of 0xFFFF is -1, not 65535.
    case WM_LBUTTONDOWN: {
      // The click's own point: the tracked cursor can be stale.
      const int nChip = ChipAt(static_cast<short>(LOWORD(lParam)) - m_nViewX,
                               static_cast<short>(HIWORD(lParam)) - m_nViewY);
      // A click beside the chips leaves the dialog open.
      if (nChip < 0 || !m_bInit) return 1;
      *m_pResult = static_cast<uint16_t>(nChip);
      Close(1);
      return 1;
    }
  }
  return r;
}

void cChipPickDlg::OnPaint() {
  if (!m_vView.m_bCreated) return;
  cCtrlCanvas& view = m_vView.At(0);
  // WndProc paints after OnMessage, which may already have destroyed the window, so the created
  // flag alone is not enough.
  if (view.m_hWnd == nullptr || !IsWindow(view.m_hWnd)) return;
  cMemDC& dc = view.m_BackDC;
  // Wipes the previous frame, and stays visible where no sheet covers the view.
  dc.Fill(RGB(0, 0, 0));
  if (m_nSheet >= 0 && m_nSheet < kChipSheetCount) {
    const cMemDC& sheet = ChipSheets[m_nSheet];
    if (sheet.m_hDC != nullptr) dc.Blt(0, 0, sheet.m_nWidth, sheet.m_nHeight, sheet, 0, 0, 0);
  }
  const int nChip = ChipAt(m_Mouse.nX, m_Mouse.nY);
  // Off the chips the frame stays on the last one.
  if (nChip >= 0) m_nCursorChip = nChip;
  FrameCell(dc, ChipLeft(m_nCursorChip), ChipTop(m_nCursorChip), kChipSize);
  view.Flip();
}

int OpenChipPicker(uint16_t& wResult, int nSheet, cWnd* pParent, const cCtrl* pAnchor) {
  cChipPickDlg* pDlg = new (std::nothrow) cChipPickDlg(&wResult, nSheet, pParent, pAnchor);
  if (pDlg == nullptr) {
    NoMemoryExit();
    return 0;
  }
  const INT_PTR nResult = pDlg->DoModal(0);
  delete pDlg;
  // A failed DoModal, which is not 1 either, counts as no pick.
  return nResult == 1 ? 1 : 0;
}

int OpenChipPickerForKind(uint16_t& wResult, int nKind, cWnd* pParent, const cCtrl* pAnchor) {
  if (nKind == kGraphicKindOwnBmp) return 0;
  const int nSheet = nKind >= 1 && nKind <= 3 ? nKind : 0;
  return OpenChipPicker(wResult, nSheet, pParent, pAnchor);
}
