/*
 * Finds the two rates that scale property sheets to this system. CalibrateSheets reads the present
 * system version and font and takes the stored rates if LoadSheetSize accepts them for that
 * system. Otherwise it creates a sheet with a single page, compares its client area with the
 * reference size, closes it and saves the rates together with the system they belong to.
 */
#include "editor/shell/sheet_calibration_win.h"

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/globals.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/program/system_info_win.h"
#include "resources/editor_ids.h"

namespace {

// The client area of the calibration sheet where the templates were laid
// out; the rates scale other systems to it.
const double kReferenceW = 393.0;
const double kReferenceH = 235.0;

}  // namespace

cSheetSizePage::cSheetSizePage(cWnd* pParent, cWndList* pWndList)
    : cDlg(IDD_SHEET_SIZE, pParent, kWndPage, pWndList) {}

LRESULT cSheetSizePage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  DataToCtrls();
  m_bInit = 1;
  return 0;
}

void cSheetSizePage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // Tells the sheet that this page has changed, which enables its Apply button; there may be no
  // sheet to tell yet.
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cSheetSizePage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == PSN_SETACTIVE) DataToCtrls();
      return r != 0 ? 1 : 0;
    case WM_CLOSE:
      Close(0);
      return 1;
  }
  return r != 0 ? 1 : 0;
}

cSheetSizeSheet::cSheetSizeSheet(cWnd* pParent, cSheetSizeSheet** ppOwner)
    : cPropSheet(1, pParent, &g_WndList) {
  Register(this, ppOwner);
}

cSheetSizeSheet::~cSheetSizeSheet() {
  DeletePages(m_pPage);
}

bool cSheetSizeSheet::Calibrate() {
  m_pPage = new (std::nothrow) cSheetSizePage(m_pParent, m_pWndList);
  if (m_pPage == nullptr) {
    NoMemoryExit();
    return false;
  }
  // The page has to be in the sheet before Create, as the sheet's size is worked out from its
  // pages.
  AddPage(m_pPage);
  const bool bCreated = Create() == 1;
  RECT rc = {};
  // Without a sheet the rectangle stays zero, both size tests below fail and the rates remain 1.0.
  if (bCreated) ::GetClientRect(m_hSheetWnd, &rc);
  // Reset only after Create, which still works with the rates in force until then.
  g_dSheetRateX = 1.0;
  g_dSheetRateY = 1.0;
  const int nWidth = rc.right - rc.left;
  const int nHeight = rc.bottom - rc.top;
  // A client area 786 wide gives 393 / 786 = 0.5. The constant is a double, so the division keeps
  // its fraction.
  if (nWidth > 0) g_dSheetRateX = kReferenceW / nWidth;
  if (nHeight > 0) g_dSheetRateY = kReferenceH / nHeight;
  return bCreated;
}

cSheetSize CurrentSheetSystem() {
  cSheetSize now;
  DWORD dwMajor = 0, dwMinor = 0;
  GetOsVersion(dwMajor, dwMinor);
  now.m_dwOsMajor = dwMajor;
  now.m_dwOsMinor = dwMinor;
  LOGFONTA lf = {};
  // If the query fails, the font fields keep the values cSheetSize starts with.
  if (SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0)) {
    now.m_strFont = lf.lfFaceName;
    now.m_nFontWidth = lf.lfWidth;
    now.m_nFontHeight = lf.lfHeight;
  }
  return now;
}

void CalibrateSheets(cStageEditWnd& owner, const char* pPath) {
  const cSheetSize now = CurrentSheetSystem();
  if (LoadSheetSize(SheetSize, pPath, now)) {
    g_dSheetRateX = SheetSize.m_dRateX;
    g_dSheetRateY = SheetSize.m_dRateY;
    return;
  }
  // A sheet left from an earlier call is deleted before its pointer is overwritten.
  SafeDelete(owner.m_pSheetSizeSheet);
  owner.m_pSheetSizeSheet = new (std::nothrow) cSheetSizeSheet(&owner, &owner.m_pSheetSizeSheet);
  if (owner.m_pSheetSizeSheet == nullptr) {
    NoMemoryExit();
    return;
  }
  const bool bMeasured = owner.m_pSheetSizeSheet->Calibrate();
  // The handle is tested rather than bMeasured, so a window that exists is closed even if Create
  // did not return 1.
  if (owner.m_pSheetSizeSheet->m_hSheetWnd != nullptr) {
    SendMessageA(owner.m_pSheetSizeSheet->m_hSheetWnd, WM_CLOSE, 0, 0);
  }
  // No sheet, no measurement: the next start tries again.
  if (!bMeasured) return;
  // This assignment replaces the whole record, so the rates have to be filled in after it.
  SheetSize = now;
  SheetSize.m_dRateX = g_dSheetRateX;
  SheetSize.m_dRateY = g_dSheetRateY;
  // The safe save keeps the old file when the new one cannot be written.
  if (!SheetSize.Save(pPath)) Report("%s を保存できません", pPath);
}
