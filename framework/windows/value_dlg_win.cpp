/*
 * Runs one-field modal dialogs and looks after a single modeless notice. A field dialog's
 * constructor describes its edit control in m_Desc, RunModal runs the dialog, OnInitDialog
 * attaches the control from that description, and only OK copies the field back to the caller's
 * variable. The notice is held in two globals, one for the dialog on screen and one for a request
 * still waiting for its time. No timer is set here: a waiting notice appears only if
 * ShowDueBusyDlg is called once its time has come, with BusyDlgDueIn telling how long to wait.
 */
#include "framework/windows/value_dlg_win.h"

#include <memory>
#include <new>

#include "base/platform.h"
#include "base/report.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_text_win.h"
#include "framework/windows/file_dialog_win.h"

namespace {

cBusyDlg* g_pBusyDlg = nullptr;

// A notice to be shown by ShowDueBusyDlg once its time has come.
struct cDueBusyDlg {
  // The other members count only while this is set; showing or closing a notice clears this flag
  // alone and leaves them stale.
  bool bWaiting = false;
  uint32_t nDue = 0;
  // This window, the list and the anchor are kept as plain pointers, so they must outlive the
  // wait; the texts are copied.
  cWnd* pParent = nullptr;
  cWndList* pList = nullptr;
  std::string strText, strTitle;
  cWnd* pAnchor = nullptr;
  int bCenter = 0;
};
cDueBusyDlg g_DueBusyDlg;

// Runs a dialog made on the heap and deletes it: 1 only after OK.
int RunModal(cDlg* pDlg) {
  if (pDlg == nullptr) {
    NoMemoryExit();
    return 0;
  }
  std::unique_ptr<cDlg> hold(pDlg);
  // Any result other than 1 is turned into 0, so callers can test it as a plain yes or no.
  return hold->DoModal(0) == 1 ? 1 : 0;
}

}  // namespace

template <class TCtrl>
LRESULT cFieldDlg<TCtrl>::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, m_strTitle.c_str());
  m_Edit.Attach(this, m_Desc);
  AddCtrl(&m_Edit);
  DataToCtrls();
  if (m_Edit.m_hWnd != nullptr) {
    SetFocus(m_Edit.m_hWnd);
    // A text shorter than 99 characters is selected whole, so the first key typed replaces it.
    // This follows DataToCtrls because setting an edit control's text resets its selection.
    SendMessageA(m_Edit.m_hWnd, EM_SETSEL, 0, 99);
  }
  m_bInit = 1;
  // Zero is the WM_INITDIALOG answer of a dialog that has set the focus itself.
  return 0;
}

template <class TCtrl>
void cFieldDlg<TCtrl>::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The filter decides only whether the base class sees the command; the two buttons below are
  // handled either way.
  if (CommandFilter(wParam)) cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case 1000:
      // The field is read before Close, while the dialog is still open. The other button skips
      // this step, which leaves the caller's data as it was.
      CtrlsToData();
      Close(1);
      break;
    case 1001:
      Close(0);
      break;
  }
}

// The member bodies stand in this source file, so a dialog for another control type needs its own
// line here or it will not link.
template class cFieldDlg<cCtrlEditVal<int32_t>>;
template class cFieldDlg<cCtrlTextEdit>;

cValueDlg::cValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                     const char* pTitle, const cCtrl* pAnchor, int bCenter)
    : cFieldDlg(kValueDlgId, pParent, pList, pTitle, pAnchor, bCenter) {
  SetCtrlDesc<int32_t>(m_Desc, kValueEditId, pValue, nMin, nMax, kValueSpinId, 1);
}

cValueDlg::cValueDlg(cWnd* pParent, cWndList* pList, int32_t* pValue, int32_t nMin, int32_t nMax,
                     const char* pTitle, int x, int y)
    : cFieldDlg(kValueDlgId, pParent, pList, pTitle, x, y) {
  SetCtrlDesc<int32_t>(m_Desc, kValueEditId, pValue, nMin, nMax, kValueSpinId, 1);
}

