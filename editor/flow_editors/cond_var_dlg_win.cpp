/*
 * Compares one variable with a constant in three dialogs that share a base and differ in control
 * id and name list. With a name vector the base lists those names and offers renaming; with a null
 * one it uses fixed labels and has no rename button. Renaming runs from RenameVar through
 * RenameSelectedVar to RenameVarNo, which changes the name in memory, and then the list is
 * refreshed and the names are saved. RenameVarNo and RenameSelectedVar don't save, so other
 * callers must see to that themselves.
 */
#include "editor/flow_editors/cond_var_dlg_win.h"

#include "base/report.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "framework/windows/db_pickers_win.h"
#include "framework/windows/value_dlg_win.h"

namespace {

const WORD kIdValue = 1046;
const WORD kIdValueSpin = 1047;
const WORD kIdCompare = 1048;
const WORD kIdRename = 1050;
const int32_t kValueLimit = 999999;
// A variable's name holds at most this many bytes.
const int kVarNameBytes = 12;

}  // namespace

cCondDlg_VarBase::cCondDlg_VarBase(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                   cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode, WORD wVarId,
                                   std::vector<cValInfo>* pNames)
    : cCondDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode),
      m_wVarId(wVarId),
      m_pNames(pNames) {
  cCond& c = Cond();
  // The combo's minimum is 1, so 0 would match no entry; position 0 is variable 1.
  if (IsNew()) c.m_sVar = 1;
  m_vEdit.Resize(1);
  SetCtrlDesc<int32_t>(m_vEdit.Desc(0), kIdValue, &c.m_nValue, -kValueLimit, kValueLimit, kIdValueSpin, 1);
  m_vCombo16.Resize(1);
  if (m_pNames != nullptr) {
    // Filled before the descriptor below takes the list's address.
    MakeNumNameList(m_vVarNames, *m_pNames);
    SetCtrlDesc<int16_t>(m_vCombo16.Desc(0), m_wVarId, &c.m_sVar, &m_vVarNames, 1);
    m_vButton.Resize(1);
    SetCtrlDesc(m_vButton.Desc(0), kIdRename);
  } else {
    SetCtrlDesc<int16_t>(m_vCombo16.Desc(0), m_wVarId, &c.m_sVar, g_strCharaVar, 1);
  }
  m_vCombo8.Resize(1);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdCompare, &c.m_byCompare, g_strCompare, 0);
}

LRESULT cCondDlg_VarBase::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCondDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vButton);
  DataToCtrls();
  OnCtrlChanged();
  m_bInit = 1;
  return 0;
}

void cCondDlg_VarBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (OnOkCancel(wParam)) return;
  if (m_pNames != nullptr && LOWORD(wParam) == kIdRename && HIWORD(wParam) == BN_CLICKED) RenameVar();
}

int RenameVarNo(cDlg* pOwner, cWndList* pWndList, int nVar, const cCtrl* pAnchor,
                std::vector<cValInfo>* pNames) {
  // Entry 0 is not a variable: with 100 entries, 1 to 99 can be renamed. A null list or a number
  // outside the range beeps and returns 0, which callers treat like a cancelled rename.
  if (pNames == nullptr || nVar < 1 || static_cast<size_t>(nVar) >= pNames->size()) {
    MessageBeep(0);
    return 0;
  }
  // The text dialog works on a copy, so cancelling leaves the stored name as it was.
  std::string strName = (*pNames)[static_cast<size_t>(nVar)].m_strName;
  if (!RunTextDlg(pOwner, pWndList, &strName, kVarNameBytes, 0, "変数名の入力", pAnchor, 1)) return 0;
  (*pNames)[static_cast<size_t>(nVar)].m_strName = strName;
  return 1;
}

int RenameSelectedVar(cDlg* pOwner, cWndList* pWndList, cCtrlCombo<int16_t>* pCombo,
                      std::vector<cValInfo>* pNames) {
  // A missing combo passes 0, which RenameVarNo refuses with a beep.
  return RenameVarNo(pOwner, pWndList, pCombo != nullptr ? pCombo->GetSel() : 0, pCombo, pNames);
}

void cCondDlg_VarBase::RenameVar() {
  if (!RenameSelectedVar(this, m_pWndList, FindCtrl(m_vCombo16, m_wVarId), m_pNames)) return;
  // Reached only after a confirmed rename; the combo's list is a separate copy of the names and
  // has to be rebuilt to show the new one.
  SetComboDataList(m_vCombo16, m_wVarId, m_vVarNames, *m_pNames);
  SaveNames();
}

cCondDlg_CommonVar::cCondDlg_CommonVar(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                       cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg_VarBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode, 1045,
                       &g_vGValInfo) {}

void SaveCommonVarNames() {
  const char* pPath = g_DataPath[kPathGValInfo];
  // A failed save is only reported; the new name stays in memory.
  if (!SaveGValInfo(g_vGValInfo, pPath)) ReportErrBox("%s の保存に失敗しました！", pPath);
}

// Hands over the address of the loaded stage's own list, so a rename changes the stage data
// directly.
cCondDlg_StageVar::cCondDlg_StageVar(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg_VarBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode, 1049,
                       &g_Stage.m_vValInfo) {}

// The null list selects the fixed character variable labels and rules out renaming, so RenameVar
// is never reached from here.
cCondDlg_CharaVar::cCondDlg_CharaVar(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg_VarBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode, 1429, nullptr) {}
