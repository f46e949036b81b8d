// Dialogs of the chooser tests: the page that opens the chooser on a
// command list, and a parameter dialog registered in place of a kind's
// own (template 9207 whatever template it is opened for); the fixture that
// shows the page on a fresh copy of the sample project.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "editor/flow_editors/cmd_kind_dlg_win.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "framework/windows/ctrl_list_win.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

// A modeless page with the command list 1095 over m_vCmd; it notes the
// rows each time it is asked to refresh its lists while the chooser runs.
class OpenerDlg : public cDlg {
 public:
  OpenerDlg() : cDlg(9100, nullptr, kWndDialog, nullptr) {
    m_vList.Resize(1);
    SetCtrlDesc<cEdCmd>(m_vList.Desc(0), 1095, nullptr, &m_vCmd, nullptr, 1, &RowText, 0, 0, 999, 0, 0, 1);
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vList);
    DataToCtrls();
    m_bInit = 1;
    return 0;
  }
  // The rows are built anew from the commands, as the flow page shows them.
  void RefreshLists() override {
    m_vList.At(0).GetItemText();
    cDlg::RefreshLists();
    if (m_bChooserRuns) m_vvRowsSeen.push_back(Rows());
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> v;
    HWND h = GetDlgItem(m_hWnd, 1095);
    const int n = static_cast<int>(SendMessageA(h, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char sz[256] = {};
      SendMessageA(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
      v.push_back(sz);
    }
    return v;
  }
  const cCtrl* List() { return &m_vList.At(0); }
  // Runs the chooser on command i as the flow page does: anchor mode 0 for
  // a command inserted just now, 1 for an existing one.
  int RunChooser(int i, int bNew) {
    CmdEditCtx ctx;
    ctx.m_pCmd = &m_vCmd[static_cast<size_t>(i)];
    ctx.m_bNew = bNew;
    cCmdKindDlg* p = new cCmdKindDlg(205, this, kWndDialog, &ctx, &m_WndList, List(), bNew ? 0 : 1);
    m_bChooserRuns = true;
    const int r = static_cast<int>(p->DoModal(0));
    m_bChooserRuns = false;
    SafeDelete(p);
    return r;
  }

  static void RowText(std::string& out, int, const cEdCmd& cmd) {
    const cCmdKind* pKind = cmd.Kind();
    out = pKind != nullptr && pKind->m_strName[0] != '\0' ? pKind->m_strName : "(none)";
  }

  std::vector<cEdCmd> m_vCmd;
  std::vector<std::vector<std::string>> m_vvRowsSeen;
  cCtrlSet<cCtrlList<cEdCmd>> m_vList;
  cWndList m_WndList;
  bool m_bChooserRuns = false;
};

// The opener shown on a fresh copy of the sample project; no message box
// may be left unread at the end.
class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    ASSERT_EQ(opener_.Create(0, 1), 1);
    opener_.Move(100, 100);
    TakeShownBoxes();
  }
  void TearDown() override {
    opener_.Destroy();
    EXPECT_TRUE(TakeShownBoxes().empty());
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  OpenerDlg opener_;
  DlgHarness harness_;
};

