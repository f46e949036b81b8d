// The parameter dialog of "画面の色を変更" (character kind 33, item kind
// 18, template 238): the tint's red, green, blue and strength on sliders
// with their number boxes, a preview 1249 of the colour as the sliders
// stand, "元の色に戻す", the time of the change and the flashes.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_ScreenColor : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_ScreenColor(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
  void UpdateEnable() override;
  void OnPaint() override;
  // The colour the sliders stand at.
  void DrawPreview();
};
