// The parameter dialog of "フローの操作" (template 225): which flows of the
// character or of a target (11174 whose, 11175 which, 1096 their ID) to
// start, end, pause, resume, delete or stop for good (1178), optionally
// only while its own conditions hold: "条件あり" 1482, the condition list
// 1044 with "挿入", "編集", "削除" (1041..1043) and the judge type 1255.
//
// The conditions are edited on the list's working copy through the
// condition kind chooser (every kind, the distance one too); the command
// receives them on OK only. The flows of a target can only be addressed by
// ID. A new command runs in parallel with a switched-off condition part.
#pragma once

#include <windows.h>

#include "editor/data_editors/cond_list_win.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCmdParamDlg_FlowOp : public cCmdParamDlg {
 public:
  cCmdParamDlg_FlowOp(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                      const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The base's, but for the list's pop-up menu; the close box leaves the
  // music alone.
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

 private:
  cCondListCtrl m_Conds;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};
