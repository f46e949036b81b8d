// The parameter dialog of "コードの実行" (character kind 37, item kind 22,
// template 252): one line of the expression language in the command's text
// (at most 100 bytes, never ending inside a double-byte character). OK
// checks the code as the game reads it and keeps the dialog open, text
// unchanged, while it is refused; a new command runs at once, in parallel.
//
// The lists of common (1045) and stage variables (1049) are a reference
// for the code's "C" and "S" numbers; their "_" buttons (1378, 1051)
// rename the selected variable at once, whatever the dialog's end.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Code : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Code(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The code as the edit gives it, through the check (each problem in an
  // error box).
  int CheckOk() override;
};
