/*
 * Runs modal dialogs that edit one number or one text, and keeps one busy dialog up between
 * ShowBusyDlg and CloseBusyDlg. The constructors fill a descriptor with the caller's variable,
 * OnInitDialog attaches the edit to it, and OkCancel writes the edit back before closing with 1.
 * The variable must therefore outlive the dialog.
 */
#include "framework/value_dlg_win.h"

#include <memory>
#include <new>

#include "framework/ctrl_set_win.h"
#include "framework/dlg_text_win.h"
#include "framework/file_dialog_win.h"
#include "framework/report.h"

namespace {

// Owned here; null while no busy dialog is up.
cBusyDlg* g_pBusyDlg = nullptr;

// The edit's text selected, with the focus, so typing replaces it.
void SelectEdit(const cCtrl& edit) {
  if (edit.m_hWnd == nullptr) return;
  SetFocus(edit.m_hWnd);
  // An end position past the text stops at the text's end, so a three-digit number is selected
  // whole.
  SendMessageA(edit.m_hWnd, EM_SETSEL, 0, 99);
}

// OK writes the controls into the data and closes with 1, Cancel with 0.
void OkCancel(cDlg& dlg, WPARAM wParam) {
  // The low word of a command's wParam is the control's id; other ids do nothing here.
  switch (LOWORD(wParam)) {
    case 1000:
      // Done before Close, while the controls are still there to be read.
      dlg.CtrlsToData();
      dlg.Close(1);
      break;
    case 1001:
      dlg.Close(0);
      break;
  }
}

// Runs a dialog made on the heap and deletes it: 1 only after OK.
int RunModal(cDlg* pDlg) {
  // The callers allocate with std::nothrow, so a failed allocation arrives here as null.
  if (pDlg == nullptr) {
    NoMemoryExit();
    return 0;
  }
  std::unique_ptr<cDlg> hold(pDlg);
  return hold->DoModal(0) == 1 ? 1 : 0;
}

}  // namespace

cValueDlg::cValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                     const char* pTitle, const cCtrl* pAnchor, int bCenter)
    : cDlg(kValueDlgId, pParent, kWndDialog, pList, pAnchor, bCenter),
      m_strTitle(pTitle != nullptr ? pTitle : "") {
  // Only the descriptor is filled here; the edit has no window to attach to until OnInitDialog.
  SetCtrlDesc<int32_t>(m_Desc, kValueEditId, pValue, nMin, nMax, kValueSpinId, 1);
}

cValueDlg::cValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                     const char* pTitle, int x, int y)
    : cDlg(kValueDlgId, pParent, kWndDialog, pList, x, y), m_strTitle(pTitle != nullptr ? pTitle : "") {
  SetCtrlDesc<int32_t>(m_Desc, kValueEditId, pValue, nMin, nMax, kValueSpinId, 1);
}

LRESULT cValueDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, m_strTitle.c_str());
  m_Edit.Attach(this, m_Desc);
  AddCtrl(&m_Edit);
  // Comes after AddCtrl, so the edit is among the controls filled, and before SelectEdit, so there
  // is text to select.
  DataToCtrls();
  SelectEdit(m_Edit);
  m_bInit = 1;
  return 0;
}

void cValueDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // CommandFilter decides only whether the base class sees the command; OkCancel runs either way.
  if (CommandFilter(wParam)) cDlg::OnCommand(wParam, lParam);
  OkCancel(*this, wParam);
}

// With nMaxChars 10 the read limit is 11 in both modes, while the line limit is 10 with bMbMode
// set and 0 without it.
cTextDlg::cTextDlg(cWnd* pParent, cWndList* pList, std::string* pText, int nMaxChars, int bMbMode,
                   const char* pTitle, const cCtrl* pAnchor, int bCenter)
    : cDlg(kTextDlgId, pParent, kWndDialog, pList, pAnchor, bCenter),
      m_strTitle(pTitle != nullptr ? pTitle : "") {
  // In double-byte mode the line limit counts the characters; otherwise
  // the read limit cuts the bytes.
  SetCtrlDesc(m_Desc, kValueEditId, pText, nMaxChars + 1, bMbMode ? nMaxChars : 0, 1, bMbMode);
}

