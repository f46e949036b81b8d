// The condition list control on a page of a property sheet, with real
// windows on a fresh copy of the sample project: the chooser and the
// variable conditions' dialogs it opens are the editor's own.
#include <gtest/gtest.h>

#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/data_editors/cond_list_win.h"
#include "editor/data_editors/cond_text.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/prop_sheet_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

// Posted by the page to itself when a pop-up menu opens. Its handler calls EndMenu, so the menu's
// own loop ends without any user input.
const UINT kEndMenu = WM_APP + 7;

// A data editor's page with its condition list over *pConds; OK writes
// the list back. It notes the items of every pop-up menu that opens and
// closes the menu at once.
class CondPage : public cDlg {
 public:
  CondPage(std::vector<cCond>* pConds, int bRefuseDistPaste, cWndList* pList)
      : cDlg(9401, nullptr, kWndPage, pList) {
    // Only binds the vector. The list's controls wait for OnInitDialog, because the page has no
    // window yet.
    m_Conds.Bind(pConds, kCondForAppear, bRefuseDistPaste, 1);
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    // The controls must exist before DataToCtrls fills them, and m_bInit is set last, once the
    // page is complete.
    m_Conds.Create(this);
    DataToCtrls();
    m_bInit = 1;
    return 0;
  }
  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    // A command the filter turns down reaches neither the base class nor the condition list.
    if (!CommandFilter(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    m_Conds.OnCommand(wParam);
    // Comes after the list has handled the command, so the lines are refreshed from the conditions
    // as the command left them.
    RefreshLists();
  }
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    // The base handling runs first and its result is what the window returns. The condition list
    // sees the same message last, and whatever it does cannot change that result.
    const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
    // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY. The
    // property sheet sends PSN_APPLY for OK and Apply but not for Cancel, so a cancelled sheet
    // does not get here.
    if (uMsg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY))
      CtrlsToData();
    if (uMsg == WM_INITMENUPOPUP) {
      HMENU hMenu = reinterpret_cast<HMENU>(wParam);
      std::vector<UINT> vIds;
      // GetMenuItemID gives 0 for a separator, so the noted list keeps the menu's grouping as well
      // as its commands.
      for (int i = 0; i < GetMenuItemCount(hMenu); ++i) vIds.push_back(GetMenuItemID(hMenu, i));
      m_vvMenus.push_back(vIds);
      // WM_INITMENUPOPUP arrives before the menu is displayed, so the closing is posted and picked
      // up by the menu's loop. Without it the menu would wait for input and the script could not
      // go on.
      PostMessageA(hWnd, kEndMenu, 0, 0);
    }
    if (uMsg == kEndMenu) EndMenu();
    m_Conds.OnMessage(uMsg, wParam, lParam);
    return r;
  }

  cCondListCtrl m_Conds;
  // One entry per pop-up opened, in order of opening; the length therefore also tells how many
  // menus there were.
  std::vector<std::vector<UINT>> m_vvMenus;
};

// A page with nothing of its own to edit. It lets a script leave the condition page and come back
// to it.
class OtherPage : public cDlg {
 public:
  explicit OtherPage(cWndList* pList) : cDlg(9402, nullptr, kWndPage, pList) {}
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    m_bInit = 1;
    return 0;
  }
};

class CondSheet : public cPropSheet {
 public:
  CondSheet(std::vector<cCond>* pConds, int bRefuseDistPaste, cWndList* pList)
      : cPropSheet(0, nullptr, pList) {
    m_pPage = new CondPage(pConds, bRefuseDistPaste, pList);
    m_pOther = new OtherPage(pList);
    // The order fixes the page indexes the scripts use: SheetPage(0) is the condition page,
    // SheetPage(1) the other one.
    AddPage(m_pPage);
    AddPage(m_pOther);
  }
  ~CondSheet() override { DeletePages(m_pPage, m_pOther); }
  CondPage* m_pPage;
  OtherPage* m_pOther;
};

