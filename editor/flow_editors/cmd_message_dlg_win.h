// The parameter dialog of "メッセージ" (character kind 19, item kind 4,
// template 239): the text (29 lines of 39 characters), where and how long
// it shows, the variable display, the message ID and the erase mode in
// parameters 0..18. A message that pauses the game blocks its flow, one
// that does not runs beside it: OK sets the parallel flag from the pause.
//
// The lists of common (1046) and stage variables (1050) are a reference
// for the text's "#C" and "#S" numbers; their "_" buttons (1378, 1051)
// rename the selected variable at once, whatever the dialog's end (common
// names are saved to "data\\GValInfo.dat" right away). Nothing of them is
// stored in the command.
#pragma once

#include <windows.h>

#include <cstdint>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Message : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Message(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                       const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;
  void OnOkWritten() override;
};
