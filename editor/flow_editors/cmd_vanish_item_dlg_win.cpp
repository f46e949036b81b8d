/*
 * Binds the vanish and item pick-up controls to elements of the command's parameter list, which
 * SizedParams supplies for the required count. New commands get their defaults before the controls
 * are bound. Later updates read the selections on screen, so dependent controls follow a choice
 * before it is stored.
 */
#include "editor/flow_editors/cmd_vanish_item_dlg_win.h"

#include <vector>

#include "data_model/cmd_param_labels.h"
#include "editor/data_editors/chara_store.h"
#include "editor/shell/stage_edit.h"

namespace {

const size_t kVanishParams = 3;
const size_t kGetItemParams = 2;
const int32_t kForceMax = 7;
// "キャラ" and "ショット": any of the faction; the others the user's own.
const int kVanishAtLarge = 1;

}  // namespace

cCmdParamDlg_Vanish::cCmdParamDlg_Vanish(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  std::vector<int32_t>& p = SizedParams(kVanishParams);
  // The result is not needed, as this command has no further defaults of its own.
  NewInParallel();
  AddCombo(11175, &p[0], g_strVanishObj);
  AddEdit(1261, &p[1], 0, kForceMax, 1262);
  AddCombo(1391, &p[2], g_strVanishRange);
}

void cCmdParamDlg_Vanish::UpdateEnable() {
  const int nWhat = SelOf(11175);
  // Choices 0 and 1 enable both controls; later choices, and no selection (-1), disable them.
  EnableIds({1391, 1261}, nWhat >= 0 && nWhat <= kVanishAtLarge);
}

cCmdParamDlg_GetItem::cCmdParamDlg_GetItem(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  std::vector<int32_t>& p = SizedParams(kGetItemParams);
  if (NewInParallel()) {
    // A new command starts at entry 1; the palette in parameter 0 is not set here.
    p[1] = 1;
  }
  // A common palette entry cannot refer to a stage palette.
  const bool bCommon = g_StageEdit.g_nEditFrom == kEditFromCommonPlt;
  AddCombo(1408, &p[0], bCommon ? g_strPalette1 : g_strPalette2);
  // Fills the names for the stored palette before 1409 is bound to them.
  ShowPltEntries(1409, p[0], kEntryItem);
  AddCombo(1409, &p[1], &m_vEntryNames, 1);
  AddText(1450);
}

LRESULT cCmdParamDlg_GetItem::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdCtrlDlg::OnInitDialog(wParam, lParam);
  const bool bInFlow = g_StageEdit.m_pCharaSheet != nullptr ||
                       (g_StageEdit.m_pItemSheet != nullptr && g_StageEdit.m_pEditFlows != nullptr);
  // The null test lets the dialog open even if its template has no such note.
  if (HWND hNote = GetDlgItem(m_hWnd, 1450)) ShowWindow(hNote, bInFlow ? SW_SHOW : SW_HIDE);
  return 0;
}

void cCmdParamDlg_GetItem::UpdateEnable() {
  ShowPltEntries(1409, SelOf(1408), kEntryItem);
}
