// The record-list editor's rows, selection and clipboard over a fake list
// box: numbered rows and the trailing row, pasting before the current row
// up to the maximum, deleting down to the minimum, the record count, the
// selection flags that follow every rebuild, the command sets and keys,
// inserting with an edit, the linked-list mode and lists over strings, and
// the rows a long list rewrites after a command.
#include "framework/windows/record_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "base/report.h"
#include "tests/framework/windows/fake_list_box.h"
#include "tests/framework/windows/list_rec.h"
#include "tests/support/platform_host.h"

namespace {

using qvtest::FakeList;

using Rec = qvtest::ListRec;
using qvtest::ListRecs;

class RecordListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // No access went out of range.
    EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
    qvtest::TakeShownBoxes();
  }
  // A list over nCount records.
  void Bind(int nCount, int bMulti, int nFirst, int bTrailing, int nMin, int nMax, int bNumbers = 0,
            int bAllowNone = 0) {
    src = ListRecs(nCount);
    FakeList<Rec>::Desc d;
    SetListDesc<Rec>(d, 0, &edit, bMulti, qvtest::ListRecName, bNumbers, nMin, nMax, nFirst, bTrailing, bAllowNone);
    d.pSource = &src;
    d.pWork = &work;
    list.Bind(d);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> v;
    for (const Rec& r : work) v.push_back(r.name);
    return v;
  }

  // The rows of numbered records with a trailing row, as a rebuild makes
  // them.
  std::vector<std::string> FreshRows() const {
    std::vector<std::string> v;
    const size_t nWidth = std::to_string(work.size()).size();
    for (size_t i = 0; i < work.size(); ++i) {
      std::string strNumber = std::to_string(i + 1);
      strNumber.insert(0, nWidth - strNumber.size(), '0');
      v.push_back(strNumber + " " + work[i].name);
    }
    v.push_back(std::string(64, '-'));
    return v;
  }

  std::vector<Rec> src, work;
  Rec edit;
  FakeList<Rec> list;
};

TEST_F(RecordListTest, RowsAreNumberedAfterTheHiddenRecordsWithATrailingRow) {
  struct Row {
    int count, first, numbers;
    std::vector<std::string> head;
    size_t rows;
  } rows[] = {
      {26, 1, 1, {"01 r1", "02 r2"}, 26},  // 25 record rows and the separator
      {10, 0, 1, {"01 r0", "02 r1"}, 11}, {9, 0, 1, {"1 r0", "2 r1"}, 10},
      {3, 0, 0, {"r0", "r1"}, 4},         {0, 0, 1, {}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    Bind(r.count, 1, r.first, 1, 0, 999, r.numbers);
    ASSERT_EQ(list.items.size(), r.rows);
    for (size_t i = 0; i < r.head.size(); ++i) EXPECT_EQ(list.items[i], r.head[i]);
    EXPECT_EQ(list.items.back(), std::string(64, '-'));
    EXPECT_EQ(list.m_vSel.size(), r.rows);
  }
  Bind(26, 1, 1, 1, 1, 999, 1);
  EXPECT_EQ(list.items[24], "25 r25");
  EXPECT_EQ(work, src);
  // Row 0 is current and the page's record shows it.
  EXPECT_EQ(list.GetCurRow(), 0);
  EXPECT_EQ(list.GetCurPos(), 1);
  EXPECT_EQ(edit, src[1]);
  // The trailing row stands for no record: the blank record shows.
  list.UserSelect({25}, 25);
  EXPECT_EQ(list.GetCurRow(), 25);
  EXPECT_EQ(list.GetCurPos(), -1);
  EXPECT_EQ(edit, Rec());
}

TEST_F(RecordListTest, PastesBeforeTheCurrentRow) {
  Bind(10, 1, 0, 1, 1, 999);
  list.UserSelect({3, 4, 5}, 3);
  ASSERT_EQ(list.CopyRows(), 1);
  EXPECT_EQ(list.m_nLastOp, kListOpCopy);
  list.UserSelect({2}, 2);
  ASSERT_EQ(list.PasteRows(), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "r1", "r3", "r4", "r5", "r2", "r3", "r4", "r5", "r6",
                                               "r7", "r8", "r9"}));
  EXPECT_EQ(edit.name, "r3");  // the first copy shows
  EXPECT_EQ(list.GetCurRow(), 2);
  EXPECT_EQ(list.items.size(), 14u);
  // The clipboard stays: a second paste, this time on the trailing row.
  list.UserSelect({13}, 13);
  ASSERT_EQ(list.PasteRows(), 1);
  EXPECT_EQ(work.size(), 16u);
  EXPECT_EQ(work.back().name, "r5");
  EXPECT_EQ(list.beeps, 0);
  EXPECT_EQ(src.size(), 10u);  // the source waits for confirmation
  list.StoreToSource();
  EXPECT_EQ(src, work);
}

