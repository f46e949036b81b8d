/*
 * Gives the condition dialogs their common life cycle and keeps the table that maps a template to
 * its launcher. A launch looks the template up in that table and runs the launcher found. While
 * the dialog is open, OnCommand deals with OK and Cancel first and reports other control changes
 * to OnCtrlChanged.
 */
#include "editor/flow_editors/cond_dlg_win.h"

#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

cCondDlg::cCondDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                   const cCtrl* pAnchor, int nAnchorMode)
    : cDlg(wTemplateId, pParent, nKind, pWndList, pAnchor, nAnchorMode != 0 ? 1 : 0) {
  if (pCtx != nullptr) m_Ctx = *pCtx;
  // Keeps Cond() from dereferencing null. Edits to the blank condition are lost with the dialog,
  // whereas otherwise the pointer leads to the caller's own condition.
  if (m_Ctx.m_pCond == nullptr) m_Ctx.m_pCond = &m_NoCond;
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

cCondDlg::~cCondDlg() = default;

LRESULT cCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER2)) ShowWindow(hHolder, SW_HIDE);
  return 0;
}

int cCondDlg::OnOkCancel(WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case 1000:
      // Stores the values before closing, so a result of 1 means they are in the condition.
      CtrlsToData();
      Close(1);
      return 1;
    case 1001:
      Close(0);
      return 1;
  }
  return 0;
}

void cCondDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // Stops here once the dialog has been closed, so OnCtrlChanged does not run after it.
  if (OnOkCancel(wParam)) return;
  if (m_bInit && GetChangedCtrlId(wParam) != 0) OnCtrlChanged();
}

LRESULT cCondDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return KindDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}

namespace {

cDlgRegistry<CondLauncher>& Registry() {
  return FilledRegistry<CondLauncher, &AddEditorCondDlgs>();
}

}  // namespace

CondLauncher RegisterCondDlg(WORD wDlgId, CondLauncher pfnLaunch) {
  return Registry().Register(wDlgId, pfnLaunch);
}

CondLauncher FindCondDlg(WORD wDlgId) {
  return Registry().Find(wDlgId);
}

int LaunchCondDlg(const CondLaunch& launch) {
  // One open sheet of any of the three kinds is enough.
  if (g_StageEdit.m_pBlockSheet == nullptr && g_StageEdit.m_pCharaSheet == nullptr &&
      g_StageEdit.m_pItemSheet == nullptr)
    return 0;
  CondLauncher pfn = FindCondDlg(launch.m_wDlgId);
  return pfn != nullptr ? pfn(launch) : 0;
}
