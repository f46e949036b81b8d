/*
 * Builds the options sheet from its two pages and saves g_PrjOption when it is applied.
 * InstallPrjOptionSheet registers the opener, which makes the sheet, stores it in the owner
 * window's member and calls Open; there both pages are added before Create makes the window.
 */
#include "editor/data_editors/prj_option_sheet_win.h"

#include <new>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/prj_option.h"
#include "editor/data_editors/prj_option_ids.h"
#include "editor/data_editors/prj_option_pages_win.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

int OpenPrjOptionSheet(cStageEditWnd& owner) {
  cPrjOptionSheet* pSheet = new (std::nothrow) cPrjOptionSheet(&owner, &owner.m_pPrjOptionSheet);
  if (pSheet == nullptr) return NoMemoryExit();
  owner.m_pPrjOptionSheet = pSheet;
  return pSheet->Open();
}

}  // namespace

cPrjOptionSheet::cPrjOptionSheet(cWnd* pParent, cPropSheet** ppOwner) : cPropSheet(1, pParent, &g_WndList) {
  Register<cPropSheet>(this, ppOwner);
}

cPrjOptionSheet::~cPrjOptionSheet() {
  DeletePages(m_pGeneral, m_pInherit);
}

int cPrjOptionSheet::Open() {
  m_pGeneral = new (std::nothrow) cPrjGeneralPage(kIddPrjGeneral, m_pParent, m_pWndList);
  if (m_pGeneral == nullptr) return NoMemoryExit();
  m_pInherit = new (std::nothrow) cPrjInheritPage(kIddPrjInherit, m_pParent, m_pWndList);
  if (m_pInherit == nullptr) return NoMemoryExit();
  AddPage(m_pGeneral);
  AddPage(m_pInherit);
  if (Create() != 1) return 0;
  SetTitle("プロジェクトオプション");
  return 1;
}

int cPrjOptionSheet::Apply(const cDlg* pFrom) {
  for (cDlg* p : m_vPage) {
    // A page not yet shown has no window and is passed over. With both pages made, the general
    // page's call goes on to save and the inheritance page's call returns 1 at once.
    if (p->m_hWnd == nullptr) continue;
    if (p != pFrom) return 1;
    break;
  }
  for (int nPass = 0; nPass < 2; ++nPass) {
    for (cDlg* p : m_vPage) {
      // Both pages are read whichever one called; a page without a window leaves its fields as
      // they are.
      if (p->m_hWnd != nullptr) p->CtrlsToData();
    }
  }
  const char* pPath = g_DataPath[kPathPrjOption];
  if (g_PrjOption.Save(pPath)) return 1;
  ErrBoxOwned(m_hSheetWnd, "%s の保存に失敗しました！", pPath);
  return 0;
}

void InstallPrjOptionSheet() {
  SetStageEditOpener(kOpenPrjOption, &OpenPrjOptionSheet);
}