// Fills four fields and leaves the rest at their defaults, so the result can be compared whole
// with what a dialog stored. Var(kCondStageVar, 2, -3, 7) is the condition that reads as
// kStageLine: variable 002, value -3, comparison 7 for "の倍数でない".
cCond Var(int nKind, int nVar, int nValue, int nCompare) {
  cCond c;
  c.m_byKind = static_cast<uint8_t>(nKind);
  c.m_sVar = static_cast<int16_t>(nVar);
  c.m_nValue = nValue;
  c.m_byCompare = static_cast<uint8_t>(nCompare);
  return c;
}

// Only kind and value are set; the untouched defaults are what kDistanceLine shows as "主人公", "横"
// and "以内".
cCond Distance(int nValue) {
  cCond c;
  c.m_byKind = kCondDistance;
  c.m_nValue = nValue;
  return c;
}

// The list's last line, below the conditions. A list of n conditions thus has n + 1 rows, and an
// empty one still has row 0 to select.
const std::string kSeparator(64, '-');
// These lines depend on the variable names that SetUp gives to common variable 5 and stage
// variable 2.
const char kCommonLine[] = "コモン変数条件 ： 「005 所持金」 が 10 以上";
const char kStageLine[] = "ステージ変数条件 ： 「002 鍵」 が -3 の倍数でない";
const char kDistanceLine[] = "距離条件 ： 主人公 が 横 10 以内";

class CondListTest : public ::testing::Test {
 protected:
  // A property sheet needs the tab control's window class. Registration holds for the process, so
  // once per suite is enough.
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    g_vGValInfo.at(1).m_strName = "一";
    g_vGValInfo.at(5).m_strName = "所持金";
    g_Stage.m_vValInfo.at(2).m_strName = "鍵";
    g_Stage.m_vValInfo.at(4).m_strName = "扉";
    // The conditions of a block, as its sheet shows them.
    g_StageEdit.m_pBlockSheet = reinterpret_cast<cBlockDataSheet*>(&nSheet_);
    g_StageEdit.m_nPltKind = 1;
    g_StageEdit.m_vCondClip.clear();
    // Drops boxes recorded earlier, so that the check in TearDown counts only this test's own.
    TakeShownBoxes();
  }
  void TearDown() override {
    // g_StageEdit is global and outlives the fixture, so the sheet pointer, palette kind and
    // clipboard are put back for the tests that follow.
    g_StageEdit.m_pBlockSheet = nullptr;
    g_StageEdit.m_nPltKind = 0;
    g_StageEdit.m_vCondClip.clear();
    EXPECT_TRUE(TakeShownBoxes().empty());
  }
  // Runs the sheet modally; the page's script plays first.
  void Run(std::vector<cCond>& vConds, int bRefuseDistPaste, DlgScript script) {
    CondSheet sheet(&vConds, bRefuseDistPaste, &wndList_);
    // Lets the script's lambdas reach the page while the sheet runs. The sheet is a local, so the
    // pointer is cleared again as soon as Create returns.
    pSheet_ = &sheet;
    // Must be queued before Create, which returns only when the sheet has closed. Scripts for
    // dialogs opened from the page are queued by the test before it calls Run, for the same
    // reason.
    harness_.On(9401, std::move(script));
    sheet.Create();
    pSheet_ = nullptr;
    // A script left over means that an expected dialog never opened.
    EXPECT_EQ(harness_.Pending(), 0);
  }
  // Counts the dialogs seen with this template. With bShownOnly, those created but never made
  // visible are left out, which tells a chooser used silently from one the user sees.
  int Opened(int nTemplate, bool bShownOnly = false) const {
    int n = 0;
    for (const DlgHarness::Seen& s : harness_.SeenDialogs())
      n += s.nTemplate == nTemplate && (s.bShown || !bShownOnly);
    return n;
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  DlgHarness harness_;
  cWndList wndList_;
  CondSheet* pSheet_ = nullptr;
  int nSheet_ = 0;
};

