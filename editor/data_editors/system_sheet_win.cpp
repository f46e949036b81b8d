/*
 * Builds the system settings sheet and writes its pages back to the project. InstallSystemSheet
 * registers OpenSystemSheet, which makes the sheet, stores it in the owner window and calls Open;
 * Open creates the pages over g_SystemData and then the window. Apply later moves the shown values
 * into g_SystemData and saves them. The sheet owns its pages and deletes them in its destructor.
 */
#include "editor/data_editors/system_sheet_win.h"

#include <new>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/system_data.h"
#include "editor/data_editors/system_pages_win.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

template <class TPage>
cSysPage* MakePage(WORD wTemplate, cWnd* pParent, cWndList* pWndList) {
  // The nothrow form gives null instead of an exception, so running out of memory ends up in
  // NoMemoryExit.
  cSysPage* p = new (std::nothrow) TPage(wTemplate, pParent, pWndList);
  if (p == nullptr) NoMemoryExit();
  return p;
}

int OpenSystemSheet(cStageEditWnd& owner) {
  cSystemSheet* pSheet = new (std::nothrow) cSystemSheet(&owner, &owner.m_pSystemSheet);
  if (pSheet == nullptr) return NoMemoryExit();
  owner.m_pSystemSheet = pSheet;
  return pSheet->Open();
}

}  // namespace

cSystemSheet::cSystemSheet(cWnd* pParent, cPropSheet** ppOwner) : cPropSheet(1, pParent, &g_WndList) {
  Register<cPropSheet>(this, ppOwner);
}

cSystemSheet::~cSystemSheet() {
  DeletePages(m_pGeneral, m_pMode, m_pStockSound, m_pStatus, m_pTerm, m_pIni, m_pCompat1, m_pCompat2,
              m_pCompat3);
}

int cSystemSheet::Open() {
  // The pages bind to the arrays' entries: every array at its size.
  g_SystemData.Validate();
  cWnd* pParent = m_pParent;
  cWndList* pList = m_pWndList;
  m_pGeneral = MakePage<cSysGeneralPage>(kIddSysGeneral, pParent, pList);
  m_pMode = MakePage<cSysModePage>(kIddSysMode, pParent, pList);
  m_pStockSound = MakePage<cSysStockSoundPage>(kIddSysStockSound, pParent, pList);
  m_pStatus = MakePage<cSysStatusPage>(kIddSysStatus, pParent, pList);
  m_pTerm = MakePage<cSysTermPage>(kIddSysTerm, pParent, pList);
  m_pIni = MakePage<cSysIniPage>(kIddSysIni, pParent, pList);
  m_pCompat1 = MakePage<cSysCompatPage1>(kIddSysCompat1, pParent, pList);
  m_pCompat2 = MakePage<cSysCompatPage2>(kIddSysCompat2, pParent, pList);
  m_pCompat3 = MakePage<cSysCompatPage3>(kIddSysCompat3, pParent, pList);
  for (cSysPage* p :
       {m_pGeneral, m_pMode, m_pStockSound, m_pStatus, m_pTerm, m_pIni, m_pCompat1, m_pCompat2, m_pCompat3}) {
    // Pages made so far stay in their members, where the destructor finds them.
    if (p == nullptr) return 0;
    AddPage(p);
  }
  if (Create() != 1) return 0;
  SetTitle("システムの設定");
  return 1;
}

int cSystemSheet::Apply() {
  for (int nPass = 0; nPass < 2; ++nPass) {
    for (cDlg* p : m_vPage) {
      // A property sheet creates a page's window only when it is first shown. A page never visited
      // has no controls to read, and its data stays as loaded.
      if (p->m_hWnd != nullptr) p->CtrlsToData();
    }
  }
  if (g_SystemData.SaveFile(0)) return 1;
  ErrBoxOwned(m_hSheetWnd, "%s の保存に失敗しました！", g_DataPath.At(kPathSystem));
  return 0;
}

void InstallSystemSheet() {
  // OpenSystemSheet is local to this file, so the stage editor can reach it only through this
  // entry.
  SetStageEditOpener(kOpenSystem, &OpenSystemSheet);
}