TEST_F(RecordListTest, PasteStopsAtTheMaximumWithOneBeep) {
  Bind(997, 1, 0, 1, 1, 999);
  list.UserSelect({0, 1, 2, 3, 4}, 0);
  list.CopyRows();
  list.UserSelect({10}, 10);
  EXPECT_EQ(list.PasteRows(), 1);
  EXPECT_EQ(work.size(), 999u);
  EXPECT_EQ(list.beeps, 1);
  EXPECT_EQ(work[10].name, "r0");
  EXPECT_EQ(work[11].name, "r1");
  EXPECT_EQ(work[12].name, "r10");
  // Full: refused.
  EXPECT_EQ(list.PasteRows(), 0);
  EXPECT_EQ(list.AppendRow(), 0);
  EXPECT_EQ(list.InsertRow(), 0);
  EXPECT_EQ(list.beeps, 4);
  EXPECT_EQ(work.size(), 999u);
}

TEST_F(RecordListTest, PasteNeedsACurrentRow) {
  Bind(3, 1, 0, 0, 0, 99, 0, 1);
  list.CopyRows();
  list.UserSelect({}, 0);
  EXPECT_EQ(list.GetCurRow(), -1);
  EXPECT_EQ(list.PasteRows(), 0);
  EXPECT_EQ(list.beeps, 1);
  EXPECT_EQ(work.size(), 3u);
}

TEST_F(RecordListTest, DeletingStopsAtTheMinimum) {
  for (int multi = 0; multi < 2; ++multi) {
    SCOPED_TRACE(multi);
    Bind(3, multi, 0, 1, 3, 99);
    list.beeps = 0;
    list.UserSelect({1}, 1);
    EXPECT_EQ(list.DeleteRows(-1, 0), 0);
    EXPECT_EQ(list.beeps, 1);
    EXPECT_EQ(work.size(), 3u);
    // A cut copies, then is refused.
    list.m_vClip.clear();
    EXPECT_EQ(list.CutRows(), 0);
    EXPECT_EQ(list.m_vClip.size(), 1u);
    EXPECT_EQ(list.m_vClip[0].name, "r1");
    EXPECT_EQ(work.size(), 3u);
  }
}

TEST_F(RecordListTest, DeletingTheLastRecordMovesUpAndTheOnlyOneLeavesNone) {
  Bind(3, 0, 0, 1, 0, 99);
  list.UserSelect({}, 2);
  EXPECT_EQ(list.DeleteRows(-1, 0), 1);
  EXPECT_EQ(list.GetCurRow(), 1);
  EXPECT_EQ(edit.name, "r1");
  list.UserSelect({}, 0);
  EXPECT_EQ(list.DeleteRows(-1, 0), 1);
  EXPECT_EQ(edit.name, "r1");  // the record that moved up
  EXPECT_EQ(list.DeleteRows(0, 1), 1);
  EXPECT_TRUE(work.empty());
  EXPECT_EQ(edit, Rec());
  EXPECT_EQ(list.m_nLastOp, kListOpDelete);

  // Multiple selection: the selected rows go, the current row moves with
  // the rows above it.
  Bind(6, 1, 0, 1, 0, 99);
  list.UserSelect({1, 3, 4}, 4);
  EXPECT_EQ(list.DeleteRows(-1, 0), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "r2", "r5"}));
  EXPECT_EQ(list.GetCurRow(), 2);
  EXPECT_EQ(list.Selected(), std::vector<int>{2});
  EXPECT_EQ(edit.name, "r5");
  // The last record of a list without trailing row: the row above stays.
  Bind(3, 1, 0, 0, 0, 99, 0, 1);
  list.UserSelect({2}, 2);
  EXPECT_EQ(list.DeleteRows(-1, 0), 1);
  EXPECT_EQ(list.GetCurRow(), 1);
  EXPECT_EQ(edit.name, "r1");
  // Nothing selected: refused.
  list.UserSelect({}, 0);
  list.beeps = 0;
  EXPECT_EQ(list.DeleteRows(-1, 0), 0);
  EXPECT_EQ(list.beeps, 1);
}

