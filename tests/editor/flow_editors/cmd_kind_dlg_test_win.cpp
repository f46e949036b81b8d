// The command kind chooser and the parameter dialog base with real windows
// on a fresh copy of the sample project: a test dialog stands in for the
// kinds' own dialogs.
#include <gtest/gtest.h>

#include "data_model/cmd_kind.h"
#include "editor/flow_editors/cmd_kind_dlg_win.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/editor_seams.h"
#include "tests/support/platform_host.h"

namespace qvtest {

int TestParamDlg::s_nTemplate = 0;
int TestParamDlg::s_nMade = 0;
int TestParamDlg::s_nDeleted = 0;
int TestParamDlg::s_nUpdates = 0;
bool TestParamDlg::s_bRefuseOk = false;

namespace {

class CmdKindDlgTest : public OpenerTest {
 protected:
  // A command as the list holds it, shown in the list.
  int AddCmd(const cEdCmd& cmd) {
    opener_.m_vCmd.push_back(cmd);
    opener_.RefreshLists();
    return static_cast<int>(opener_.m_vCmd.size()) - 1;
  }
  static cEdCmd Cmd(int nKind, size_t nParams = 0) {
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(nKind);
    cmd.m_nnParam.assign(nParams, 9);
    return cmd;
  }
  int Shown(int nTemplate) const {
    int n = 0;
    for (const DlgHarness::Seen& s : harness_.SeenDialogs()) n += s.nTemplate == nTemplate && s.bShown;
    return n;
  }
  int Opened(int nTemplate) const {
    int n = 0;
    for (const DlgHarness::Seen& s : harness_.SeenDialogs()) n += s.nTemplate == nTemplate;
    return n;
  }
};

// Inserting: the 39 kinds on their buttons, the six spare ones hidden; a
// kind's button makes the command a character command of that kind with
// its parameters, and the dialog's result is the chooser's.
TEST_F(CmdKindDlgTest, InsertRunsTheChosenKindsDialogAndReturnsItsResult) {
  ScopedTestParamDlg reg({207});
  struct Case {
    const char* pName;
    DlgScript param;
    int nResult;
  };
  const Case cases[] = {{"OK", DlgScript().Click(1117).Ok(), 1},
                        {"Cancel", DlgScript().Click(1117).Cancel(), 0},
                        {"close box", DlgScript().Click(1117).CloseBox(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    cEdCmd start = Cmd(5, 3);
    start.m_bySet = kCmdSetItem;
    const int i = AddCmd(start);
    harness_.On(205, DlgScript()
                         .Then([](const DlgView& v) {
                           for (int k = 1; k <= 39; ++k) {
                             const int nId = k <= 32 ? 1266 + k : 1267 + k;
                             EXPECT_TRUE(v.Visible(nId)) << k;
                             EXPECT_TRUE(v.Enabled(nId)) << k;
                             EXPECT_EQ(v.Text(nId), g_CmdKindChara[k].m_strName) << k;
                           }
                           for (int nId = 1307; nId <= 1312; ++nId) EXPECT_FALSE(v.Visible(nId)) << nId;
                           EXPECT_FALSE(v.Exists(1299));
                           EXPECT_FALSE(v.Visible(1006));
                           EXPECT_EQ(v.Title(), "コマンド");
                         })
                         .Click(1267));
    harness_.On(9207, c.param);
    opener_.m_vvRowsSeen.clear();
    EXPECT_EQ(opener_.RunChooser(i, 1), c.nResult);
    EXPECT_EQ(harness_.Pending(), 0);
    const cEdCmd& cmd = opener_.m_vCmd[static_cast<size_t>(i)];
    EXPECT_EQ(cmd.m_bySet, kCmdSetChara);
    EXPECT_EQ(cmd.m_cKind, kCmdWait);
    EXPECT_TRUE(cmd.m_nnParam.empty());
    // The new command's default, and the control only after OK.
    EXPECT_EQ(cmd.m_wTime, 1);
    EXPECT_EQ(cmd.m_bParallel, c.nResult);
    EXPECT_EQ(TestParamDlg::s_nTemplate, 207);
    EXPECT_EQ(TestParamDlg::s_nMade, 1);
    EXPECT_EQ(TestParamDlg::s_nDeleted, 1);
    // The list shows the row of the new kind while the chooser still runs.
    ASSERT_FALSE(opener_.m_vvRowsSeen.empty());
    EXPECT_EQ(opener_.m_vvRowsSeen.back().at(static_cast<size_t>(i)), "ウエイト");
    TestParamDlg::Reset();
  }
  EXPECT_EQ(Shown(205), 3);
}

// Editing goes straight to the dialog of the command's kind; the chooser
// never shows. Kinds 7 and 8 open their own templates through one class.
TEST_F(CmdKindDlgTest, EditOpensTheKindsDialogWithoutShowingTheChooser) {
  ScopedTestParamDlg reg({207, 262, 273});
  struct Case {
    int nKind;
    int nTemplate;
  };
  for (const Case& c : {Case{kCmdWait, 207}, Case{kCmdMoveAvoid, 262}, Case{kCmdMoveCancel, 273}}) {
    SCOPED_TRACE(c.nKind);
    cEdCmd start = Cmd(c.nKind, 4);
    start.NewEdMove();
    const int i = AddCmd(start);
    // The time 0 shows clamped into 1..9999, and OK writes what shows.
    harness_.On(9207, DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1113), "1"); }).Ok());
    EXPECT_EQ(opener_.RunChooser(i, 0), 1);
    EXPECT_EQ(TestParamDlg::s_nTemplate, c.nTemplate);
    EXPECT_EQ(opener_.m_vCmd[static_cast<size_t>(i)].m_wTime, 1);
    EXPECT_TRUE(opener_.m_vCmd[static_cast<size_t>(i)].m_nnParam.empty());
  }
  EXPECT_EQ(harness_.Pending(), 0);
  EXPECT_EQ(Opened(205), 3);
  EXPECT_EQ(Shown(205), 0);
  EXPECT_EQ(Shown(9207), 3);
}

