// The dialog harness itself: its steps reach a dialog as the user's input
// would, nested dialogs play their own scripts, message boxes are
// answered, canvases are read back, and nothing is left hanging.
#include <gtest/gtest.h>
#include <windows.h>

#include "base/platform_ui.h"
#include "base/report.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

const char* const kColours[] = {"red", "green", "blue", ""};

// Template 9300: an edit, a canvas, a combo box, a list, a check box, a
// question and a nested dialog of its own kind; it notes every command.
class HarnessDlg : public cDlg {
 public:
  HarnessDlg() : cDlg(9300, nullptr, kWndDialog, nullptr) {
    m_vCanvas.Resize(1);
    // The canvas is 24 by 24 pixels, so its coordinates run from 0 to 23. The first test reads
    // (23, 23) as the last pixel inside and (24, 0) as the first one outside.
    SetCtrlDesc(m_vCanvas.Desc(0), 1060, 24, 24, -1, -1);
    m_vCombo.Resize(1);
    // Binds the combo box to m_nColour, which takes the row number: DataToCtrls shows it at the
    // start and CtrlsToData reads it back on command 1000. With "blue" selected, m_nColour becomes
    // 2.
    SetCtrlDesc<int>(m_vCombo.Desc(0), 1120, &m_nColour, kColours, 0);
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vCanvas);
    CreateCtrls(this, m_vCombo);
    DataToCtrls();
    for (const char* p : {"one", "two", "three"})
      SendDlgItemMessageA(m_hWnd, 1130, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p));
    cCtrlCanvas& canvas = m_vCanvas.At(0);
    // The colour is drawn on the back buffer and Flip brings it forward. CanvasPixel gives red in
    // the high byte, so 10, 20, 30 reads as 0x0A141E, whereas the COLORREF itself is 0x1E140A.
    canvas.m_BackDC.Fill(RGB(10, 20, 30));
    canvas.Flip();
    m_bInit = 1;
    return 0;
  }
  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (!CommandFilter(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    // Noted before the switch, so a command is on record even when its case opens another dialog
    // or closes this one. The pair is the control id and the notification code.
    m_vCommand.push_back({LOWORD(wParam), HIWORD(wParam)});
    switch (LOWORD(wParam)) {
      case 1170:
        m_nAnswer = MsgBox("続けますか？", "確認", MB_YESNO);
        break;
      case 1171: {
        // The inner dialog uses template 9300 too, so it takes the next script queued for that
        // number. DoModal returns once it has closed, and its text must be copied before the
        // object goes out of scope.
        HarnessDlg inner;
        m_nInnerResult = static_cast<int>(inner.DoModal(0));
        m_strInnerText = inner.m_strText;
        break;
      }
      case 1000: {
        char sz[64] = {};
        // Text and selection are read before Close, while the controls still exist. The buffer
        // holds 63 characters and the terminator; longer text is cut.
        GetDlgItemTextA(m_hWnd, 1003, sz, sizeof(sz));
        m_strText = sz;
        CtrlsToData();
        Close(1);
        break;
      }
      case 1001:
        // Closes without reading the controls, so m_strText and m_nColour keep their earlier
        // values.
        Close(0);
        break;
    }
  }
  // True if the pair came at least once since the dialog was created; neither order nor number of
  // times is checked.
  bool Saw(WORD wId, WORD wCode) const {
    for (const auto& c : m_vCommand) {
      if (c.first == wId && c.second == wCode) return true;
    }
    return false;
  }

  std::vector<std::pair<WORD, WORD>> m_vCommand;
  int m_nColour = 0;
  int m_nAnswer = 0;
  // Starts at a value that neither Close(1) nor Close(0) gives, so a nested dialog that never ran
  // can be told from one that was cancelled.
  int m_nInnerResult = -5;
  std::string m_strText, m_strInnerText;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCtrlSet<cCtrlCombo<int>> m_vCombo;
};

// A page that notes whether the sheet applied it.
class NotedPage : public cDlg {
 public:
  explicit NotedPage(WORD wId) : cDlg(wId, nullptr, kWndPage, nullptr) {}
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    m_bInit = 1;
    return 0;
  }
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
    // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY. The count
    // rises after OnMessage has handled the notification.
    if (uMsg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY) ++m_nApplied;
    return r;
  }
  int m_nApplied = 0;
};