TEST_F(RecordListTest, SetCountKeepsTheFirstRecordsOrAddsDefaults) {
  Bind(11, 0, 1, 1, 1, 999);
  list.UserSelect({}, 7);
  EXPECT_EQ(list.SetCount(3), 1);
  EXPECT_EQ(work.size(), 4u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "r1", "r2", "r3"}));
  EXPECT_EQ(list.GetCurRow(), 0);
  EXPECT_EQ(edit.name, "r1");
  EXPECT_EQ(list.SetCount(12), 1);
  EXPECT_EQ(work.size(), 13u);
  EXPECT_EQ(work[12], Rec());
  EXPECT_EQ(work[3].name, "r3");
  EXPECT_EQ(list.items.size(), 13u);
  list.beeps = 0;
  EXPECT_EQ(list.SetCount(0), 0);
  EXPECT_EQ(list.SetCount(1000), 0);
  EXPECT_EQ(list.beeps, 2);
}

TEST_F(RecordListTest, SelectionFlagsFollowEveryRebuild) {
  Bind(10, 1, 0, 1, 1, 999);
  list.UserSelect({5, 6, 7, 8}, 8);
  EXPECT_EQ(list.SetCount(3), 1);
  EXPECT_EQ(list.m_vSel.size(), 4u);
  EXPECT_EQ(list.m_vPrevSel.size(), 4u);
  EXPECT_EQ(list.Selected(), std::vector<int>{0});
  EXPECT_EQ(list.DeleteRows(-1, 0), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(list.m_vSel.size(), 3u);
  // Paste, append and insert keep one flag per row.
  list.CopyRows();
  list.PasteRows();
  EXPECT_EQ(list.m_vSel.size(), list.items.size());
  list.AppendRow();
  list.InsertRow();
  EXPECT_EQ(list.m_vSel.size(), list.items.size());
  EXPECT_EQ(list.m_vPrevSel.size(), list.items.size());

  // Appending to a list without trailing row selects the new row.
  Bind(2, 1, 0, 0, 0, 99);
  EXPECT_EQ(list.AppendRow(), 1);
  EXPECT_EQ(list.Selected(), std::vector<int>{2});
  EXPECT_EQ(list.GetCurRow(), 2);
  EXPECT_EQ(list.m_nLastOp, kListOpAppend);

  // No row: nothing is selected.
  Bind(0, 1, 0, 0, 0, 99, 0, 1);
  list.SetCurPos(-1, 1);
  list.SetCurPos(5, 1);
  EXPECT_TRUE(list.Selected().empty());
  Bind(3, 1, 0, 0, 0, 99, 0, 1);
  list.SelectOnly(-1, 0);
  EXPECT_TRUE(list.Selected().empty());
  EXPECT_EQ(list.GetCurRow(), -1);
}

TEST_F(RecordListTest, RefreshKeepsASelectionUnlessNoneIsAllowed) {
  Bind(5, 1, 0, 1, 1, 99);
  list.UserSelect({2}, 2);
  list.RefreshRows();
  // The user removed the whole selection: the previous one comes back.
  list.UserSelect({}, 2);
  list.RefreshRows();
  EXPECT_EQ(list.Selected(), std::vector<int>{2});
  EXPECT_EQ(list.GetCurRow(), 2);
  // Allowed to have none, it stays empty.
  Bind(5, 1, 0, 1, 1, 99, 0, 1);
  list.UserSelect({}, 2);
  list.RefreshRows();
  EXPECT_TRUE(list.Selected().empty());

  // Single selection: the previous row, else row 0.
  Bind(5, 0, 0, 0, 1, 99);
  list.UserSelect({}, 3);
  list.RefreshRows();
  list.m_nCur = -1;
  list.RefreshRows();
  EXPECT_EQ(list.cursel, 3);
}

// A refresh after a command sets the selection only where the list box
// shows another one: every row set again is repainted.
TEST_F(RecordListTest, RefreshSetsOnlyASelectionTheListBoxLost) {
  struct Case {
    const char* pWhat;
    std::function<void()> change;  // what happened to the list box
    bool bWrites;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"flags lost", [this] { std::fill(list.sel.begin(), list.sel.end(), 0); }, true},
      {"another row selected", [this] { list.sel[0] = 1; }, true},
      {"caret moved", [this] { list.caret = 0; }, true},
      {"anchor moved", [this] { list.anchor = 4; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    Bind(6, 1, 0, 1, 1, 99);
    list.UserSelect({2, 3}, 3);
    list.RefreshRows();
    c.change();
    list.selWrites = 0;
    list.RefreshRows();
    EXPECT_EQ(list.selWrites != 0, c.bWrites);
    EXPECT_EQ(list.Selected(), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.caret, 3);
    EXPECT_EQ(list.anchor, 3);
  }
}

TEST_F(RecordListTest, ClearResetsTheSelectedRecords) {
  Bind(5, 1, 0, 1, 1, 99);
  list.UserSelect({1, 3, 5}, 3);  // the trailing row is no record
  EXPECT_EQ(list.ClearRows(), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "", "r2", "", "r4"}));
  EXPECT_EQ(edit, Rec());
  EXPECT_EQ(list.m_nLastOp, kListOpClear);
  Bind(5, 0, 0, 1, 1, 99);
  list.UserSelect({}, 4);
  EXPECT_EQ(list.ClearRows(), 1);
  EXPECT_EQ(work[4], Rec());
  list.UserSelect({}, 5);
  EXPECT_EQ(list.ClearRows(), 1);  // the trailing row: nothing, no beep
  EXPECT_EQ(list.beeps, 0);
}