// A command of no kind, or of a kind no button stands for, opens the
// chooser as a new command would; nothing reads outside the tables.
TEST_F(CmdKindDlgTest, EditOfAKindOutsideTheTableKeepsTheChooserOpen) {
  ScopedTestParamDlg reg({207});
  for (int nKind : {0, 45, -3}) {
    SCOPED_TRACE(nKind);
    const int i = AddCmd(Cmd(nKind, 2));
    harness_.On(205, DlgScript()
                         .Then([](const DlgView& v) {
                           EXPECT_TRUE(IsWindowVisible(v.Dlg()));
                           EXPECT_TRUE(v.Visible(1267));
                         })
                         .CloseBox());
    EXPECT_EQ(opener_.RunChooser(i, 0), 0);
    EXPECT_EQ(opener_.m_vCmd[static_cast<size_t>(i)].m_cKind, nKind);
    EXPECT_EQ(opener_.m_vCmd[static_cast<size_t>(i)].m_nnParam.size(), 2u);
  }
  EXPECT_EQ(harness_.Pending(), 0);
  EXPECT_EQ(Shown(205), 3);
  EXPECT_EQ(TestParamDlg::s_nMade, 0);
  EXPECT_EQ(project_.Report().find("err V["), std::string::npos) << project_.Report();
}

// A kind whose dialog nobody registered gives 0, so the list drops a new
// command nobody edited; choosing it later still works.
TEST_F(CmdKindDlgTest, AnUnregisteredDialogGivesZero) {
  ScopedTestParamDlg reg({207});
  const int nEdit = AddCmd(Cmd(kCmdMessage));
  EXPECT_EQ(opener_.RunChooser(nEdit, 0), 0);
  const int nNew = AddCmd(Cmd(0));
  harness_.On(205, DlgScript().Click(1285));
  EXPECT_EQ(opener_.RunChooser(nNew, 1), 0);
  EXPECT_EQ(opener_.m_vCmd[static_cast<size_t>(nNew)].m_cKind, kCmdMessage);
  EXPECT_EQ(harness_.Pending(), 0);
  EXPECT_EQ(Shown(205), 1);
}

// The close box of a parameter dialog stops a music preview and cancels.
TEST_F(CmdKindDlgTest, CloseBoxStopsTheMusicAndCancels) {
  ScopedTestParamDlg reg({207});
  RecordingSoundPreview sound;
  const int i = AddCmd(Cmd(kCmdWait));
  harness_.On(9207, DlgScript()
                        .SetText(1113, "30")
                        .Then([](const DlgView&) { SoundPreview().PlayMusic(0, 0, 1, 1); })
                        .CloseBox());
  EXPECT_EQ(opener_.RunChooser(i, 0), 0);
  EXPECT_EQ(sound.Take(), (std::vector<std::string>{"PlayMusic 0 0 1 1", "StopMusic"}));
  EXPECT_EQ(opener_.m_vCmd[static_cast<size_t>(i)].m_wTime, 0);
}

