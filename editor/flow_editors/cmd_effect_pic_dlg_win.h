// The parameter dialogs of "エフェクトの実行" (character kind 29, item kind
// 14, template 234) and "ピクチャーの表示" (kind 32, item kind 17, template
// 233): a database entry (the first one erases) shown at one of seven
// positions, with an offset and a scale; the picture also with a display
// time, an ID and the choice to follow the screen. A display that pauses
// the game blocks its flow, one that does not runs beside it: OK sets the
// parallel flag from "一時停止".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Effect : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Effect(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                      const cCtrl* pAnchor, int nAnchorMode);
  void UpdateEnable() override;
  void OnOkWritten() override;

 private:
  std::vector<std::string> m_vNames;
};

class cCmdParamDlg_Picture : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Picture(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                       const cCtrl* pAnchor, int nAnchorMode);
  void UpdateEnable() override;
  void OnOkWritten() override;

 private:
  std::vector<std::string> m_vNames;
};
