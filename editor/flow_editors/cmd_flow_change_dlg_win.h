// The parameter dialog of the item command "フローの変更" (template 217
// "フローの操作", titled by the kind): what the command does to the flows of
// the character that took the item (1178: "追加", "変更", "削除") and which
// flows "変更" and "削除" act on (1096: all, or one flow ID). "フローの設定"
// 1179 edits the flows the command brings in the flow page, run as the
// modal dialog "フローデータ" while this dialog is disabled; what that page
// confirms is the command's at once, whatever this dialog ends with. The
// operation and the ID are written on OK only.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cFlowDataPage;

class cCmdParamDlg_FlowChange : public cCmdParamDlg {
 public:
  cCmdParamDlg_FlowChange(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                          cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
  ~cCmdParamDlg_FlowChange() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // The flow page while it runs.
  cFlowDataPage* m_pFlowPage = nullptr;

 private:
  void EditFlows();

  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlCheck> m_vButton;
};
