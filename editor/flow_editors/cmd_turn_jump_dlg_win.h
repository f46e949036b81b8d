// The parameter dialogs of "向き変更" (kind 9, template 263: parallel, time,
// the new facing in parameter 0, animation and sound) and "ジャンプ" (kind
// 10, template 243: the jump type and its four heights and speeds in
// parameters 0..4, animation, sound and whether an off-screen user plays
// it). Picking a sound plays it at once.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Direction : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Direction(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
};

class cCmdParamDlg_Jump : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Jump(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
  // Only the jump from the inertia speed uses the thresholds and the
  // minimum height.
  void UpdateEnable() override;
};