// A long list rewrites only the rows whose text a command changed (a row's
// number is part of its text), and reads as a rebuild would make it.
TEST_F(RecordListTest, ACommandRewritesOnlyTheRowsItChanged) {
  struct Case {
    const char* pWhat;
    std::function<void()> run;
    int nWrites;  // -1: not counted
  };
  const Case cases[] = {
      {"selection", [this] { list.UserSelect({7000}, 7000); }, 0},
      {"clear",
       [this] {
         list.UserSelect({7000}, 7000);
         list.ClearRows();
       },
       1},
      {"edit stored",
       [this] {
         list.UserSelect({7000}, 7000);
         edit.name = "changed";
         list.StoreEditRecord();
       },
       1},
      // Rows 8990 to 9000 are new: the inserted record and those it moved.
      {"insert near the end",
       [this] {
         list.UserSelect({8990}, 8990);
         list.InsertRow();
       },
       11},
      {"delete near the end",
       [this] {
         list.UserSelect({8990}, 8990);
         list.DeleteRows(-1, 0);
       },
       9},
      {"paste near the start",
       [this] {
         list.UserSelect({5, 6}, 5);
         list.CopyRows();
         list.PasteRows();
       },
       -1},
      {"count past the number width", [this] { list.SetCount(10000); }, -1},
      {"list box made anew",
       [this] {
         list.items.clear();
         list.sel.clear();
         list.GetItemText();
       },
       9001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    Bind(9000, 1, 0, 1, 1, 9999, 1);
    list.rowWrites = 0;
    c.run();
    if (c.nWrites >= 0) {
      EXPECT_EQ(list.rowWrites, c.nWrites);
    }
    EXPECT_EQ(list.items, FreshRows());
    EXPECT_EQ(list.m_vSel.size(), list.items.size());
  }
}

TEST_F(RecordListTest, CutAndPasteMoveRecords) {
  Bind(6, 1, 0, 1, 1, 99);
  list.UserSelect({1, 2}, 1);
  EXPECT_EQ(list.CutRows(), 1);
  EXPECT_EQ(list.m_nLastOp, kListOpCut);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "r3", "r4", "r5"}));
  list.UserSelect({4}, 4);
  EXPECT_EQ(list.PasteRows(), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "r3", "r4", "r5", "r1", "r2"}));
}