// Inserts go before the current line through the chooser; a cancelled one,
// with several lines selected, leaves exactly the conditions there were.
TEST_F(CondListTest, InsertThroughTheChooser) {
  std::vector<cCond> vConds = {Var(kCondCommonVar, 5, 10, 2), Var(kCondStageVar, 2, -3, 7), Distance(10)};
  const std::vector<cCond> vBefore = vConds;
  const std::vector<std::string> vLines = {kCommonLine, kStageLine, kDistanceLine, kSeparator};
  // Four inserts, four choosers: the first leads to dialog 196, which is cancelled, the second to
  // 218, the third to 196 with its defaults accepted, and the fourth is closed without a choice.
  harness_.On(170, DlgScript().Click(1267));
  harness_.On(196, DlgScript().SetText(1046, "77").Cancel());
  harness_.On(170, DlgScript().Click(1269));
  // Variables are numbered from 1, so combo entry 2 is variable 3, as in the Var(kCondCharaVar, 3,
  // 5, 0) expected below.
  harness_.On(218, DlgScript().SelectCombo(1429, 2).SetText(1046, "5").Ok());
  harness_.On(170, DlgScript().Click(1267));
  harness_.On(196, DlgScript().Ok());
  harness_.On(170, DlgScript().CloseBox());
  Run(vConds, 0,
      DlgScript()
          .Then([&](const DlgView& v) {
            EXPECT_EQ(v.ListRows(kIdCondList), vLines);
            EXPECT_EQ(v.ListSel(kIdCondList), std::vector<int>{0});
          })
          .SelectRows(kIdCondList, {1, 2, 3})
          .Click(kIdCondInsert)
          .Then([&](const DlgView& v) {
            EXPECT_EQ(pSheet_->m_pPage->m_Conds.Work(), vBefore);
            EXPECT_EQ(v.ListRows(kIdCondList), vLines);
          })
          // Ctrl+I on line 1: the new condition comes before it, which
          // stays current.
          .SelectRows(kIdCondList, {1})
          .Command(40033, 1)
          .Then([&](const DlgView& v) {
            EXPECT_EQ(v.ListRows(kIdCondList).at(1),
                      "キャラ変数条件 ： キャラ変数 「3 キャラ変数-3」が 5 である");
            EXPECT_EQ(v.ListRows(kIdCondList).at(2), kStageLine);
            // The selection follows the condition, not the row: the stage line was row 1 and is
            // row 2 after the insert.
            EXPECT_EQ(v.ListSel(kIdCondList), std::vector<int>{2});
          })
          // The menu's "新規挿入" on the separator: at the end.
          .SelectRows(kIdCondList, {4})
          .Command(40042)
          .Command(40042)
          .SheetButton(PSBTN_OK));
  std::vector<cCond> vWant = vBefore;
  // The second insert went before row 1. The third was made on the separator, row 4 of a list then
  // holding four conditions, and so lands at the end.
  vWant.insert(vWant.begin() + 1, Var(kCondCharaVar, 3, 5, 0));
  vWant.push_back(Var(kCondCommonVar, 1, 0, 0));
  EXPECT_EQ(vConds, vWant);
  EXPECT_EQ(Opened(170), 4);
}

