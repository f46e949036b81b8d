// The chip picker "グラフィック" (template 276): one of the five chip
// sheets (0 block, 1 character, 2 item, 3 shot, 4 mark) in a 256 x 480
// view; a click on a chip returns its number, the close box returns
// nothing. The "一覧" buttons beside graphic and mark numbers open it.
//
//   uint16_t wNo = 0;
//   if (OpenChipPicker(wNo, 1, this, pButton)) ... wNo is the chip
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"
#include "resources/editor_ids.h"

class cChipPickDlg : public cDlg {
 public:
  // Placed next to pAnchor (or where the framework places a dialog
  // without one); a pick goes to *pResult.
  cChipPickDlg(uint16_t* pResult, int nSheet, cWnd* pParent, const cCtrl* pAnchor);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The chip under the cursor at the last repaint.
  int m_nCursorChip = 0;

 private:
  uint16_t* m_pResult;
  int m_nSheet;
  cCtrlSet<cCtrlCanvas> m_vView;
};

// Runs the picker modally on a sheet: 1 with the clicked chip in wResult,
// 0 when it was closed without a pick (wResult unchanged).
int OpenChipPicker(uint16_t& wResult, int nSheet, cWnd* pParent, const cCtrl* pAnchor);
// The same for a record's graphic kind: kinds 1 to 3 open their sheets,
// kind 4 ("専用bmp", no chips) returns 0 without a picker, any other kind
// opens the block sheet.
int OpenChipPickerForKind(uint16_t& wResult, int nKind, cWnd* pParent, const cCtrl* pAnchor);
