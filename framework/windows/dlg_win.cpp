/*
 * Runs a dialog from its template and passes its messages on to its control objects. The static
 * procedures bind the object to the window at WM_INITDIALOG, and from then on Dispatch hands each
 * message to WndProc, which calls OnMessage. OnInitDialog empties m_vCtrl and prepares the window,
 * while a derived class adds its controls and sets m_bInit. Closing empties m_vCtrl again, and
 * since handlers may close the dialog, loops that call them must test the size on each pass.
 */
#include "framework/windows/dlg_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>

#include "base/platform_ui.h"
#include "base/report.h"
#include "framework/windows/ctrl_track_bar_win.h"
#include "framework/windows/wnd_list_win.h"
#include "framework/windows/wnd_prop_win.h"

namespace {

// The window property that leads from a window to its object (cWnd's).
const char kDlgProp[] = "DLG_CLASS";

bool IsListed(const cWndList* pList, const cWnd* pWnd) {
  return pList != nullptr &&
         std::find(pList->m_vWnd.begin(), pList->m_vWnd.end(), pWnd) != pList->m_vWnd.end();
}

}  // namespace

cDlg::cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList) {
  m_nKind = nKind;
  Attach(wTemplateId, pParent, pWndList);
}

cDlg::cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, const cCtrl* pAnchorCtrl,
           int bCenter)
    : cWnd(pAnchorCtrl != nullptr ? &pAnchorCtrl->m_hWnd : nullptr, bCenter) {
  m_nKind = nKind;
  Attach(wTemplateId, pParent, pWndList);
}

cDlg::cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, cWnd* pAnchorWnd, int bCenter)
    : cWnd(pAnchorWnd, bCenter) {
  m_nKind = nKind;
  Attach(wTemplateId, pParent, pWndList);
}

cDlg::cDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, int x, int y) : cWnd(x, y) {
  m_nKind = nKind;
  Attach(wTemplateId, pParent, pWndList);
}

cDlg::~cDlg() {
  Destroy();
}

void cDlg::Attach(WORD wTemplateId, cWnd* pParent, cWndList* pWndList) {
  m_lpParentClass = pParent;
  Init(wTemplateId, pParent != nullptr ? pParent->m_hWnd : nullptr, pWndList);
}

// Undoes what the run flags did to the listed windows. A modal run comes here twice, at WM_DESTROY
// and again after DialogBoxParamA, which also covers a dialog that was never created.
void cDlg::RestoreList() {
  if (m_pWndList == nullptr) return;
  if (m_nRunFlags & kRunHideList) ShowWndList(*m_pWndList, 1);
  if (m_nRunFlags & kRunDisableList) EnableWndList(*m_pWndList, 1);
}

INT_PTR cDlg::DoModal(int nRunFlags) {
  if (m_hWnd != nullptr) return 0;
  Close(0);
  m_bModeless = 0;
  m_nRunFlags = nRunFlags;
  // OnInitDialog installs the keyboard hook. A modal dialog opened over another one finds it
  // installed already and must leave it in place for the outer one, so only the run that found
  // none removes it.
  const bool bHookBefore = cHook::IsInstalled();
  if (m_pWndList != nullptr) {
    if (nRunFlags & kRunHideList) ShowWndList(*m_pWndList, 0);
    if (nRunFlags & kRunDisableList) EnableWndList(*m_pWndList, 0);
  }
  m_bReachedInit = false;
  const INT_PTR nResult = DialogBoxParamA(m_hInst, MAKEINTRESOURCEA(m_wTemplateId), m_hParent, StaticDlgProc,
                                          reinterpret_cast<LPARAM>(this));
  // Read at once, before the calls that follow can overwrite the thread's error code.
  const DWORD dwError = GetLastError();
  m_hWnd = nullptr;
  RestoreList();
  if (!bHookBefore) cHook::Remove();
  // The flag is set by StaticDlgProc at WM_INITDIALOG. DialogBoxParamA returns -1 on failure,
  // which a caller testing for nonzero would take as confirmation.
  if (!m_bReachedInit) {
    // Never read as OK by the caller.
    Report("DoModal 失敗 : ダイアログ %u を作成できません (%lu)", m_wTemplateId,
           static_cast<unsigned long>(dwError));
    return 0;
  }
  return nResult;
}

