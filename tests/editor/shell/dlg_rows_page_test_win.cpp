// A page built from a generated template and its rows table: every control
// of the table is there to bind, and the page runs in a sheet as the editor
// creates them.
#include <gtest/gtest.h>
#include <windows.h>

#include "dlg_rows/sample_rows.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// Binds each row of the table by its kind.
class RowsPage : public cDlg {
 public:
  // Goes over the table twice: the first pass only counts the kinds, so each control set has its
  // full size before the second pass fills its entries one by one.
  explicit RowsPage(cWndList* pList) : cDlg(9201, nullptr, kWndPage, pList) {
    int nEdits = 0, nCombos = 0, nChecks = 0;
    for (const cDlgRowId& row : kDlgRows9201) {
      nEdits += row.nKind == kRowEdit;
      nCombos += row.nKind == kRowCombo;
      nChecks += row.nKind == kRowCheck;
    }
    m_vEdit.Resize(nEdits);
    m_vCombo.Resize(nCombos);
    m_vCheck.Resize(nChecks);
    // e, c and k count within their own set, while v runs on over all rows, so the values follow
    // the table's order. The table may have at most eight rows, the length of m_nValue.
    int e = 0, c = 0, k = 0, v = 0;
    for (const cDlgRowId& row : kDlgRows9201) {
      int32_t* pVal = &m_nValue[v++];
      if (row.nKind == kRowEdit) {
        SetCtrlDesc<int32_t>(m_vEdit.Desc(e++), row.wId, pVal, 0, 99, row.wSpinId, 1);
      } else if (row.nKind == kRowCombo) {
        SetCtrlDesc<int32_t>(m_vCombo.Desc(c++), row.wId, pVal, kLabels, 0);
      } else {
        SetCtrlDesc(m_vCheck.Desc(k++), row.wId, pVal);
      }
    }
  }
  // The controls have to be created before DataToCtrls() can put the values into them. m_bInit is
  // set last, so the test can tell that all steps were reached.
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vEdit);
    CreateCtrls(this, m_vCombo);
    CreateCtrls(this, m_vCheck);
    DataToCtrls();
    m_bInit = 1;
    return 0;
  }

  static constexpr const char* kLabels[] = {"一", "二", ""};
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  // Given out in row order: the fourth row gets 12, which the test reads back from control 1132.
  // Rows after the fourth start at 0.
  int32_t m_nValue[8] = {7, 1, 1, 12};
};

class RowsSheet : public cPropSheet {
 public:
  explicit RowsSheet(cWndList* pList) : cPropSheet(1, nullptr, pList) {
    m_pPage = new RowsPage(pList);
    AddPage(m_pPage);
  }
  ~RowsSheet() override { DeletePages(m_pPage); }
  RowsPage* m_pPage;
};

TEST(DlgRowsPage, FindsEveryControlOfItsTable) {
  // Registers the common control classes, the up-down control among them, before the sheet creates
  // its windows.
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  // Drops requests left from before, so the count of 0 at the end speaks for this sheet alone.
  TakeCloseRequests();
  cWndList list;
  RowsSheet sheet(&list);
  ASSERT_EQ(sheet.Create(), 1);
  RowsPage& page = *sheet.m_pPage;
  ASSERT_TRUE(page.m_bInit);
  for (const cDlgRowId& row : kDlgRows9201) {
    SCOPED_TRACE(row.wId);
    HWND hCtrl = GetDlgItem(page.m_hWnd, row.wId);
    ASSERT_NE(hCtrl, nullptr);
    char szClass[32] = {};
    GetClassNameA(hCtrl, szClass, sizeof(szClass));
    const char* pClass = row.nKind == kRowEdit ? "Edit" : row.nKind == kRowCombo ? "ComboBox" : "Button";
    EXPECT_STREQ(szClass, pClass);
    if (row.nKind == kRowEdit) {
      EXPECT_NE(FindCtrl(page.m_vEdit, row.wId), nullptr);
      HWND hSpin = GetDlgItem(page.m_hWnd, row.wSpinId);
      ASSERT_NE(hSpin, nullptr);
      // The spin control must be tied to the edit of its own row, not to a neighbour's.
      EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(hSpin, UDM_GETBUDDY, 0, 0)), hCtrl);
    } else if (row.nKind == kRowCombo) {
      EXPECT_NE(FindCtrl(page.m_vCombo, row.wId), nullptr);
    } else {
      EXPECT_NE(FindCtrl(page.m_vCheck, row.wId), nullptr);
    }
  }
  // The bound values reached their controls.
  char szText[16] = {};
  GetDlgItemTextA(page.m_hWnd, 1132, szText, sizeof(szText));
  EXPECT_STREQ(szText, "12");
  EXPECT_EQ(IsDlgButtonChecked(page.m_hWnd, 1150), BST_CHECKED);
  EXPECT_EQ(TakeCloseRequests(), 0);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

}  // namespace