class TwoPageSheet : public cPropSheet {
 public:
  TwoPageSheet() : cPropSheet(0, nullptr, nullptr) {
    m_pA = new NotedPage(9301);
    m_pB = new NotedPage(9302);
    // The order of adding gives the page index: 9301 is page 0 and 9302 is page 1, the one
    // SheetPage(1) turns to.
    AddPage(m_pA);
    AddPage(m_pB);
  }
  // The pages live as long as the sheet object, so a test can still read m_nApplied after Create
  // has returned.
  ~TwoPageSheet() override { DeletePages(m_pA, m_pB); }
  NotedPage *m_pA, *m_pB;
};

class DlgHarnessTest : public ::testing::Test {
 protected:
  // Registers the tab control class that a property sheet needs, once for the whole suite.
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
  }
  // Discards boxes left from earlier tests, so that a test counts just its own.
  void SetUp() override { TakeShownBoxes(); }
  // The answer outlives the fixture, so it is put back to OK; otherwise the No set by one test
  // would reach the next.
  void TearDown() override { SetBoxAnswer(QV_IDOK); }
  DlgHarness harness_;
};

TEST_F(DlgHarnessTest, StepsReachTheDialogAsItsControlsWould) {
  HarnessDlg dlg;
  // The script is queued before DoModal, which blocks until the dialog closes. The checks in Then
  // therefore run inside that call, with the controls still alive.
  harness_.On(9300, DlgScript()
                        .SetText(1003, "abc")
                        .SelectCombo(1120, 2)
                        .SelectRows(1130, {0, 2})
                        .Click(1140)
                        .Command(1234, 5)
                        .Then([&](const DlgView& v) {
                          EXPECT_TRUE(dlg.Saw(1003, EN_CHANGE));
                          EXPECT_TRUE(dlg.Saw(1003, EN_UPDATE));
                          EXPECT_EQ(v.Text(1003), "abc");
                          EXPECT_TRUE(dlg.Saw(1120, CBN_SELCHANGE));
                          EXPECT_EQ(v.ComboSel(1120), 2);
                          EXPECT_EQ(v.ComboItems(1120), (std::vector<std::string>{"red", "green", "blue"}));
                          EXPECT_TRUE(dlg.Saw(1130, LBN_SELCHANGE));
                          EXPECT_EQ(v.ListSel(1130), (std::vector<int>{0, 2}));
                          EXPECT_EQ(v.ListRows(1130), (std::vector<std::string>{"one", "two", "three"}));
                          EXPECT_EQ(v.Checked(1140), 1);
                          EXPECT_TRUE(dlg.Saw(1140, BN_CLICKED));
                          EXPECT_TRUE(dlg.Saw(1234, 5));
                          EXPECT_TRUE(v.Enabled(1000));
                          EXPECT_TRUE(v.Visible(1000));
                          EXPECT_EQ(v.Title(), "Harness");
                          EXPECT_EQ(v.CanvasPixel(1060, 0, 0), 0x0A141Eu);
                          EXPECT_EQ(v.CanvasPixel(1060, 23, 23), 0x0A141Eu);
                          // Outside the canvas, and for the edit 1003 which is no canvas, the
                          // result is 0xFF000000. Its set high byte keeps it apart from a real
                          // black pixel, 0x000000.
                          EXPECT_EQ(v.CanvasPixel(1060, 24, 0), 0xFF000000u);
                          EXPECT_EQ(v.CanvasPixel(1003, 0, 0), 0xFF000000u);
                        })
                        .Ok());
  EXPECT_EQ(dlg.DoModal(0), 1);
  EXPECT_EQ(dlg.m_strText, "abc");
  EXPECT_EQ(dlg.m_nColour, 2);
  ASSERT_EQ(harness_.SeenDialogs().size(), 1u);
  const DlgHarness::Seen& seen = harness_.SeenDialogs()[0];
  EXPECT_EQ(seen.nTemplate, 9300);
  EXPECT_TRUE(seen.bShown);
  EXPECT_TRUE(seen.bScripted);
  EXPECT_FALSE(seen.bLeftOpen);
}

