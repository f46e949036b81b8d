// The fixture of the parameter dialogs' tests: the condition dialogs'
// fixture (a fresh sample project, an open character sheet) with a command
// list page that opens the command kind chooser as a flow page does.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "tests/editor/flow_editors/cond_dlg_test_win.h"

namespace qvtest {

class CmdParamDlgTest : public CondDlgTest {
 protected:
  // Runs the command chooser on cmd as a flow page does; a new command
  // gets its kind from the chooser's button.
  int RunCmd(cEdCmd& cmd, int bNew, int nKind = 0) {
    if (bNew) harness_.On(205, DlgScript().Click(CmdKindButtonId(nKind - 1)));
    opener_.m_vCmd = {cmd};
    opener_.RefreshLists();
    const int r = opener_.RunChooser(0, bNew);
    cmd = opener_.m_vCmd[0];
    return r;
  }
  // Runs the dialog registered for a template on a new item command of a
  // kind, as the item command chooser does.
  int RunItemCmd(cEdCmd& cmd, int nItemKind, int nTemplate) {
    cmd.m_bySet = kCmdSetItem;
    cmd.m_cKind = static_cast<int8_t>(nItemKind);
    CmdEditCtx ctx;
    ctx.m_pCmd = &cmd;
    ctx.m_bNew = 1;
    CmdLaunch launch;
    launch.m_pParent = &opener_;
    launch.m_wDlgId = static_cast<WORD>(nTemplate);
    launch.m_pWndList = &opener_.m_WndList;
    launch.m_pCtx = &ctx;
    return LaunchCmdParamDlg(launch);
  }
  static cEdCmd Cmd(int nKind, std::vector<int32_t> params) {
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(nKind);
    cmd.m_nnParam = std::move(params);
    return cmd;
  }
};

}  // namespace qvtest