// Every reported change runs UpdateEnable; a refused OK writes nothing and
// keeps the dialog.
TEST_F(CmdKindDlgTest, ChangesRunUpdateEnableAndARefusedOkWritesNothing) {
  ScopedTestParamDlg reg({207});
  const int i = AddCmd(Cmd(kCmdWait));
  const std::string before = WriteBytes(opener_.m_vCmd[static_cast<size_t>(i)]);
  harness_.On(9207, DlgScript()
                        .Then([](const DlgView&) {
                          EXPECT_EQ(TestParamDlg::s_nUpdates, 1);
                          TestParamDlg::s_bRefuseOk = true;
                        })
                        .SetText(1113, "30")
                        .Click(1117)
                        .Then([](const DlgView&) { EXPECT_GE(TestParamDlg::s_nUpdates, 3); })
                        .Ok()
                        .Then([](const DlgView& v) { EXPECT_TRUE(IsWindowVisible(v.Dlg())); })
                        .Cancel());
  EXPECT_EQ(opener_.RunChooser(i, 0), 0);
  EXPECT_EQ(WriteBytes(opener_.m_vCmd[static_cast<size_t>(i)]), before);
}

// A movement command lacking its movement part is edited on the dialog's
// own part: Cancel leaves the command's bytes, OK gives it the part.
TEST_F(CmdKindDlgTest, AMissingPartReachesTheCommandOnOkOnly) {
  ScopedTestParamDlg reg({208});
  const int i = AddCmd(Cmd(kCmdMoveLine));
  const std::string before = WriteBytes(opener_.m_vCmd[static_cast<size_t>(i)]);
  harness_.On(9207, DlgScript().SetText(1118, "40").Cancel());
  EXPECT_EQ(opener_.RunChooser(i, 0), 0);
  EXPECT_EQ(WriteBytes(opener_.m_vCmd[static_cast<size_t>(i)]), before);

  harness_.On(
      9207,
      DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1118), "10"); }).SetText(1118, "40").Ok());
  EXPECT_EQ(opener_.RunChooser(i, 0), 1);
  const cEdCmd& cmd = opener_.m_vCmd[static_cast<size_t>(i)];
  ASSERT_NE(cmd.GetMove(), nullptr);
  cEdMove want;
  want.m_sSpeed = 40;
  EXPECT_EQ(WriteBytes(*const_cast<cEdMove*>(cmd.GetMove())), WriteBytes(want));
  EXPECT_EQ(harness_.Pending(), 0);
}

// The chooser sits with its corner on the list's; the parameter dialog is
// centred on the list, kept inside the work area.
TEST_F(CmdKindDlgTest, ChooserAndDialogArePlacedByTheList) {
  ScopedTestParamDlg reg({207});
  RECT rcWork = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  for (int x : {100, static_cast<int>(rcWork.right) - 150}) {
    SCOPED_TRACE(x);
    opener_.Move(x, 120);
    const int i = AddCmd(Cmd(0));
    RECT rcList, rcListClient;
    GetWindowRect(GetDlgItem(opener_.m_hWnd, 1095), &rcList);
    GetClientRect(GetDlgItem(opener_.m_hWnd, 1095), &rcListClient);
    harness_.On(205, DlgScript()
                         .Then([&](const DlgView& v) {
                           const RECT rc = v.DlgRect();
                           EXPECT_EQ(rc.top, rcList.top);
                           EXPECT_EQ(rc.left, std::min(rcList.left, rcWork.right - (rc.right - rc.left)));
                         })
                         .Click(1267));
    harness_.On(9207, DlgScript()
                          .Then([&](const DlgView& v) {
                            const RECT rc = v.DlgRect();
                            RECT rcClient;
                            GetClientRect(v.Dlg(), &rcClient);
                            const LONG nLeft = rcList.left + rcListClient.right / 2 - rcClient.right / 2;
                            const LONG nTop = rcList.top + rcListClient.bottom / 2 - rcClient.bottom / 2;
                            EXPECT_EQ(rc.left, std::min(nLeft, rcWork.right - (rc.right - rc.left)));
                            EXPECT_EQ(rc.top, nTop);
                            EXPECT_LE(rc.right, rcWork.right);
                          })
                          .Ok());
    EXPECT_EQ(opener_.RunChooser(i, 1), 1);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace

}  // namespace qvtest
