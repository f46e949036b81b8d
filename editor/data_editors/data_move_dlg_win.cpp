/*
 * Binds the fields of one DataMoveArgs to three spin edits and a combo, then runs the chosen
 * operation on the palette array that the type number selects. The constructor describes the
 * controls, OnInitDialog creates and fills them, and the arguments are read back when OK calls
 * Apply. Apply changes the array first and then brings the selection, the inheriting stage
 * records, the clipboard and the modified flag in line with it. Its result decides whether the
 * dialog closes with 1 or stays open.
 */
#include "editor/data_editors/data_move_dlg_win.h"

#include "data_model/ed_stage.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

const WORD kIdFrom = 1038, kIdFromSpin = 1039;
const WORD kIdTo = 1004, kIdToSpin = 1012;
const WORD kIdPosition = 1005, kIdPositionSpin = 1013;
const WORD kIdOperation = 1040;

// The row order follows kDataMove, kDataCopyInsert and kDataDelete, because UpdateEnable compares
// the selected row directly with kDataDelete.
const char* const kOperationLabels[] = {"移動", "コピー＆挿入", "削除", ""};

}  // namespace

cDataMoveDlg::cDataMoveDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, cPltArrays* pPlt,
                           int bStagePlt, int nType, int x, int y)
    : cDlg(wTemplateId, pParent, nKind, pWndList, x, y),
      m_pPlt(pPlt),
      m_bStagePlt(bStagePlt),
      m_nType(nType) {
  m_nCount = static_cast<int32_t>(Count());
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m_vEdit.Resize(3);
  // The count includes entry 0, so with 5 entries the run may lie in 1..4, while the position goes
  // up to 5, which means behind the last entry.
  SetCtrlDesc<int32_t>(m_vEdit.Desc(0), kIdFrom, &m_Args.nFrom, 1, m_nCount - 1, kIdFromSpin, 1);
  SetCtrlDesc<int32_t>(m_vEdit.Desc(1), kIdTo, &m_Args.nTo, 1, m_nCount - 1, kIdToSpin, 1);
  SetCtrlDesc<int32_t>(m_vEdit.Desc(2), kIdPosition, &m_Args.nPosition, 1, m_nCount, kIdPositionSpin, 1);
  m_vCombo.Resize(1);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(0), kIdOperation, &m_Args.nOperation, kOperationLabels, 0);
}

cDataMoveDlg::~cDataMoveDlg() = default;

size_t cDataMoveDlg::Count() const {
  if (m_pPlt == nullptr) return 0;
  switch (m_nType) {
    case 0:
      return m_pPlt->m_vBlock.size();
    case 1:
      return m_pPlt->m_vChara.size();
    case 2:
      return m_pPlt->m_vItem.size();
  }
  return 0;
}

LRESULT cDataMoveDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCombo);
  DataToCtrls();
  UpdateEnable();
  // Set last, so that commands arriving while the controls are filled do not reach UpdateEnable
  // through OnCommand.
  m_bInit = 1;
  return 0;
}

void cDataMoveDlg::UpdateEnable() {
  cCtrlCombo<int32_t>* pOperation = FindCtrl(m_vCombo, kIdOperation);
  if (pOperation == nullptr) return;
  EnableCtrl(m_vEdit, kIdPosition, pOperation->GetSel() != kDataDelete ? 1 : 0);
}

int cDataMoveDlg::Apply() {
  // The entered values are taken over before the checks, so a refused copy leaves them in m_Args.
  CtrlsToData();
  if (m_pPlt == nullptr || m_nType < 0 || m_nType > 2) return 0;
  if (DataMoveExceedsLimit(Count(), m_Args)) return 0;
  switch (m_nType) {
    case 0:
      DoOperation(m_pPlt->m_vBlock, m_Args);
      break;
    case 1:
      DoOperation(m_pPlt->m_vChara, m_Args);
      break;
    case 2:
      DoOperation(m_pPlt->m_vItem, m_Args);
      break;
  }
  // Counted again because the operation may have shortened the array: with entries 8..9 deleted
  // out of 10, nLast is 7 and a selection of 9 becomes 7.
  const int32_t nLast = static_cast<int32_t>(Count()) - 1;
  if (g_StageEdit.m_nSelIndex > nLast) g_StageEdit.m_nSelIndex = nLast;
  // Placed records and parent numbers keep their numbers: they now mean
  // the entries that carry them after the change.
  using Inherit = void (cEdStage::*)();
  // Both tables are indexed by m_nType and must keep the order of the switch above; the early
  // range check keeps the index within 0..2.
  static const Inherit kStage[] = {&cEdStage::InheritStageBlock, &cEdStage::InheritStageChara,
                                   &cEdStage::InheritStageItem};
  static const Inherit kCommon[] = {&cEdStage::InheritCommonBlock, &cEdStage::InheritCommonChara,
                                    &cEdStage::InheritCommonItem};
  (g_Stage.*(m_bStagePlt ? kStage : kCommon)[m_nType])();
  g_StageEdit.ClearPltClipboard();
  (m_bStagePlt ? g_StageEdit.g_bStageModified : g_StageEdit.g_bCommonPltModified) = 1;
  return 1;
}

void cDataMoveDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case 1000:
      if (Apply()) {
        Close(1);
      } else {
        MessageBeep(0);
      }
      return;
    case 1001:
      Close(0);
      return;
  }
  if (m_bInit && GetChangedCtrlId(wParam) != 0) UpdateEnable();
}

LRESULT cDataMoveDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // The base handles the message first; the close box then ends the dialog with 0, the same result
  // as Cancel.
  if (uMsg == WM_CLOSE) {
    Close(0);
    return 1;
  }
  return r;
}