TEST_F(RecordListTest, TheEditRecordGoesBackIntoItsRow) {
  Bind(4, 0, 0, 1, 1, 99);
  list.UserSelect({}, 2);
  edit.name = "changed";
  EXPECT_EQ(list.StoreEditRecord(), 1);
  EXPECT_EQ(work[2].name, "changed");
  EXPECT_EQ(list.items[2], "changed");
  list.UserSelect({}, 4);
  EXPECT_EQ(list.StoreEditRecord(), 0);
  // A reload from the source keeps a current record in range.
  src.resize(2);
  list.LoadFromSource();
  EXPECT_EQ(work.size(), 2u);
  EXPECT_EQ(list.GetCurRow(), 1);
  EXPECT_EQ(edit.name, "r1");
}

TEST_F(RecordListTest, CommandSetsAndKeys) {
  struct Row {
    int type, set;
    uint16_t accel[kListSlots];
    uint16_t menu[kListSlots];
  } rows[] = {
      {0, 1, {40009, 40001, 40007, 40002, 0, 40008, 0}, {40038, 40039, 40040, 0, 0, 40041, 0}},
      {1, 1, {40009, 40001, 40007, 0, 40033, 0, 40032}, {40038, 40039, 40040, 0, 40042, 0, 40043}},
      {0, 2, {40019, 40012, 40017, 40013, 0, 40018, 0}, {40103, 40104, 40105, 0, 0, 40113, 0}},
      {1, 3, {40029, 40022, 40027, 0, 40036, 0, 40037}, {40108, 40109, 40110, 0, 40111, 0, 40112}},
      {1, 4, {40098, 40091, 40096, 0, 40101, 0, 40102}, {40115, 40116, 40117, 0, 40119, 0, 40120}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type * 10 + r.set);
    uint16_t accel[kListSlots], menu[kListSlots];
    ASSERT_EQ(ListAccelIds(r.type, r.set, accel), 1);
    ASSERT_EQ(ListMenuIds(r.type, r.set, menu), 1);
    EXPECT_TRUE(std::equal(accel, accel + kListSlots, r.accel));
    EXPECT_TRUE(std::equal(menu, menu + kListSlots, r.menu));
  }
  Bind(3, 0, 0, 1, 1, 99);
  // Out of range: the ids stay, and the debug box stays silent while the
  // error log is off.
  const std::vector<uint16_t> before(list.m_wAccel, list.m_wAccel + kListSlots);
  EXPECT_EQ(list.SetAccelIds(2, 1), 0);
  EXPECT_EQ(list.SetMenuIds(0, 5), 0);
  EXPECT_EQ(std::vector<uint16_t>(list.m_wAccel, list.m_wAccel + kListSlots), before);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());

  // Keys: type 0 appends and clears, type 1 inserts and deletes.
  ASSERT_EQ(list.SetAccelIds(0, 1), 1);
  list.KeyDown('I', 1);
  list.KeyDown(kListKeyDelete, 0);
  list.KeyDown('X', 0);  // without Ctrl: nothing
  list.KeyDown('C', 1);
  EXPECT_EQ(list.sent, (std::vector<uint16_t>{40002, 40008, 40001}));
  list.sent.clear();
  ASSERT_EQ(list.SetAccelIds(1, 1), 1);
  list.KeyDown('I', 1);
  list.KeyDown(kListKeyDelete, 1);
  EXPECT_EQ(list.sent, (std::vector<uint16_t>{40033, 40032}));

  // Commands run only while the list has the focus.
  list.UserSelect({}, 1);
  list.focus = false;
  EXPECT_EQ(list.OnCommandKey(40032), 0);
  EXPECT_EQ(work.size(), 3u);
  list.focus = true;
  EXPECT_EQ(list.OnCommandKey(40032), 1);
  EXPECT_EQ(work.size(), 2u);
  EXPECT_EQ(list.OnCommandKey(0), 0);
  EXPECT_EQ(list.OnCommandMenu(40039), 1);  // copy
  EXPECT_EQ(list.OnCommandMenu(40002), 0);  // no menu id
  const uint16_t ex[kListSlots] = {1, 2, 3, 4, 5, 6, 7};
  list.SetMenuIdsEx(ex);
  EXPECT_EQ(list.OnCommandMenu(4), 1);  // append
  EXPECT_EQ(work.size(), 3u);
}

