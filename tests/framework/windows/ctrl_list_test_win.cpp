// The record-list editor under Wine on a real list box, driven by clicks,
// commands and keys: 25 numbered rows and the trailing row, pasting three
// rows at row 2, pasting five rows into a list at 997 of 999, deleting at
// the minimum, the record count, a multiple selection cut short by the
// record count and then deleted, cut, copy and paste of records, right
// clicks resolved by the list box, the kept top row, the pop-up menus, the
// edit dialogs, and a list of file names in data order.
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/framework/windows/list_dlg_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

class CtrlListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    cHook::Remove();
    // No element access went out of range (it would close the main window).
    EXPECT_EQ(TakeCloseRequests(), 0);
    for (const ShownBox& box : TakeShownBoxes()) ADD_FAILURE() << "box: " << box.text;
  }
  // Runs a page over the source with the script: the page's result.
  INT_PTR Run(std::vector<ListRec>& src, const ListSetup& setup,
              const std::function<void(ListDlg&)>& script) {
    ListDlg dlg(&list_, &src, setup);
    dlg.script = [&] { script(dlg); };
    return dlg.DoModal(0);
  }
  cWndList list_;
};

// The command of a key of the list's set, with the list focused as the
// accelerator table needs.
void Command(ListDlg& d, WORD wId) {
  SetFocus(d.ListWnd());
  ASSERT_EQ(GetFocus(), d.ListWnd());
  SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(wId, 1), 0);
}

std::vector<std::string> Names(const std::vector<ListRec>& v) {
  std::vector<std::string> out;
  for (const ListRec& r : v) out.push_back(r.name);
  return out;
}

TEST_F(CtrlListTest, NumberedRowsAndTheTrailingRow) {
  std::vector<ListRec> src = ListRecs(26);
  ListSetup setup;
  setup.nFirst = 1;
  EXPECT_EQ(Run(src, setup,
                [](ListDlg& d) {
                  HWND h = d.ListWnd();
                  ASSERT_EQ(SendMessageA(h, LB_GETCOUNT, 0, 0), 26);
                  EXPECT_EQ(RowText(h, 0), "01 r1");
                  EXPECT_EQ(RowText(h, 24), "25 r25");
                  EXPECT_EQ(RowText(h, 25), std::string(64, '-'));
                  EXPECT_EQ(ItemText(d.m_hWnd, 1002), "r1");
                  // The trailing row shows the blank record.
                  ClickRow(h, 25);
                  EXPECT_EQ(d.List().GetCurRow(), 25);
                  EXPECT_EQ(d.List().GetCurPos(), -1);
                  EXPECT_EQ(ItemText(d.m_hWnd, 1002), "");
                  ClickRow(h, 3);
                  EXPECT_EQ(ItemText(d.m_hWnd, 1002), "r4");
                  // The page's field edits the current record.
                  SetItemText(d.m_hWnd, 1002, "renamed");
                  EXPECT_EQ(d.m_vWork[4].name, "renamed");
                  EXPECT_EQ(RowText(h, 3), "04 renamed");
                  EXPECT_EQ(SelectedRows(h), std::vector<int>{3});
                  Click(d.m_hWnd, 1000);
                }),
            1);
  EXPECT_EQ(src[4].name, "renamed");
  EXPECT_EQ(src.size(), 26u);
}

TEST_F(CtrlListTest, PastesThreeRowsAtRowTwo) {
  std::vector<ListRec> src = ListRecs(10);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = d.ListWnd();
    ClickRow(h, 5);
    ClickRow(h, 7, MK_SHIFT);
    EXPECT_EQ(SelectedRows(h), (std::vector<int>{5, 6, 7}));
    Command(d, 40001);  // Ctrl+C
    ClickRow(h, 2);
    Command(d, 40007);  // Ctrl+V
    EXPECT_EQ(d.vRan, (std::vector<WORD>{40001, 40007}));
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r1", "r5", "r6", "r7", "r2", "r3", "r4",
                                                          "r5", "r6", "r7", "r8", "r9"}));
    EXPECT_EQ(RowText(h, 2), "03 r5");
    EXPECT_EQ(RowText(h, 5), "06 r2");
    EXPECT_EQ(SendMessageA(h, LB_GETCOUNT, 0, 0), 14);
    EXPECT_EQ(ItemText(d.m_hWnd, 1002), "r5");  // the first copy
    EXPECT_EQ(d.List().GetCurRow(), 2);
    Click(d.m_hWnd, 1001);
  });
  EXPECT_EQ(src.size(), 10u);  // cancelled: the source stays
}