LRESULT cTextDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, m_strTitle.c_str());
  m_Edit.Attach(this, m_Desc);
  AddCtrl(&m_Edit);
  DataToCtrls();
  SelectEdit(m_Edit);
  m_bInit = 1;
  return 0;
}

void cTextDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CommandFilter(wParam)) cDlg::OnCommand(wParam, lParam);
  OkCancel(*this, wParam);
}

cBusyDlg::cBusyDlg(cWnd* pParent, cWndList* pList, const char* pText, const char* pTitle, cWnd* pAnchor,
                   int bCenter, int bWaitCursor)
    : cDlg(kBusyDlgId, pParent, kWndDialog, pList, pAnchor, bCenter),
      m_strText(pText != nullptr ? pText : ""),
      m_strTitle(pTitle != nullptr ? pTitle : "") {
  // Set before the dialog has a window; CloseBusyDlg brings the arrow back.
  if (bWaitCursor) SetWaitCursor();
}

LRESULT cBusyDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, m_strTitle.c_str());
  cCtrlStatic::Desc desc;
  desc.wId = kBusyTextId;
  m_Text.Attach(this, desc);
  AddCtrl(&m_Text);
  DataToCtrls();
  // The descriptor above carries only the control's id, so the message is put in separately.
  SetDlgItemString(m_hWnd, kBusyTextId, m_strText);
  m_bInit = 1;
  return 0;
}

int RunValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                const char* pTitle, const cCtrl* pAnchor, int bCenter) {
  return RunModal(new (std::nothrow) cValueDlg(pParent, pList, pValue, nMin, nMax, pTitle, pAnchor, bCenter));
}

int RunValueDlgAt(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                  const char* pTitle, int x, int y) {
  return RunModal(new (std::nothrow) cValueDlg(pParent, pList, pValue, nMin, nMax, pTitle, x, y));
}

int RunTextDlg(cWnd* pParent, cWndList* pList, std::string* pText, int nMaxChars, int bMbMode,
               const char* pTitle, const cCtrl* pAnchor, int bCenter) {
  return RunModal(new (std::nothrow)
                      cTextDlg(pParent, pList, pText, nMaxChars, bMbMode, pTitle, pAnchor, bCenter));
}

void ShowBusyDlg(cWnd* pParent, cWndList* pList, const char* pText, const char* pTitle, cWnd* pAnchor,
                 int bCenter, int bWaitCursor) {
  // An earlier busy dialog goes first, so two never exist together; deleting null does nothing.
  delete g_pBusyDlg;
  g_pBusyDlg = new (std::nothrow) cBusyDlg(pParent, pList, pText, pTitle, pAnchor, bCenter, bWaitCursor);
  if (g_pBusyDlg == nullptr) {
    NoMemoryExit();
    return;
  }
  // A dialog whose window could not be made is dropped at once, so GetBusyDlg does not hand it
  // out.
  if (!g_pBusyDlg->Create(kRunDisableList, 1)) {
    delete g_pBusyDlg;
    g_pBusyDlg = nullptr;
    return;
  }
  SetDlgItemString(g_pBusyDlg->m_hWnd, kBusyTextId, g_pBusyDlg->m_strText);
}

// May be called with no busy dialog up: the delete does nothing and the arrow cursor is still set.
void CloseBusyDlg() {
  delete g_pBusyDlg;
  g_pBusyDlg = nullptr;
  SetArrowCursor();
}

// The caller must not delete the result or keep it past the next ShowBusyDlg or CloseBusyDlg.
cBusyDlg* GetBusyDlg() {
  return g_pBusyDlg;
}