TEST_F(RecordListTest, InsertWithAnEdit) {
  Bind(3, 0, 0, 1, 0, 4);
  list.UserSelect({}, 1);
  int nRuns = 0;
  // Cancelled: the inserted record goes again.
  EXPECT_EQ(list.InsertWithEditRun([&] {
    ++nRuns;
    EXPECT_EQ(work.size(), 4u);
    return 0;
  }),
            0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "r1", "r2"}));
  EXPECT_EQ(list.m_nLastOp, kListOpInsert);
  // Confirmed: the row after the new record becomes current.
  EXPECT_EQ(list.InsertWithEditRun([&] {
    ++nRuns;
    VecAt(work, list.GetCurPos()).name = "new";
    return 1;
  }),
            1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"r0", "new", "r1", "r2"}));
  EXPECT_EQ(list.GetCurRow(), 2);
  EXPECT_EQ(edit.name, "r1");
  // Refused at the maximum: 0, and no edit.
  EXPECT_EQ(list.InsertWithEditRun([&] {
    ++nRuns;
    return 1;
  }),
            0);
  EXPECT_EQ(nRuns, 2);
  EXPECT_EQ(list.beeps, 1);
}

TEST_F(RecordListTest, RightClicksSelectARow) {
  Bind(5, 1, 0, 1, 1, 99);
  list.UserSelect({1, 2}, 1);
  EXPECT_EQ(list.OnClickRow(2), 1);  // into the selection: it stays
  EXPECT_EQ(list.Selected(), (std::vector<int>{1, 2}));
  EXPECT_EQ(edit.name, "r2");
  EXPECT_EQ(list.OnClickRow(4), 1);
  EXPECT_EQ(list.Selected(), std::vector<int>{4});
  EXPECT_EQ(list.selChanges, 2);
  EXPECT_EQ(list.OnClickRow(6), 0);
  EXPECT_EQ(list.OnClickRow(-1), 0);
}

TEST_F(RecordListTest, LinkedListsShowTheirRowsAndChangeNothing) {
  std::list<Rec> lsrc = {{1, "a"}, {2, "b"}, {3, "c"}}, lwork;
  FakeList<Rec>::Desc d;
  d.nMode = 0;
  d.pLinkedSource = &lsrc;
  d.pLinkedWork = &lwork;
  d.pEdit = &edit;
  d.nMin = 1;
  d.nMax = 99;
  d.pfnName = qvtest::ListRecName;
  list.Bind(d);
  EXPECT_EQ(list.items, (std::vector<std::string>{"a", "b", "c"}));
  list.UserSelect({}, 1);
  EXPECT_EQ(edit.name, "b");
  EXPECT_EQ(list.DeleteRows(-1, 0), 1);
  EXPECT_EQ(list.AppendRow(), 1);
  EXPECT_EQ(list.SetCount(1), 1);
  EXPECT_EQ(lwork.size(), 3u);
  EXPECT_EQ(list.OnClickRow(0), 0);  // no pop-up menu
  lwork.back().name = "z";
  list.StoreToSource();
  EXPECT_EQ(lsrc.back().name, "z");
  lsrc.push_back({4, "d"});
  list.LoadFromSource();
  EXPECT_EQ(list.items.size(), 4u);
}

TEST_F(RecordListTest, StringListsStayWithinTheirMaximum) {
  FakeList<std::string> sl;
  std::vector<std::string> files;
  FakeList<std::string>::Desc d;
  d.pWork = &files;
  d.nMax = 3;
  sl.Bind(d);
  sl.AddString("a.bmp", 1);
  sl.AddString("a.bmp", 1);
  sl.AddString("a.bmp", 0);
  EXPECT_EQ(files, (std::vector<std::string>{"a.bmp", "a.bmp"}));
  sl.AddStrings({"b.bmp", "c.bmp"}, 1);
  EXPECT_EQ(files, (std::vector<std::string>{"a.bmp", "a.bmp", "b.bmp"}));
  EXPECT_EQ(sl.beeps, 1);
  EXPECT_EQ(sl.items, files);
  sl.AddString("d.bmp", 0);
  EXPECT_EQ(files.size(), 3u);
  EXPECT_EQ(sl.beeps, 2);
  sl.ResetStrings();
  EXPECT_TRUE(files.empty());
  EXPECT_TRUE(sl.items.empty());
  // Without an array nothing happens.
  FakeList<std::string> unbound;
  unbound.Bind(FakeList<std::string>::Desc());
  unbound.AddString("x", 0);
  unbound.ResetStrings();
  EXPECT_TRUE(unbound.items.empty());
}

}  // namespace