// The outer script waits while the nested dialog plays its own.
TEST_F(DlgHarnessTest, NestedDialogsPlayTheirOwnScripts) {
  HarnessDlg dlg;
  harness_.On(9300, DlgScript()
                        .Click(1171)
                        .Then([&](const DlgView&) {
                          // Click(1171) returns only after the inner DoModal has finished, so the
                          // inner result and text are already stored here.
                          EXPECT_EQ(dlg.m_nInnerResult, 1);
                          EXPECT_EQ(dlg.m_strInnerText, "inner");
                        })
                        .Cancel());
  // Scripts for one template are taken in the order they were queued: the first goes to the outer
  // dialog, this one to the inner.
  harness_.On(9300, DlgScript().SetText(1003, "inner").Ok());
  EXPECT_EQ(dlg.DoModal(0), 0);
  EXPECT_EQ(harness_.Pending(), 0);
  EXPECT_EQ(harness_.SeenDialogs().size(), 2u);
}

TEST_F(DlgHarnessTest, MessageBoxesAreAnsweredAsTheTestSays) {
  HarnessDlg dlg;
  // Must be set before DoModal, since the box appears and is answered while that call runs.
  SetBoxAnswer(QV_IDNO);
  harness_.On(9300, DlgScript().Click(1170).Ok());
  EXPECT_EQ(dlg.DoModal(0), 1);
  EXPECT_EQ(dlg.m_nAnswer, QV_IDNO);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "続けますか？");
  EXPECT_EQ(boxes[0].caption, "確認");
}

// Pages play their scripts as they are first shown; the sheet's tabs and
// buttons are steps too.
TEST_F(DlgHarnessTest, PagesOfASheetPlayTheirScripts) {
  TwoPageSheet sheet;
  harness_.On(9301, DlgScript().SetText(1003, "a").SheetPage(1));
  harness_.On(9302, DlgScript()
                        .Click(1140)
                        .Then([](const DlgView& v) {
                          // Asks the sheet for its current page and compares it with the page
                          // playing this script, which proves that SheetPage(1) really switched.
                          EXPECT_EQ(reinterpret_cast<HWND>(
                                        SendMessageA(GetParent(v.Dlg()), PSM_GETCURRENTPAGEHWND, 0, 0)),
                                    v.Dlg());
                        })
                        .SheetButton(PSBTN_OK));
  sheet.Create();
  EXPECT_EQ(harness_.Pending(), 0);
  // OK makes the sheet send PSN_APPLY to its pages; the test asks for at least one, not an exact
  // number.
  EXPECT_GE(sheet.m_pB->m_nApplied, 1);
  ASSERT_EQ(harness_.SeenDialogs().size(), 2u);
  EXPECT_FALSE(harness_.SeenDialogs()[0].bLeftOpen);
  EXPECT_TRUE(harness_.SeenDialogs()[1].bShown);
}

// A dialog nobody scripted, and one whose script forgets to close it, are
// closed (WM_CLOSE gives 0) and noted.
TEST_F(DlgHarnessTest, DialogsLeftOpenAreClosedAndNoted) {
  HarnessDlg unscripted;
  // Cancel gives 0 as well, so the result alone cannot show that the dialog was left open;
  // bLeftOpen below does.
  EXPECT_EQ(unscripted.DoModal(0), 0);
  HarnessDlg forgotten;
  harness_.On(9300, DlgScript().SetText(1003, "x"));
  EXPECT_EQ(forgotten.DoModal(0), 0);
  ASSERT_EQ(harness_.SeenDialogs().size(), 2u);
  // Entries stand in the order the dialogs opened. Both were left open, and bScripted tells the
  // one without a script from the one whose script ended early.
  EXPECT_FALSE(harness_.SeenDialogs()[0].bScripted);
  EXPECT_TRUE(harness_.SeenDialogs()[0].bLeftOpen);
  EXPECT_TRUE(harness_.SeenDialogs()[1].bScripted);
  EXPECT_TRUE(harness_.SeenDialogs()[1].bLeftOpen);
}

}  // namespace

}  // namespace qvtest
