/*
 * Runs a dialog page that ties list boxes and text fields to vectors and strings, and works list
 * boxes through messages. The constructor only describes the controls; OnInitDialog creates them,
 * fills them and then calls Ready. After that OnCommand turns each command into a close, a list
 * operation or a stored edit, and refreshes the controls that did not cause it.
 */
#include "tests/framework/windows/list_dlg_win.h"

namespace qvtest {

ListDlg::ListDlg(cWndList* pList, std::vector<ListRec>* pSource, const ListSetup& setup)
    : ScriptDlg(9101, nullptr, kWndDialog, pList), m_Setup(setup) {
  m_vList.Resize(1);
  SetCtrlDesc<ListRec>(m_vList.Desc(0), setup.wList, pSource, &m_vWork, &m_Edit, setup.bMulti, ListRecName,
                       setup.bNumbers, setup.nMin, setup.nMax, setup.nFirst, setup.bTrailing, 0);
  m_vFiles.Resize(1);
  SetCtrlDesc<std::string>(m_vFiles.Desc(0), 1161, nullptr, &m_vFileNames, nullptr, 0, nullptr, 0, 0, 1000, 0,
                           0, 0);
  m_vText.Resize(3);
  SetCtrlDesc(m_vText.Desc(0), 1002, &m_Edit.name, 100, 0, 1, 0);
  SetCtrlDesc(m_vText.Desc(1), 1200, &m_strLines, 0, 10, 3, 0);
  SetCtrlDesc(m_vText.Desc(2), 1201, &m_strOne, 100, 8, 1, 1);
}

LRESULT ListDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vList);
  CreateCtrls(this, m_vFiles);
  CreateCtrls(this, m_vText);
  const int nType = m_Setup.nType;
  List().SetCmdSet(nType == 0 ? 105 : 108, nType == 0 ? 112 : 115, nType, 1);
  List().SetCurPos(0, 1);
  DataToCtrls();
  Ready();
  return 0;
}

void ListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  const WORD wId = LOWORD(wParam);
  if (wId == 1000) {
    // Only this way out copies the controls back to the data; 1001 closes with 0 and leaves the
    // data as it was.
    CtrlsToData();
    Close(1);
    return;
  }
  if (wId == 1001) {
    Close(0);
    return;
  }
  if (wId == m_Setup.wList && HIWORD(wParam) == LBN_SELCHANGE) {
    List().OnSelChange();
    UpdateCtrlsExcept(&List());
  }
  // The menu handler is asked only if the key handler declined, so one command is not run twice.
  if (List().OnCommandKey(wId) || List().OnCommandMenu(wId)) {
    vRan.push_back(wId);
    UpdateCtrlsExcept(&List());
  } else if (GetChangedCtrlId(wParam) == 1002) {
    // The field writes to m_Edit.name, part of the record the list was given for editing, so it
    // must be read before the list stores that record.
    m_vText.At(0).CtrlToData();
    List().StoreEditRecord();
  }
  RefreshLists();
}

void ClickRow(HWND hList, int nRow, WPARAM wKeys) {
  RECT rc, rcClient;
  GetClientRect(hList, &rcClient);
  SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
  if (rc.top < 0 || rc.bottom > rcClient.bottom)
    SendMessageA(hList, LB_SETTOPINDEX, static_cast<WPARAM>(nRow), 0);
  // Scrolling moves the row, so its rectangle is fetched again before the middle is worked out.
  SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
  const LPARAM pt = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  SendMessageA(hList, WM_LBUTTONDOWN, MK_LBUTTON | wKeys, pt);
  SendMessageA(hList, WM_LBUTTONUP, wKeys, pt);
}

std::string RowText(HWND hList, int nRow) {
  const LRESULT n = SendMessageA(hList, LB_GETTEXTLEN, static_cast<WPARAM>(nRow), 0);
  if (n < 0) return "<none>";
  // The extra byte holds the zero that LB_GETTEXT writes, and is cut off afterwards.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&s[0]));
  s.resize(static_cast<size_t>(n));
  return s;
}

std::vector<int> SelectedRows(HWND hList) {
  std::vector<int> v;
  const int n = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    if (SendMessageA(hList, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) v.push_back(i);
  }
  return v;
}

}  // namespace qvtest
