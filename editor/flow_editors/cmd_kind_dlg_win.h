// The character command kind chooser "コマンド" (template 205): one button
// per command kind. A command list opens it with an edit context; choosing
// a kind makes the command a character command of that kind and runs the
// kind's parameter dialog (the launcher registered for its template), and
// the chooser closes with that dialog's result (1 OK, 0 otherwise). For an
// existing command it runs the dialog of the command's kind at once, from
// its initialisation, so the chooser itself never shows; a command of kind
// 0 or of a kind outside 1..39 opens the chooser as a new one would. The
// close box gives 0. While it is open every handled message has the
// opener's lists refreshed, so a list shows a changed row at once.
//
//   cCmdKindDlg* p = new cCmdKindDlg(IDD_CMD_KIND, this, kWndDialog, &ctx, &g_WndList, &list, bNew ? 0 : 1);
//   const INT_PTR r = p->DoModal(0);
//   SafeDelete(p);
//
// The anchor (the opening command list, or null) places the chooser by the
// anchor mode and is handed to the parameter dialog, which is centred on it.
#pragma once

#include <windows.h>

#include <vector>

#include "data_model/cmd_kind.h"
#include "editor/flow_editors/cmd_edit_ctx.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "editor/flow_editors/kind_chooser_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCmdKindDlg : public cKindChooserDlg {
 public:
  cCmdKindDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
              const cCtrl* pAnchor, int nAnchorMode)
      : cCmdKindDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode, kCmdSetChara) {}
  ~cCmdKindDlg() override;

  // The command handler: a kind button runs the kind's dialog.
  void OnCommand(WPARAM wParam, LPARAM lParam) override { OpenCmdParamDlg(wParam, lParam); }
  void OpenCmdParamDlg(WPARAM wParam, LPARAM lParam);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  CmdEditCtx m_Ctx;
  std::vector<CmdKindButton> m_vKind;  // index = kind
  cCmdParamDlg* m_pOpenDlg[kCmdKindSlots] = {};

 protected:
  // The chooser of a command set (eCmdSet): its kinds' buttons and names.
  cCmdKindDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
              const cCtrl* pAnchor, int nAnchorMode, int nSet);
  // Runs the chosen kind's dialog: its result.
  virtual int Launch(const CmdLaunch& launch) { return LaunchCmdParamDlg(launch); }

 private:
  const cCtrl* m_pAnchor;
  int m_nSet;
  cEdCmd m_NoCmd;
  bool m_bLaunched = false;
};