// Each status and distance kind, inserted and confirmed in its dialog,
// shows the line the condition text gives for what was stored.
TEST_F(CondListTest, StatusAndDistanceLines) {
  struct Case {
    int nButton, nTemplate;
    DlgScript dialog;
    const char* pLine;
  };
  const Case cases[] = {
      {1270, 269, DlgScript().SelectCombo(1401, 1).SetText(1403, "50").Click(1175).SelectCombo(1407, 2).Ok(),
       "ステータス条件 ： 主人公 の HP が 50% 以上"},
      {1271, 274, DlgScript().SelectCombo(1173, 2).SelectCombo(1397, 3).Ok(),
       "ステータス条件2 ： 主人公 の 飛行 が ON (ブロックに当たると即死) である"},
      {1272, 275, DlgScript().SelectCombo(11174, 1).SelectCombo(1173, 3).SelectCombo(1048, 1).Ok(),
       "ステータス条件3 ： ターゲット1 が 画面内にいる でないなら"},
      {1273, 219, DlgScript().SetText(1183, "12").SelectCombo(1048, 1).Ok(),
       "距離条件 ： 主人公 が 横 12 外"},
  };
  std::vector<cCond> vConds;
  DlgScript page;
  for (const Case& c : cases) {
    // All dialogs are queued before the sheet runs. The lambda below plays only inside Run; its c
    // refers to an element of cases, which is still alive then.
    harness_.On(170, DlgScript().Click(c.nButton));
    harness_.On(c.nTemplate, c.dialog);
    page.SelectRows(kIdCondList, {0}).Click(kIdCondInsert).Then([&](const DlgView& v) {
      const std::vector<cCond>& vWork = pSheet_->m_pPage->m_Conds.Work();
      // Guards vWork[0]. A failed ASSERT leaves only this lambda, not the test.
      ASSERT_FALSE(vWork.empty());
      std::string strLine;
      FormatCondText(strLine, 0, vWork[0]);
      EXPECT_EQ(strLine, c.pLine);
      EXPECT_EQ(v.ListRows(kIdCondList).at(0), strLine);
    });
  }
  Run(vConds, 0, page.SheetButton(PSBTN_OK));
  ASSERT_EQ(vConds.size(), 4u);
  // Each insert was made at row 0 and pushed the earlier ones down, so the stored order is the
  // reverse of cases.
  EXPECT_EQ(vConds[0].m_byKind, kCondDistance);
  EXPECT_EQ(vConds[3].m_byKind, kCondStatus);
}

// A full list refuses the insert before any chooser opens.
TEST_F(CondListTest, AFullListOpensNoChooser) {
  // 99 conditions fill the list. With the separator that makes 100 rows, and row 99 is the
  // separator.
  std::vector<cCond> vConds(99, Var(kCondCommonVar, 5, 10, 2));
  const std::vector<cCond> vBefore = vConds;
  Run(vConds, 0,
      DlgScript()
          .SelectRows(kIdCondList, {99})
          .Click(kIdCondInsert)
          .Command(40033, 1)
          .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(kIdCondList).size(), 100u); })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(vConds, vBefore);
  EXPECT_EQ(Opened(170), 0);
}

// "編集" and a double click open the kind's dialog straight away; the
// separator line edits nothing; "削除" removes the selected lines.
TEST_F(CondListTest, EditAndDelete) {
  std::vector<cCond> vConds = {Var(kCondCommonVar, 5, 10, 2), Var(kCondStageVar, 2, -3, 7), Distance(10)};
  harness_.On(197, DlgScript()
                       .Then([](const DlgView& v) {
                         // The dialog opens with the stored condition: variable 2 is combo entry
                         // 1. Choosing entry 3 below makes it variable 4.
                         EXPECT_EQ(v.ComboSel(1049), 1);
                         EXPECT_EQ(v.Text(1046), "-3");
                       })
                       .SelectCombo(1049, 3)
                       .Ok());
  harness_.On(196, DlgScript().SetText(1046, "11").Ok());
  Run(vConds, 0,
      DlgScript()
          .DblClickRow(kIdCondList, 1)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(kIdCondList).at(1), "ステージ変数条件 ： 「004 扉」 が -3 の倍数でない");
          })
          .SelectRows(kIdCondList, {0})
          .Click(kIdCondEdit)
          .SelectRows(kIdCondList, {3})
          .Click(kIdCondEdit)
          .DblClickRow(kIdCondList, 3)
          .SelectRows(kIdCondList, {0, 2})
          .Click(kIdCondDelete)
          .Then([](const DlgView& v) {
            EXPECT_EQ(
                v.ListRows(kIdCondList),
                (std::vector<std::string>{"ステージ変数条件 ： 「004 扉」 が -3 の倍数でない", kSeparator}));
          })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(vConds, std::vector<cCond>{Var(kCondStageVar, 4, -3, 7)});
  EXPECT_EQ(Opened(170, true), 0);
  // Both edits create the chooser without showing it. The two tries on the separator create none,
  // or the count would be higher.
  EXPECT_EQ(Opened(170), 2);
}

