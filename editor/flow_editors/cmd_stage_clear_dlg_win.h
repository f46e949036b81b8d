// The parameter dialogs of "ステージクリア" (template 245) and "ゲームウエイト"
// (244); the item commands of the same names open them too.
//
// Stage clear: where play goes (1313: the next stage, the stage number
// 1314, the stage file 1247 chosen with "参照" 1248, or the world's end),
// the forced start position of the next stage (1438, 1320, 1322, the
// hero's facing 1324) and the move on the world map (1437, 1316, 1318);
// each edit is offered only while its choice is. The stage file is kept
// relative to the project folder. A new one goes to the next stage, its
// hero facing right.
//
// Game wait: the time in tenths of a second (1113, 0..999), kept in the
// command's parameter; a new one waits two seconds.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCmdParamDlg_StageClear : public cCmdParamDlg {
 public:
  cCmdParamDlg_StageClear(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                          cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // "参照": a stage file of the project into the path edit.
  void ChooseStageFile();

 private:
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};

class cCmdParamDlg_GameWait : public cCmdParamDlg {
 public:
  cCmdParamDlg_GameWait(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                        cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 private:
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
};
