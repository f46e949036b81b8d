// Running one kind dialog for a kind chooser (the command kinds' parameter
// dialogs, the condition kinds' dialogs): what the launcher is given, the
// one launcher every dialog class of a family shares, and the window
// procedure the choosers and kind dialogs share.
#pragma once

#include <windows.h>

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "framework/windows/dlg_win.h"

// TDlg is the family's base class, TCtx its edit context.
template <class TDlg, class TCtx>
struct KindLaunch {
  cDlg* m_pParent = nullptr;  // the chooser
  TDlg** m_ppSlot = nullptr;  // holds the dialog while it runs (may be null)
  WORD m_wDlgId = 0;          // the template
  cWndList* m_pWndList = nullptr;
  const cCtrl* m_pAnchor = nullptr;  // the opening list, or null
  TCtx* m_pCtx = nullptr;
};

// Runs dialog class T of the family: made on the heap (out of memory:
// NoMemoryExit) with (template, chooser, kWndDialog, context, window list,
// anchor, 1), centred on the anchor, kept in the slot while it runs
// modally, deleted; 1 after OK, 0 after Cancel or when the dialog could
// not be made.
template <class T, class TDlg, class TCtx>
int RunKindDlg(const KindLaunch<TDlg, TCtx>& launch) {
  T* pDlg = new (std::nothrow)
      T(launch.m_wDlgId, launch.m_pParent, kWndDialog, launch.m_pCtx, launch.m_pWndList, launch.m_pAnchor, 1);
  if (pDlg == nullptr) {
    NoMemoryExit();
    return 0;
  }
  TDlg* pHeld = pDlg;
  TDlg*& pSlot = launch.m_ppSlot != nullptr ? *launch.m_ppSlot : pHeld;
  pSlot = pDlg;
  const INT_PTR nResult = pSlot->DoModal(0);
  SafeDelete(pSlot);
  return nResult == 1 ? 1 : 0;
}

// The choosers' and kind dialogs' window procedure: the dialog's own
// handling, then afterMsg(); the close box runs onClose() and closes with
// 0; a message the dialog did not handle gives 0, any other runs the
// paint hook and gives 1.
template <class AfterMsg, class OnClose>
LRESULT KindDlgWndProc(cDlg& dlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, AfterMsg afterMsg,
                       OnClose onClose) {
  const LRESULT r = dlg.OnMessage(hWnd, uMsg, wParam, lParam);
  afterMsg();
  if (uMsg == WM_CLOSE) {
    onClose();
    dlg.Close(0);
  } else if (r == 0) {
    return 0;
  }
  dlg.OnPaint();
  return 1;
}
inline LRESULT KindDlgWndProc(cDlg& dlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return KindDlgWndProc(
      dlg, hWnd, uMsg, wParam, lParam, [] {}, [] {});
}