// A right click selects the line under the cursor and opens menu 115
// there; its commands reach the list.
TEST_F(CondListTest, RightClickOpensTheMenu) {
  std::vector<cCond> vConds = {Var(kCondCommonVar, 5, 10, 2), Var(kCondStageVar, 2, -3, 7), Distance(10)};
  Run(vConds, 0,
      DlgScript()
          .Then([&](const DlgView& v) { RightClickRow(v, kIdCondList, 2); })
          .Then([&](const DlgView& v) {
            EXPECT_EQ(v.ListSel(kIdCondList), std::vector<int>{2});
            // The zeros are separators. The page closes the menu without a choice, so the script
            // sends the menu's commands itself.
            EXPECT_EQ(pSheet_->m_pPage->m_vvMenus,
                      (std::vector<std::vector<UINT>>{{40038, 40039, 40040, 0, 40042, 0, 40043}}));
          })
          .Command(40039)
          .Command(40043)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(kIdCondList),
                      (std::vector<std::string>{kCommonLine, kStageLine, kSeparator}));
          })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_StageEdit.m_vCondClip, std::vector<cCond>{Distance(10)});
}

// Conditions copied on one page are pasted on the next; blocks and items
// refuse a distance condition among them, characters take it.
TEST_F(CondListTest, TheClipboardGoesFromPageToPage) {
  // Both conditions are expected in the clipboard although the right click hits only row 0: a
  // click on a line already selected must keep the whole selection.
  std::vector<cCond> vFirst = {Var(kCondCommonVar, 5, 10, 2), Distance(10)};
  Run(vFirst, 0,
      DlgScript()
          .SelectRows(kIdCondList, {0, 1})
          .Then([](const DlgView& v) { RightClickRow(v, kIdCondList, 0); })
          .Command(40039)
          .SheetButton(PSBTN_CANCEL));
  const std::vector<cCond> vCopied = {Var(kCondCommonVar, 5, 10, 2), Distance(10)};
  EXPECT_EQ(g_StageEdit.m_vCondClip, vCopied);

  struct Case {
    const char* pName;
    int bRefuse;
    std::vector<cCond> vWant;
  };
  // A refusal covers the whole paste: the block does not get the common variable condition either.
  // The character gets both, in copied order, before the current line.
  const Case cases[] = {
      {"block", 1, {Var(kCondStageVar, 2, -3, 7)}},
      {"character", 0, {vCopied[0], vCopied[1], Var(kCondStageVar, 2, -3, 7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    std::vector<cCond> vConds = {Var(kCondStageVar, 2, -3, 7)};
    Run(vConds, c.bRefuse,
        DlgScript()
            .Then([](const DlgView& v) { RightClickRow(v, kIdCondList, 0); })
            .Command(40040)
            .SheetButton(PSBTN_OK));
    EXPECT_EQ(vConds, c.vWant);
    // Takes the error box out of the record, which TearDown expects to be empty.
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), c.bRefuse ? 1u : 0u);
    if (c.bRefuse) {
      EXPECT_EQ(boxes[0].text, "「距離条件」の貼り付けはできません！");
      EXPECT_EQ(boxes[0].caption, "エラー");
    }
    EXPECT_EQ(g_StageEdit.m_vCondClip, vCopied);
  }
}

// The lines are built anew when the page comes to the front: names changed
// meanwhile show.
TEST_F(CondListTest, ActivationRebuildsTheLines) {
  std::vector<cCond> vConds = {Var(kCondCommonVar, 5, 10, 2)};
  // Plays when the second page is first shown, so the name changes while the condition page is in
  // the background.
  harness_.On(9402, DlgScript()
                        .Then([](const DlgView&) { g_vGValInfo.at(5).m_strName = "財布"; })
                        .SheetPage(0)
                        .Then([&](const DlgView&) {
                          // The script's own view belongs to template 9402, so the condition page
                          // needs a view made from its window.
                          const DlgView page(pSheet_->m_pPage->m_hWnd);
                          EXPECT_EQ(page.ListRows(kIdCondList).at(0),
                                    "コモン変数条件 ： 「005 財布」 が 10 以上");
                        })
                        .SheetButton(PSBTN_CANCEL));
  Run(vConds, 0, DlgScript().SheetPage(1));
}

}  // namespace

}  // namespace qvtest