// A kind's own parameter dialog opened through the chooser as a flow page
// opens it, on one command of the opener's list.
class CmdDlgTest : public OpenerTest {
 protected:
  // An existing command edited by the script of its template: the
  // chooser's result.
  int Edit(cEdCmd start, int nTemplate, DlgScript script) {
    opener_.m_vCmd.assign(1, start);
    opener_.RefreshLists();
    harness_.On(nTemplate, std::move(script));
    const int r = opener_.RunChooser(0, 0);
    EXPECT_EQ(harness_.Pending(), 0);
    return r;
  }
  // A new command of the kind chosen on the chooser's button.
  int New(int nKind, int nTemplate, DlgScript script) {
    opener_.m_vCmd.assign(1, cEdCmd());
    opener_.RefreshLists();
    harness_.On(205, DlgScript().Click(nKind <= 32 ? 1266 + nKind : 1267 + nKind));
    harness_.On(nTemplate, std::move(script));
    const int r = opener_.RunChooser(0, 1);
    EXPECT_EQ(harness_.Pending(), 0);
    return r;
  }
  // A new item command of the kind edited by the template's script
  // through the launcher, as an item's command list opens it: the result.
  int NewItemCmd(int nItemKind, int nTemplate, DlgScript script) {
    opener_.m_vCmd.assign(1, KindCmd(nItemKind, kCmdSetItem));
    harness_.On(nTemplate, std::move(script));
    CmdEditCtx ctx;
    ctx.m_pCmd = &opener_.m_vCmd[0];
    ctx.m_bNew = 1;
    CmdLaunch launch;
    launch.m_pParent = &opener_;
    launch.m_wDlgId = static_cast<WORD>(nTemplate);
    launch.m_pWndList = &opener_.m_WndList;
    launch.m_pAnchor = opener_.List();
    launch.m_pCtx = &ctx;
    const int r = LaunchCmdParamDlg(launch);
    EXPECT_EQ(harness_.Pending(), 0);
    return r;
  }
  // A command of the kind (character set, or item set) with its
  // parameters sized.
  static cEdCmd KindCmd(int nKind, uint8_t bySet = kCmdSetChara) {
    cEdCmd cmd;
    cmd.m_bySet = bySet;
    cmd.m_cKind = static_cast<int8_t>(nKind);
    FitCmdParams(cmd);
    return cmd;
  }
  const cEdCmd& Cmd() const { return opener_.m_vCmd.at(0); }
  static std::string Bytes(const cEdCmd& cmd) {
    cEdCmd copy = cmd;
    return WriteBytes(copy);
  }
  static bool Open(const DlgView& v) { return IsWindow(v.Dlg()) && IsWindowVisible(v.Dlg()); }
};

// Stands in for a kind's parameter dialog: 1117 parallel, 1113 time
// (1..9999), 1118 the speed of the movement part; a new command gets time
// 1. Counts what the base asks of it.
class TestParamDlg : public cCmdParamDlg {
 public:
  TestParamDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
               const cCtrl* pAnchor, int nAnchorMode)
      : cCmdParamDlg(9207, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
    s_nTemplate = wTemplateId;
    ++s_nMade;
    if (IsNew()) Cmd().m_wTime = 1;
    m_vCheck.Resize(1);
    SetCtrlDesc(m_vCheck.Desc(0), 1117, &Cmd().m_bParallel);
    m_vTime.Resize(1);
    SetCtrlDesc<unsigned short>(m_vTime.Desc(0), 1113, &Cmd().m_wTime, 1, 9999, 1114, 1);
    if (CmdPartOf(Cmd().CharaKind()) == kPartMove) {
      m_vSpeed.Resize(1);
      SetCtrlDesc<short>(m_vSpeed.Desc(0), 1118, &MovePart().m_sSpeed, -200, 200, 0, 1);
    }
  }
  ~TestParamDlg() override { ++s_nDeleted; }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cCmdParamDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vCheck);
    CreateCtrls(this, m_vTime);
    CreateCtrls(this, m_vSpeed);
    DataToCtrls();
    UpdateEnable();
    m_bInit = 1;
    return 0;
  }
  void UpdateEnable() override { ++s_nUpdates; }
  int CheckOk() override { return s_bRefuseOk ? 0 : 1; }

  static void Reset() {
    s_nTemplate = 0;
    s_nMade = s_nDeleted = s_nUpdates = 0;
    s_bRefuseOk = false;
  }
  static int s_nTemplate, s_nMade, s_nDeleted, s_nUpdates;
  static bool s_bRefuseOk;

  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlEditVal<unsigned short>> m_vTime;
  cCtrlSet<cCtrlEditVal<short>> m_vSpeed;
};

// Registers TestParamDlg under templates for one test; the entries it
// replaced come back afterwards.
class ScopedTestParamDlg {
 public:
  explicit ScopedTestParamDlg(std::vector<WORD> vIds) : m_vIds(std::move(vIds)) {
    TestParamDlg::Reset();
    for (WORD w : m_vIds) m_vOld.push_back(RegisterCmdParamDlg(w, &OpenCmdParamDlg<TestParamDlg>));
  }
  ~ScopedTestParamDlg() {
    for (size_t i = 0; i < m_vIds.size(); ++i) RegisterCmdParamDlg(m_vIds[i], m_vOld[i]);
  }

 private:
  std::vector<WORD> m_vIds;
  std::vector<CmdLauncher> m_vOld;
};

}  // namespace qvtest