TEST_F(CtrlListTest, PastingFiveRowsAtTheMaximumInsertsTwoAndBeepsOnce) {
  std::vector<ListRec> src = ListRecs(997);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = d.ListWnd();
    ClickRow(h, 0);
    ClickRow(h, 4, MK_SHIFT);
    Command(d, 40001);
    ClickRow(h, 10);
    Command(d, 40007);
    EXPECT_EQ(d.m_vWork.size(), 999u);
    EXPECT_EQ(d.List().nBeeps, 1);
    EXPECT_EQ(d.m_vWork[10].name, "r0");
    EXPECT_EQ(d.m_vWork[11].name, "r1");
    EXPECT_EQ(d.m_vWork[12].name, "r10");
    EXPECT_EQ(SendMessageA(h, LB_GETCOUNT, 0, 0), 1000);
    EXPECT_EQ(RowText(h, 998), "999 r996");
    Click(d.m_hWnd, 1000);
  });
  EXPECT_EQ(src.size(), 999u);
}

TEST_F(CtrlListTest, DeletingAtTheMinimumIsRefused) {
  std::vector<ListRec> src = ListRecs(2);
  ListSetup setup;
  setup.nType = 1;
  setup.nMin = 2;
  Run(src, setup, [](ListDlg& d) {
    HWND h = d.ListWnd();
    ClickRow(h, 1);
    Command(d, 40032);  // Delete
    EXPECT_EQ(d.List().nBeeps, 1);
    EXPECT_EQ(d.m_vWork.size(), 2u);
    EXPECT_TRUE(d.vRan.empty());
    // Insert (Ctrl+I of type 1) before row 1, then delete is allowed again.
    Command(d, 40033);
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "", "r1"}));
    Command(d, 40032);
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r1"}));
    Click(d.m_hWnd, 1001);
  });
}

TEST_F(CtrlListTest, SetCountThenDeleteAfterAMultipleSelection) {
  std::vector<ListRec> src = ListRecs(10);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = d.ListWnd();
    EXPECT_EQ(d.List().SetCount(12), 1);
    EXPECT_EQ(d.m_vWork.size(), 12u);
    EXPECT_EQ(d.m_vWork[11], ListRec());
    EXPECT_EQ(SendMessageA(h, LB_GETCOUNT, 0, 0), 13);
    ClickRow(h, 5);
    ClickRow(h, 8, MK_SHIFT);
    EXPECT_EQ(d.List().GetSelCount(), 4);
    EXPECT_EQ(d.List().SetCount(3), 1);
    d.RefreshLists();
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r1", "r2"}));
    EXPECT_EQ(d.List().m_vSel.size(), 4u);
    EXPECT_EQ(SelectedRows(h), std::vector<int>{0});
    Command(d, 40008);  // Delete of type 0 clears
    EXPECT_EQ(d.m_vWork[0], ListRec());
    EXPECT_EQ(d.List().DeleteRows(-1, 0), 1);
    d.RefreshLists();
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(SelectedRows(h), std::vector<int>{0});
    EXPECT_EQ(d.List().SetCount(0), 0);  // below the minimum
    EXPECT_EQ(d.List().nBeeps, 1);
    Click(d.m_hWnd, 1001);
  });
}