int cDlg::Create(int nRunFlags, int bShow) {
  // Closes a window still open in the mode it was started with, so this must come before
  // m_bModeless changes.
  Close(0);
  if (m_hWnd != nullptr) return 0;
  m_bModeless = 1;
  m_nRunFlags = nRunFlags;
  if (m_pWndList != nullptr) {
    if (nRunFlags & kRunHideList) ShowWndList(*m_pWndList, 0);
    if (nRunFlags & kRunDisableList) EnableWndList(*m_pWndList, 0);
  }
  HWND hWnd = CreateDialogParamA(m_hInst, MAKEINTRESOURCEA(m_wTemplateId), m_hParent, StaticDlgProc,
                                 reinterpret_cast<LPARAM>(this));
  if (hWnd == nullptr) {
    const DWORD dwError = GetLastError();
    RestoreList();
    Report("Create 失敗 : ダイアログ %u を作成できません (%lu)", m_wTemplateId,
           static_cast<unsigned long>(dwError));
    ErrBoxText("システムリソース不足です！");
    MessageBeep(0);
    PlatformCloseMainWindow(true);
    return 0;
  }
  Show(bShow);
  return 1;
}

void cDlg::Close(INT_PTR nResult) {
  m_nResult = nResult;
  // The controls hear nothing more: the notifications of a closing window
  // must not write into the data.
  m_vCtrl.clear();
  m_bInit = 0;
  if (m_hWnd == nullptr) return;
  // A modal dialog must end through EndDialog, which makes DialogBoxParamA return nResult;
  // DestroyWindow is for the modeless kind.
  if (m_bModeless) {
    DestroyWindow(m_hWnd);
  } else {
    EndDialog(m_hWnd, nResult);
  }
}

void cDlg::Destroy() {
  if (m_bModeless && m_hWnd != nullptr) {
    Close(0);
    if (m_pWndList != nullptr && !m_pWndList->RemoveWnd(this)) ErrBox("ウインドウの破棄に失敗！");
  } else if (m_pWndList != nullptr) {
    // A window the user closed: the list must not keep the object.
    m_pWndList->RemoveWnd(this);
  }
}

void cDlg::AddCtrl(cCtrl* pCtrl) {
  m_vCtrl.push_back(pCtrl);
}

void cDlg::EnableItem(WORD wId, int bOn) {
  bool bBound = false;
  for (cCtrl* p : m_vCtrl) {
    if (p->m_wId != wId) continue;
    p->Enable(bOn);
    bBound = true;
  }
  if (!bBound && m_hWnd != nullptr) {
    if (HWND hItem = GetDlgItem(m_hWnd, wId)) EnableWindow(hItem, bOn ? TRUE : FALSE);
  }
}

// Index loops throughout: a control's handler may close the dialog, which
// empties the list.
void cDlg::DataToCtrls() {
  m_bUpdating = 1;
  for (size_t i = 0; i < m_vCtrl.size(); ++i) m_vCtrl[i]->DataToCtrl();
  m_bUpdating = 0;
}

void cDlg::UpdateCtrls() {
  DataToCtrls();
}

void cDlg::UpdateCtrlsExcept(const cCtrl* pCtrl) {
  m_bUpdating = 1;
  for (size_t i = 0; i < m_vCtrl.size(); ++i) {
    if (pCtrl == nullptr || m_vCtrl[i]->m_wId != pCtrl->m_wId) m_vCtrl[i]->DataToCtrl();
  }
  m_bUpdating = 0;
}

void cDlg::CtrlsToData() {
  for (size_t i = 0; i < m_vCtrl.size(); ++i) m_vCtrl[i]->CtrlToData();
}

void cDlg::RefreshLists() {
  for (size_t i = 0; i < m_vCtrl.size(); ++i) {
    if (m_vCtrl[i]->m_nKind == kCtrlList) m_vCtrl[i]->Refresh();
  }
}

