// The editor's condition kind dialogs by template. A dialog family adds
// its templates here.
#include "editor/flow_editors/cond_dlg_win.h"
#include "editor/flow_editors/cond_state_dlgs_win.h"
#include "editor/flow_editors/cond_status_dlg_win.h"
#include "editor/flow_editors/cond_var_dlg_win.h"

void AddEditorCondDlgs(cDlgRegistry<CondLauncher>& reg) {
  reg.Register(196, &OpenCondDlg<cCondDlg_CommonVar>);
  reg.Register(197, &OpenCondDlg<cCondDlg_StageVar>);
  reg.Register(218, &OpenCondDlg<cCondDlg_CharaVar>);
  reg.Register(269, &OpenCondDlg<cCondDlg_Status>);
  reg.Register(274, &OpenCondDlg<cCondDlg_Status2>);
  reg.Register(275, &OpenCondDlg<cCondDlg_Status3>);
  reg.Register(219, &OpenCondDlg<cCondDlg_Distance>);
}
