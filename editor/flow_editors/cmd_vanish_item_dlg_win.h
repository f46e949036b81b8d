// The parameter dialogs of "消滅" (character kind 24, item kind 9,
// template 281: what vanishes, whose faction, on screen or everywhere) and
// "アイテムの取得" (kind 25, item kind 10, template 268: an item of the
// common or stage palette the character takes).
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Vanish : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Vanish(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                      const cCtrl* pAnchor, int nAnchorMode);
  // The faction and the area serve only characters and shots at large,
  // not the user's descendants.
  void UpdateEnable() override;
};

class cCmdParamDlg_GetItem : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_GetItem(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                       const cCtrl* pAnchor, int nAnchorMode);
  // The note 1450 on items that change flows shows where the command runs
  // in a character's flow: a character sheet, or the flows an item's
  // command carries.
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  // 1409 lists the items of the palette chosen in 1408.
  void UpdateEnable() override;
};