TEST_F(CtrlListTest, CutCopyAndPasteRoundTrip) {
  std::vector<ListRec> src = ListRecs(6);
  const std::vector<ListRec> original = src;
  Run(src, ListSetup(), [&](ListDlg& d) {
    HWND h = d.ListWnd();
    ClickRow(h, 1);
    ClickRow(h, 2, MK_SHIFT);
    Command(d, 40009);  // Ctrl+X
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r3", "r4", "r5"}));
    ClickRow(h, 4);  // the trailing row: paste appends
    Command(d, 40007);
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r3", "r4", "r5", "r1", "r2"}));
    // And back.
    ClickRow(h, 4);
    ClickRow(h, 5, MK_SHIFT);
    Command(d, 40009);
    ClickRow(h, 1);
    Command(d, 40007);
    EXPECT_EQ(d.m_vWork, original);
    // A copy pastes as often as wanted; the menu's ids do the same.
    ClickRow(h, 0);
    Command(d, 40039);
    ClickRow(h, 6);
    Command(d, 40040);
    Command(d, 40040);
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5", "r0", "r0"}));
    Click(d.m_hWnd, 1000);
  });
  EXPECT_EQ(src.size(), 8u);
  EXPECT_EQ(src[6], original[0]);
}

TEST_F(CtrlListTest, KeysOfTheCommandSetReachTheList) {
  std::vector<ListRec> src = ListRecs(4);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = d.ListWnd();
    EXPECT_TRUE(WithFocus(d.m_hWnd, h, [&] {
      d.vRan.clear();
      d.m_vWork = ListRecs(4);
      d.List().GetItemText();
      ClickRow(h, 1);
      // Through the keyboard hook: Ctrl+C, then Ctrl+V on row 3.
      SendKeys({VK_CONTROL, 'C', -'C', -VK_CONTROL});
      PumpUntil([&] { return d.vRan.size() >= 1; });
      ClickRow(h, 3);
      SendKeys({VK_CONTROL, 'V', -'V', -VK_CONTROL});
      PumpUntil([&] { return d.vRan.size() >= 2; });
    }));
    EXPECT_EQ(d.vRan, (std::vector<WORD>{40001, 40007}));
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "r1", "r2", "r1", "r3"}));
    Click(d.m_hWnd, 1001);
  });
}

TEST_F(CtrlListTest, RightClicksUseTheListBoxsOwnRows) {
  std::vector<ListRec> src = ListRecs(5);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = d.ListWnd();
    RECT rc;
    SendMessageA(h, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rc));
    POINT pt = {rc.left + 5, rc.bottom - 1};  // the row's last pixel line
    ClientToScreen(h, &pt);
    EXPECT_EQ(d.List().OnClick(pt), 1);
    EXPECT_EQ(d.List().GetCurRow(), 3);
    EXPECT_EQ(SelectedRows(h), std::vector<int>{3});
    EXPECT_EQ(ItemText(d.m_hWnd, 1002), "r3");
    // Below the last row, and outside the list: no menu.
    SendMessageA(h, LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&rc));
    pt = {rc.left + 5, rc.bottom + 10};
    ClientToScreen(h, &pt);
    EXPECT_EQ(d.List().OnClick(pt), 0);
    pt = {-5, -5};
    ClientToScreen(h, &pt);
    EXPECT_EQ(d.List().OnClick(pt), 0);
    EXPECT_EQ(d.List().GetCurRow(), 3);
    // The pop-up menu of set 1, type 0.
    HMENU m = d.List().m_hPopup;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(GetMenuItemCount(m), 5);
    const UINT ids[] = {40038, 40039, 40040, 0, 40041};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetMenuItemID(m, i), ids[i]);
    Click(d.m_hWnd, 1001);
  });
}