// With nMaxChars 10, the description gets 11 as the read limit, and a line limit of 10 in
// double-byte mode or 0 otherwise.
cTextDlg::cTextDlg(cWnd* pParent, cWndList* pList, std::string* pText, int nMaxChars, int bMbMode,
                   const char* pTitle, const cCtrl* pAnchor, int bCenter)
    : cFieldDlg(kTextDlgId, pParent, pList, pTitle, pAnchor, bCenter) {
  // In double-byte mode the line limit counts the characters; otherwise
  // the read limit cuts the bytes.
  SetCtrlDesc(m_Desc, kValueEditId, pText, nMaxChars + 1, bMbMode ? nMaxChars : 0, 1, bMbMode);
}

cBusyDlg::cBusyDlg(cWnd* pParent, cWndList* pList, const char* pText, const char* pTitle, cWnd* pAnchor,
                   int bCenter, int bWaitCursor)
    : cDlg(kBusyDlgId, pParent, kWndDialog, pList, pAnchor, bCenter),
      m_strText(pText != nullptr ? pText : ""),
      m_strTitle(pTitle != nullptr ? pTitle : "") {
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
  // A request still waiting is dropped first, or it would later replace this notice.
  g_DueBusyDlg.bWaiting = false;
  // The old notice goes before the new one copies its texts, so pText and pTitle must not point
  // into the strings of the notice being replaced.
  delete g_pBusyDlg;
  g_pBusyDlg = new (std::nothrow) cBusyDlg(pParent, pList, pText, pTitle, pAnchor, bCenter, bWaitCursor);
  if (g_pBusyDlg == nullptr) {
    NoMemoryExit();
    return;
  }
  if (!g_pBusyDlg->Create(kRunDisableList, 1)) {
    delete g_pBusyDlg;
    // Nulled so that GetBusyDlg reports no notice and the next delete does nothing.
    g_pBusyDlg = nullptr;
    return;
  }
  SetDlgItemString(g_pBusyDlg->m_hWnd, kBusyTextId, g_pBusyDlg->m_strText);
}

// A second call replaces the waiting request and restarts its delay; a notice already on screen
// stays there.
void ShowBusyDlgLater(uint32_t nDelayMs, cWnd* pParent, cWndList* pList, const char* pText,
                      const char* pTitle, cWnd* pAnchor, int bCenter) {
  cDueBusyDlg& due = g_DueBusyDlg;
  due.bWaiting = true;
  due.nDue = PlatformMilliseconds() + nDelayMs;
  due.pParent = pParent;
  due.pList = pList;
  due.strText = pText != nullptr ? pText : "";
  due.strTitle = pTitle != nullptr ? pTitle : "";
  due.pAnchor = pAnchor;
  due.bCenter = bCenter;
  SetWaitCursor();
}

DWORD BusyDlgDueIn() {
  if (!g_DueBusyDlg.bWaiting) return INFINITE;
  // Signed, so that a time past (and the clock's wrap) reads as due.
  const int32_t nLeft = static_cast<int32_t>(g_DueBusyDlg.nDue - PlatformMilliseconds());
  // With nDue 5 and the clock at 4294967291, just before its wrap, the difference is 10 ms. With
  // nDue 100 and the clock at 130 it is -30, which gives 0. This holds for delays below 2^31 ms.
  return nLeft > 0 ? static_cast<DWORD>(nLeft) : 0;
}

void ShowDueBusyDlg() {
  // INFINITE is not zero either, so this also returns when nothing waits.
  if (BusyDlgDueIn() != 0) return;
  // Copied so that the texts passed on stay valid even if another request is stored while the
  // notice is being created.
  const cDueBusyDlg due = g_DueBusyDlg;
  ShowBusyDlg(due.pParent, due.pList, due.strText.c_str(), due.strTitle.c_str(), due.pAnchor, due.bCenter, 1);
}

void CloseBusyDlg() {
  g_DueBusyDlg.bWaiting = false;
  delete g_pBusyDlg;
  g_pBusyDlg = nullptr;
  // Also needed when no notice ever appeared, since ShowBusyDlgLater set the wait cursor at once.
  SetArrowCursor();
}

cBusyDlg* GetBusyDlg() {
  return g_pBusyDlg;
}
