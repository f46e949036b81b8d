// The calibration of the editor's property sheets: how large a sheet of a
// known page comes out on this system and font gives the sheet rates
// (g_dSheetRateX, g_dSheetRateY) that scale every later sheet's pages. The
// measurement is kept in "e_data\\SheetSize.dat" and reused while the
// system version and the icon-title font stay the same.
#pragma once

#include "data_model/sheet_size.h"
#include "framework/windows/prop_sheet_win.h"

class cStageEditWnd;

// The one page measured: template 285, nothing to edit.
class cSheetSizePage : public cDlg {
 public:
  cSheetSizePage(cWnd* pParent, cWndList* pWndList);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// The modeless sheet of that page, held by the stage editor window.
class cSheetSizeSheet : public cPropSheet {
 public:
  cSheetSizeSheet(cWnd* pParent, cSheetSizeSheet** ppOwner);
  ~cSheetSizeSheet() override;

  // Creates the sheet with the rates in force and measures its client
  // area: afterwards the rates fit this system (1.0 across or down when
  // that size is not above 0). False when the sheet could not be created;
  // both rates are then 1.0.
  bool Calibrate();

  cSheetSizePage* m_pPage = nullptr;
};

// The system version and the icon-title font as they are now.
cSheetSize CurrentSheetSystem();

// The start-up's step: reuses the stored rates when they hold, else
// measures with a sheet owned by the stage editor window (closed again at
// once; the main loop deletes it) and stores the new rates in pPath.
void CalibrateSheets(cStageEditWnd& owner, const char* pPath);