void cDlg::OnCommand(WPARAM wParam, LPARAM) {
  const WORD wId = LOWORD(wParam), wCode = HIWORD(wParam);
  for (size_t i = 0; i < m_vCtrl.size(); ++i) {
    cCtrl* p = m_vCtrl[i];
    // Asked before the ids are compared, because the command carries the id of the track bar's
    // buddy and not that of the bar.
    if (p->m_nKind == kCtrlTrackBar && static_cast<cCtrlTrackBar*>(p)->OnBuddyCommand(wId, wCode)) break;
    if (p->m_wId != wId) continue;
    const int nKind = p->m_nKind;
    if ((nKind == kCtrlEditVal || nKind == kCtrlTextEdit) && wCode == EN_UPDATE) {
      p->OnChange();
    } else if ((nKind == kCtrlEditVal || nKind == kCtrlTextEdit) && wCode == EN_KILLFOCUS) {
      p->OnKillFocus();
    } else if (nKind == kCtrlCombo && wCode == CBN_SELCHANGE) {
      p->OnChange();
    } else if (nKind == kCtrlList && wCode == LBN_SELCHANGE) {
      p->OnChange();
    } else if (nKind == kCtrlList && wCode == LBN_KILLFOCUS) {
      p->OnKillFocus();
    } else {
      // The id matched but the notification did not, so a later control with the same id still
      // gets its turn. The first control that handles the command ends the search.
      continue;
    }
    break;
  }
  // The lists are left redrawing: a list holds its redrawing itself while
  // its rows change, since switching it off and on around every command
  // costs milliseconds under Wine for a long list.
}

WORD cDlg::GetChangedCtrlId(WPARAM wParam) const {
  const WORD wId = LOWORD(wParam), wCode = HIWORD(wParam);
  for (const cCtrl* p : m_vCtrl) {
    if (p->m_wId != wId) continue;
    switch (p->m_nKind) {
      case kCtrlButton:
        if (wCode == BN_CLICKED) return wId;
        // Leaves the switch alone; the loop goes on to further controls with this id.
        break;
      case kCtrlEditVal:
      case kCtrlTextEdit:
        if (wCode == EN_UPDATE) return wId;
        break;
      case kCtrlCheckVal:
      case kCtrlTrackBar:
        return wId;
      case kCtrlCombo:
        if (wCode == CBN_SELCHANGE) return wId;
        break;
    }
  }
  return 0;
}

int CommandFilter(WPARAM) {
  return 1;
}

// Reduces the result to the 1 or 0 a dialog procedure answers with. WM_CLOSE is answered with 1 so
// that the dialog manager does not add its own handling, which would send a cancel command.
LRESULT cDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_CLOSE) {
    Close(0);
    return 1;
  }
  return r != 0 ? 1 : 0;
}

LRESULT cDlg::OnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = cWnd::OnMessage(hWnd, uMsg, wParam, lParam);
  // Runs on every message once the dialog is set up. With the focus on a scroll bar, the bar
  // itself would take the arrow keys, so the focus moves to the canvas.
  if (m_bInit && m_Canvas.m_hWnd != nullptr) {
    HWND hFocus = GetFocus();
    if (hFocus != nullptr && (hFocus == m_ScrollV.m_hWnd || hFocus == m_ScrollH.m_hWnd))
      SetFocus(m_Canvas.m_hWnd);
  }
  switch (uMsg) {
    case WM_DESTROY:
      // For a modeless dialog this is what brings the listed windows back, whichever way the
      // window was closed.
      RestoreList();
      // A destroyed dialog's controls hear nothing more.
      m_vCtrl.clear();
      m_bInit = 0;
      break;
    case WM_SIZE:
      PlaceScrollBars();
      break;
    case WM_NOTIFY:
      for (size_t i = 0; i < m_vCtrl.size(); ++i) {
        if (m_vCtrl[i]->OnNotify(wParam, lParam)) {
          // The notification's answer: an up-down step the edit-value
          // control made itself is refused to the up-down control, which
          // would otherwise write its own number into the edit.
          SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 1);
          return 1;
        }
      }
      break;
    case WM_KEYDOWN:
      OnKeyDownMsg(wParam, lParam);
      break;
    case WM_INITDIALOG:
      OnInitDialog(wParam, lParam);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnScrollMsg(uMsg, wParam, lParam);
      break;
    case UM_HOOKKEY:
      // Sent through the window again, so a derived WndProc sees the key as an ordinary
      // WM_KEYDOWN.
      SendMessageA(hWnd, WM_KEYDOWN, wParam, lParam);
      break;
  }
  return r;
}

