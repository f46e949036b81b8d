// The base of the editor's property sheets: dialog pages (cDlg of kind
// kWndPage) shown in one system property sheet. The pages are made from
// copies of their templates, scaled by the editor's dialog-size
// calibration (g_dSheetRateX, g_dSheetRateY). A modeless sheet is entered
// in the window list with the owner's member that holds it, so that the
// main loop's RouteDlgMsg routes its messages and, once the user closed
// it, destroys its window, deletes it and clears that member.
//
// A derived sheet owns its pages, one pointer member each:
//
//   cMySheet::cMySheet(cWnd* pParent, cMySheet** ppOwner)
//       : cPropSheet(1, pParent, &g_WndList) {
//     Register(this, ppOwner);
//     m_pPage1 = new (std::nothrow) cPage1(201, pParent, kWndPage, &g_WndList);
//     AddPage(m_pPage1);
//   }
//   cMySheet::~cMySheet() { DeletePages(m_pPage1); }
//
//   ... then Create() and the title (SetTitle).
#pragma once

#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <cstdint>
#include <vector>

#include "base/safe_delete.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_list_win.h"

// The page templates' width and height factors, 1.0 until the editor's
// start-up measures the system.
extern double g_dSheetRateX;
extern double g_dSheetRateY;

class cPropSheet {
 public:
  // nRunKind: 1 modeless, 0 modal.
  cPropSheet(int nRunKind, cWnd* pParent, cWndList* pWndList);
  // Takes the sheet off the window list ("ウインドウの破棄に失敗！" when a
  // registered sheet is missing there).
  virtual ~cPropSheet();
  cPropSheet(const cPropSheet&) = delete;
  cPropSheet& operator=(const cPropSheet&) = delete;

  // Enters a modeless sheet in the window list; *ppOwner is the owner's
  // member that holds it.
  template <class TSheet>
  void Register(TSheet* pSelf, TSheet** ppOwner) {
    m_pSelf = pSelf;
    if (m_pWndList != nullptr) m_pWndList->AddSheet(pSelf, &m_hSheetWnd, ppOwner);
  }
  // Appends a page (tab order); null pages are left out. bWithSheet: the
  // page's window is made with the sheet's, not when it is first shown.
  void AddPage(cDlg* pPage, int bWithSheet = 0);

  // Makes the pages from their scaled templates and creates the sheet.
  // Modeless: 1 when the sheet window exists; 0 after the error box
  // "ウインドウの生成に失敗！" and WM_CLOSE to the parent. Modal: runs the
  // sheet until it is closed and returns the system's result (positive
  // when changes were applied, 0 when none, -1 on failure).
  INT_PTR Create();

  // The index of the selected tab (-1 without a sheet window).
  int GetCurPage() const;
  void SetCurPage(int nIndex);
  // Repaints the current page (the editor's idle step).
  void RefreshCurPage();
  void SetTitle(const char* pTitle);

  int m_bModeless = 1;
  HWND m_hParent = nullptr;
  cWnd* m_pParent = nullptr;
  void* m_pSelf = nullptr;
  cWndList* m_pWndList = nullptr;
  std::vector<cDlg*> m_vPage;
  std::vector<int> m_vWithSheet;
  std::vector<HPROPSHEETPAGE> m_vPageHandle;
  std::vector<std::vector<uint8_t>> m_vTemplate;
  HWND m_hSheetWnd = nullptr;

 protected:
  // For the derived destructor: the sheet window goes first (a page must
  // never outlive its window's object), then each page, its pointer
  // nulled, in the order given.
  template <class... TPage>
  void DeletePages(TPage*&... pages) {
    DestroySheetWindow();
    (SafeDelete(pages), ...);
  }
  void DestroySheetWindow();

 private:
  bool MakePages(HINSTANCE hInst);
  void Failed();
  static int CALLBACK PropSheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam);
};

// A sheet larger than the work area (a 1024x768 screen) made as large as
// it: its pages and tabs lose their right and bottom parts, where the
// pages keep the room they have to spare, and its buttons move in with
// them, so that the caption and the buttons are both on the screen.
void FitSheetToWorkArea(HWND hSheet);

// Scales a copy of a dialog template by the sheet rates (and traces its
// head while the width is scaled): false, with nothing changed, when the
// copy holds no template head.
bool ScalePageTemplate(std::vector<uint8_t>& vTemplate);
