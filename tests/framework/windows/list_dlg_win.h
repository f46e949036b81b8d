// The page of the record list and text field tests, from template 9101 of
// list_test.rc, following the page pattern of the editor's pages: a record
// list (1160, or 1162 for a single selection) with its command set, a list
// of file names (1161), the name
// of the current record (1002) and two text fields (1200: three lines of
// ten characters; 1201: one line of eight double-byte characters).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/windows/ctrl_list_win.h"
#include "framework/windows/ctrl_set_win.h"
#include "tests/framework/windows/list_rec.h"
#include "tests/framework/windows/test_dlg_win.h"

namespace qvtest {

// Counts its refusals instead of beeping.
template <class T>
class CountingList : public cCtrlList<T> {
 public:
  int nBeeps = 0;

 protected:
  void Beep() override { ++nBeeps; }
};

struct ListSetup {
  WORD wList = 1160;  // 1162: a list box of one selected row
  int bMulti = 1;
  int nFirst = 0;
  int bTrailing = 1;
  int nMin = 1;
  int nMax = 999;
  int bNumbers = 1;
  int nType = 0;  // command set 1 of this type
};

class ListDlg : public ScriptDlg {
 public:
  ListDlg(cWndList* pList, std::vector<ListRec>* pSource, const ListSetup& setup);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;

  CountingList<ListRec>& List() { return m_vList.At(0); }
  CountingList<std::string>& Files() { return m_vFiles.At(0); }
  HWND ListWnd() const { return GetDlgItem(m_hWnd, m_Setup.wList); }

  ListSetup m_Setup;
  std::vector<ListRec> m_vWork;
  ListRec m_Edit;
  std::vector<std::string> m_vFileNames;
  std::string m_strLines, m_strOne;
  cCtrlSet<CountingList<ListRec>> m_vList;
  cCtrlSet<CountingList<std::string>> m_vFiles;
  cCtrlSet<cCtrlTextEdit> m_vText;
  std::vector<WORD> vRan;  // the command ids that ran a list operation
};

// The edit dialog of one record (template 9106), made by the list's
// EditCur and InsertWithEdit; the test's script decides its result.
class RecEditDlg : public ScriptDlg {
 public:
  RecEditDlg(WORD wTemplate, cWnd* pParent, int nKind, cWndList* pList, const cCtrl* pAnchor, int bCenter)
      : ScriptDlg(wTemplate, pParent, nKind, pList, pAnchor, bCenter) {
    script = [this] {
      ++Runs();
      if (Next()) Next()(*this);
    };
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    Ready();
    return 0;
  }
  static std::function<void(RecEditDlg&)>& Next() {
    static std::function<void(RecEditDlg&)> f;
    return f;
  }
  static int& Runs() {
    static int n = 0;
    return n;
  }
};

// A click with the left button on a row of a list box, with the keys
// (MK_SHIFT, MK_CONTROL) held as the message says; a row out of sight is
// scrolled into view first, as the user would.
void ClickRow(HWND hList, int nRow, WPARAM wKeys = 0);
std::string RowText(HWND hList, int nRow);
std::vector<int> SelectedRows(HWND hList);

}  // namespace qvtest
