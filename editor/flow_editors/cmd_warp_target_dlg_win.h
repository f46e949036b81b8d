// The parameter dialogs of "ワープ" (character kind 20, item kind 5,
// template 264: the destination in the movement part, by direction and
// distance from the character or a target, or by coordinates) and
// "ターゲットの設定" (kind 21, item kind 6, template 265: which target slot
// becomes whom, with the filters of the characters searched for, in
// parameters 0..15).
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Warp : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Warp(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
  // The large character's anchor is offered only for a Y in absolute or
  // screen coordinates, the mirroring only for relative ones.
  void UpdateEnable() override;
};

class cCmdParamDlg_Target : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Target(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                      const cCtrl* pAnchor, int nAnchorMode);
  // The filters serve only a character that is searched for.
  void UpdateEnable() override;
};