// The list is emptied before CreateOwnScrollBars adds to it, so a derived class must call this
// first and create its controls afterwards. m_bInit stays 0 here, which holds back the focus rule
// and right clicks until the derived class sets it.
LRESULT cDlg::OnInitDialog(WPARAM, LPARAM) {
  m_vCtrl.clear();
  m_bInit = 0;
  if (m_bModeless && m_pWndList != nullptr && !IsListed(m_pWndList, this)) m_pWndList->AddWnd(this);
  UpdateLayout();
  CreateOwnScrollBars();
  PlaceInitially();
  if (!m_Hook.Install(m_hWnd, m_bModeless)) ErrBox("KeyboardHookに失敗!");
  GetCursorPos(0, kMouseAll);
  m_PrevMouse = m_Mouse;
  // A right button already down as the dialog opens is no click of it.
  m_bRightArmed = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? 0 : 1;
  // A width and height of 0 mean that no initial view size was asked for.
  if (m_rcInitView.right != 0 || m_rcInitView.bottom != 0)
    SetViewSize(m_rcInitView.right, m_rcInitView.bottom);
  return 0;
}

// Works as a latch. After a click has been reported the latch is open, and the next call with the
// button up can only close it again and return 0, so one click is not reported on two calls
// running.
int cDlg::IsRightClickDone() {
  if (!m_bInit) return 0;
  if (!m_bRightArmed) {
    if (!(GetAsyncKeyState(VK_RBUTTON) & 0x8000)) m_bRightArmed = 1;
    return 0;
  }
  if (m_Mouse.bLDown || !m_Mouse.bRReleased) return 0;
  // A page is a child window and is never the active one, so the sheet is asked which page it
  // shows.
  const bool bActive = m_nKind == kWndPage
                           ? m_hSheet != nullptr && reinterpret_cast<HWND>(SendMessageA(
                                                        m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd
                           : GetActiveWindow() == m_hWnd;
  if (!bActive) return 0;
  m_bRightArmed = 0;
  return 1;
}

INT_PTR cDlg::Dispatch(cDlg* pDlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (pDlg == nullptr) return FALSE;
  // WM_NCDESTROY is the last message of a window. The property goes first, while the object still
  // gets this message through the pointer already fetched.
  if (uMsg == WM_NCDESTROY) RemoveWndProp(hWnd, kDlgProp);
  return static_cast<INT_PTR>(pDlg->WndProc(hWnd, uMsg, wParam, lParam));
}

INT_PTR CALLBACK cDlg::StaticDlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cDlg* pDlg = static_cast<cDlg*>(FromHandle(hWnd));
  // Messages before WM_INITDIALOG, such as WM_SETFONT, find no object, and Dispatch answers them
  // with FALSE, which leaves them to the dialog manager.
  if (pDlg == nullptr && uMsg == WM_INITDIALOG && lParam != 0) {
    pDlg = reinterpret_cast<cDlg*>(lParam);
    // The class name is needed because cDlg's own Attach, with three parameters, hides the one
    // that takes a handle.
    pDlg->cWnd::Attach(hWnd);
    pDlg->m_bReachedInit = true;
  }
  return Dispatch(pDlg, hWnd, uMsg, wParam, lParam);
}

INT_PTR CALLBACK cDlg::StaticPageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cDlg* pDlg = static_cast<cDlg*>(FromHandle(hWnd));
  if (pDlg == nullptr && uMsg == WM_INITDIALOG && lParam != 0) {
    pDlg = reinterpret_cast<cDlg*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    // A page made without an object in its lParam stays unbound, and its messages get the default
    // handling.
    if (pDlg != nullptr) {
      pDlg->cWnd::Attach(hWnd);
      pDlg->m_bReachedInit = true;
    }
  }
  return Dispatch(pDlg, hWnd, uMsg, wParam, lParam);
}