TEST_F(CtrlListTest, TheTopRowStaysAfterAnEdit) {
  std::vector<ListRec> src = ListRecs(100);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = d.ListWnd();
    ClickRow(h, 2);
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), 0);
    SendMessageA(h, WM_VSCROLL, SB_ENDSCROLL, 0);
    const LRESULT nTop = SendMessageA(h, LB_GETTOPINDEX, 0, 0);
    EXPECT_GT(nTop, 30);
    SetItemText(d.m_hWnd, 1002, "edited");
    EXPECT_EQ(d.m_vWork[2].name, "edited");
    EXPECT_EQ(SendMessageA(h, LB_GETTOPINDEX, 0, 0), nTop);
    Click(d.m_hWnd, 1001);
  });
}

TEST_F(CtrlListTest, EditDialogsOnTheCurrentRecord) {
  std::vector<ListRec> src = ListRecs(3);
  ListSetup setup;
  setup.wList = 1162;
  setup.bMulti = 0;
  setup.nType = 1;
  setup.nMax = 4;
  Run(src, setup, [](ListDlg& d) {
    HWND h = d.ListWnd();
    RecEditDlg::Runs() = 0;
    ClickRow(h, 1);
    // Edit and confirm: the row shows the new name.
    RecEditDlg::Next() = [&](RecEditDlg& e) {
      d.m_vWork[1].name = "edited";
      e.Close(1);
    };
    EXPECT_EQ(d.List().EditCur<RecEditDlg>(9106, 2, 1), 1);
    EXPECT_EQ(RowText(h, 1), "2 edited");
    EXPECT_EQ(d.List().m_nLastOp, kListOpEdit);
    // Insert, cancelled: the record goes again.
    RecEditDlg::Next() = [&](RecEditDlg& e) {
      EXPECT_EQ(d.m_vWork.size(), 4u);
      e.Close(0);
    };
    EXPECT_EQ(d.List().InsertWithEdit<RecEditDlg>(9106, 2, 1), 0);
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "edited", "r2"}));
    // Insert, confirmed: the row after it becomes current.
    RecEditDlg::Next() = [&](RecEditDlg& e) {
      d.m_vWork[1].name = "inserted";
      e.Close(1);
    };
    EXPECT_EQ(d.List().InsertWithEdit<RecEditDlg>(9106, 2, 1), 1);
    EXPECT_EQ(Names(d.m_vWork), (std::vector<std::string>{"r0", "inserted", "edited", "r2"}));
    EXPECT_EQ(d.List().GetCurRow(), 2);
    // At the maximum the insert is refused and no dialog opens.
    EXPECT_EQ(d.List().InsertWithEdit<RecEditDlg>(9106, 2, 1), 0);
    EXPECT_EQ(RecEditDlg::Runs(), 3);
    // No current record: no dialog.
    ClickRow(h, 4);
    EXPECT_EQ(d.List().EditCur<RecEditDlg>(9106, 0, 0), 0);
    EXPECT_EQ(RecEditDlg::Runs(), 3);
    Click(d.m_hWnd, 1001);
  });
}

TEST_F(CtrlListTest, AFileListKeepsDataOrderWithinItsMaximum) {
  std::vector<ListRec> src = ListRecs(1);
  Run(src, ListSetup(), [](ListDlg& d) {
    HWND h = GetDlgItem(d.m_hWnd, 1161);
    d.Files().AddStrings({"c.bmp", "a.bmp", "b.bmp"}, 1);
    d.Files().AddString("a.bmp", 1);
    EXPECT_EQ(SendMessageA(h, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(RowText(h, 0), "c.bmp");
    EXPECT_EQ(RowText(h, 2), "b.bmp");
    std::vector<std::string> many(1200, "x.bmp");
    d.Files().AddStrings(many, 0);
    EXPECT_EQ(d.m_vFileNames.size(), 1000u);
    EXPECT_EQ(d.Files().nBeeps, 1);
    d.Files().AddString("y.bmp", 0);
    EXPECT_EQ(d.Files().nBeeps, 2);
    d.Files().ResetStrings();
    EXPECT_EQ(SendMessageA(h, LB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(d.m_vFileNames.empty());
    Click(d.m_hWnd, 1001);
  });
}

}  // namespace
