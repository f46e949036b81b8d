/*
 * Edits two commands that change a status: one applies a calculation with a left and a right
 * operand, the other sets a state to a value. The value controls are bound to slots of the
 * command's parameter list, which the constructors size first. What a box offers depends on what
 * others show, so the update methods read the shown selections through Shown, swap name lists,
 * ranges and enables, and are run again after a relevant change. OnInitDialog loads the stored
 * values before the first update and sets m_bInit last.
 */
#include "editor/flow_editors/cmd_status_dlg_win.h"

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/status_desc.h"
#include "editor/flow_editors/cond_status_dlg_win.h"
#include "editor/flow_editors/cond_var_dlg_win.h"
#include "editor/flow_editors/status_operands_win.h"
#include "editor/flow_editors/subject_list.h"
#include "framework/windows/db_pickers.h"

namespace {

const WORD kIdPercent = 1175, kIdBar = 1398, kIdInvincible = 1399, kIdHpMode = 11180, kIdCalc = 1174;
const StatusSide& kLeft = kStatusLeft;
const StatusSide& kRight = kStatusRight;
const WORD kIdLeftStat = 1401, kIdRightStat = 1176;

const int kStatusParams = 22, kStatus2Params = 5;
const int kStatusHp = 1, kStatusSp = 2;

// Status 2.
const WORD kIdObject = 11174, kIdState = 1173, kIdStateValue = 1397;
// Only 1492 and 1493 are bound as checks, to slots 3 and 4; ValueList merely enables or disables
// the other two along with them.
const WORD kFlyingIds[] = {1492, 1493, 1494, 1495};
const int kStateFlying = 3;

// A missing tail of the list is filled with 0. The constructors keep addresses of the elements, so
// the list must not grow again while the dialog uses them.
std::vector<int32_t>& Params(cEdCmd& cmd, int nCount) {
  if (cmd.m_nnParam.size() < static_cast<size_t>(nCount)) cmd.m_nnParam.resize(static_cast<size_t>(nCount));
  return cmd.m_nnParam;
}

// A character's list for the objects 0..4, the system's for 5.
int ListSubject(int nObj) {
  return nObj == kSubjectSystem ? kSubjectSystem : 0;
}

void StateNameList(std::vector<std::string>& out, int nSubject) {
  out.clear();
  for (int i = 0; i < StatusFlagNum(nSubject); ++i) out.push_back(StatusFlagDescAt(nSubject, i)->m_strName);
}

void ValueLabels(std::vector<std::string>& out, const cStatusFlagDesc* pState) {
  out.clear();
  if (pState == nullptr) return;
  for (int i = 0; i < pState->m_strValue.Count(); ++i) out.push_back(pState->m_strValue.At(i));
}

// The combo box's position, -1 without a selection.
int SelPos(const cCtrl* p) {
  // CB_GETCURSEL answers CB_ERR, which is -1, for a box without a selection; a missing box or
  // window gives the same.
  return p != nullptr && p->m_hWnd != nullptr ? static_cast<int>(SendMessageA(p->m_hWnd, CB_GETCURSEL, 0, 0))
                                              : -1;
}

}  // namespace

// Static, so it outlives the dialog and still holds the status of the one before; -1 means none so
// far.
int cCmdParamDlg_Status::s_nLastLeftStatus = -1;

cCmdParamDlg_Status::cCmdParamDlg_Status(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  std::vector<int32_t>& p = Params(cmd, kStatusParams);
  // Slots 2 and 11 are variable numbers, which their boxes count from 1.
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
    p[2] = 1;
    p[11] = 1;
    p[16] = 1;
    p[20] = 2;
  }
  BindOperandEdits(m_vEdit, &p[7], &p[8], &p[9]);
  m_vCheck.Resize(3);
  SetCtrlDesc(m_vCheck.Desc(0), kIdBar, &p[16]);
  SetCtrlDesc(m_vCheck.Desc(1), kIdInvincible, &p[17]);
  SetCtrlDesc(m_vCheck.Desc(2), kIdPercent, &p[14]);

  MakeNumNameList(m_Scopes.vCommon, g_vGValInfo);
  MakeNumNameList(m_Scopes.vStage, g_Stage.m_vValInfo);
  // One list for characters and one for the system are kept for the dialog's life; FillStatusList
  // tells them apart by address.
  StatusNameList(m_vCharaStatus, 0);
  StatusNameList(m_vSystemStatus, kSubjectSystem);

  const cLabelTable& subjects = SubjectList(SubjectForm(), true);
  auto statusNames = [this](int nObj) { return nObj == kSubjectSystem ? &m_vSystemStatus : &m_vCharaStatus; };
  // A character's variables where its status 0 is operated, else the
  // names of the scope.
  auto varNames = [this](bool bCharaVar, int nScope) { return bCharaVar ? nullptr : m_Scopes.Of(nScope); };
  const bool bLeftChara = p[0] == 0 && p[4] == kCharaStatusVar;
  const bool bRightChara = p[6] == kRightStatus && p[13] == kCharaStatusVar;
  struct Combo {
    WORD wId;
    int nParam;
    const cLabelTable* pLabels;
    const std::vector<std::string>* pStrings;
    int nOffset;
  };
  // Each of the 22 slots has one control: the edits take 7 to 9, the checks 14, 16 and 17, these
  // boxes the rest. A row with pLabels uses that table and ignores pStrings, so a character's
  // variable gets g_strCharaVar and a null string list.
  const Combo combos[] = {
      {kLeft.wSource, 0, &g_strOpeLeft, nullptr, 0},
      {kLeft.wScope, 1, &g_strVarScope, nullptr, 0},
      {kLeft.wVar, 2, bLeftChara ? &g_strCharaVar : nullptr, varNames(bLeftChara, p[1]), 1},
      {kLeft.wObj, 3, &subjects, nullptr, 0},
      {kLeft.wStat, 4, nullptr, statusNames(p[3]), 0},
      {kIdCalc, 5, &g_strCalc, nullptr, 0},
      {kRight.wSource, 6, &g_strOpeRight, nullptr, 0},
      {kRight.wScope, 10, &g_strVarScope, nullptr, 0},
      {kRight.wVar, 11, bRightChara ? &g_strCharaVar : nullptr, varNames(bRightChara, p[10]), 1},
      {kRight.wObj, 12, &subjects, nullptr, 0},
      {kRight.wStat, 13, nullptr, statusNames(p[12]), 0},
      {kIdHpMode, 15, &g_strPercentMode, nullptr, 0},
      {kLeft.wCoord, 18, &g_strCoordType, nullptr, 0},
      {kRight.wCoord, 19, &g_strCoordType, nullptr, 0},
      {kLeft.wAnchor, 20, &g_strGiantAnchor, nullptr, 0},
      {kRight.wAnchor, 21, &g_strGiantAnchor, nullptr, 0},
  };
  m_vCombo.Resize(static_cast<int>(sizeof(combos) / sizeof(combos[0])));
  for (int i = 0; i < m_vCombo.Size(); ++i) {
    const Combo& e = combos[i];
    int32_t* pVal = &p[static_cast<size_t>(e.nParam)];
    if (e.pLabels != nullptr) {
      SetCtrlDesc<int32_t>(m_vCombo.Desc(i), e.wId, pVal, *e.pLabels, e.nOffset);
    } else {
      SetCtrlDesc<int32_t>(m_vCombo.Desc(i), e.wId, pVal, e.pStrings, e.nOffset);
    }
  }
  m_vButton.Resize(2);
  SetCtrlDesc(m_vButton.Desc(0), kLeft.wRename);
  SetCtrlDesc(m_vButton.Desc(1), kRight.wRename);
}

LRESULT cCmdParamDlg_Status::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vButton);
  DataToCtrls();
  // m_bInit is still 0, so this call records the left status without refreshing the operand edits
  // the stored numbers were just loaded into.
  UpdateStatusCtrls(kIdLeftStat);
  UpdateStatusCtrls(kIdRightStat);
  UpdateEnable();
  m_bInit = 1;
  return 0;
}

void cCmdParamDlg_Status::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  const WORD wChanged = GetChangedCtrlId(wParam);
  const bool bRename = wChanged == kLeft.wRename || wChanged == kRight.wRename;
  const bool bStatus = wChanged == kIdLeftStat || wChanged == kIdRightStat;
  if (!bRename && !bStatus) {
    // OK, Cancel and the enables.
    cCmdParamDlg::OnCommand(wParam, lParam);
    return;
  }
  // Goes past cCmdParamDlg straight to cDlg; a new status needs only UpdateStatusCtrls, since no
  // list of statuses changes with it.
  cDlg::OnCommand(wParam, lParam);
  if (bStatus) {
    UpdateStatusCtrls(wChanged);
  } else {
    Rename(wChanged == kLeft.wRename ? kLeft : kRight);
  }
}

int cCmdParamDlg_Status::Shown(WORD wId) {
  const cCtrl* p = FindCtrl(m_vCombo, wId);
  // A missing box and an empty selection both give -1, so callers need only test for a negative.
  return SelPos(p) < 0 ? -1 : FindCtrl(m_vCombo, wId)->GetSel();
}

void cCmdParamDlg_Status::FillStatusList(const StatusSide& side) {
  cCtrlCombo<int32_t>* p = FindCtrl(m_vCombo, side.wStat);
  const int nObj = Shown(side.wObj);
  // An object no list has leaves the list as it was.
  if (p == nullptr || nObj < 0) return;
  const std::vector<std::string>* pNames = nObj == kSubjectSystem ? &m_vSystemStatus : &m_vCharaStatus;
  // Refilled only when the list changes, so a status no list has keeps
  // showing nothing and stays as stored.
  if (p->m_pStrings != pNames) p->SetStrList(pNames);
}

void cCmdParamDlg_Status::UpdateEnable() {
  // The lists come first because UpdateStatusCtrls reads the selected status from them. A side
  // whose source is not a status keeps its list.
  if (Shown(kLeft.wSource) == kLeft.nStatusSource) FillStatusList(kLeft);
  if (Shown(kRight.wSource) == kRight.nStatusSource) FillStatusList(kRight);

  const int nLeft = Shown(kLeft.wSource);
  EnableLeftOperand(*this, nLeft);
  UpdateStatusCtrls(kIdLeftStat);
  const int nLeftObj = Shown(kLeft.wObj);
  EnableItem(kIdInvincible, nLeft == kLeft.nStatusSource && nLeftObj >= 0 && nLeftObj < kSubjectSystem);

  EnableRightOperand(*this, Shown(kRight.wSource));
  UpdateStatusCtrls(kIdRightStat);
}

void cCmdParamDlg_Status::UpdateStatusCtrls(WORD wId) {
  const StatusSide& side = wId == kIdLeftStat ? kLeft : kRight;
  const int nObj = Shown(side.wObj);
  const int nStat = Shown(side.wStat);
  const bool bStatus = Shown(side.wSource) == side.nStatusSource;
  const bool bChara = bStatus && nObj >= 0 && nObj != kSubjectSystem;
  EnableCoordCtrls(*this, side, bChara, nStat, Shown(side.wCoord));
  VarCombo(side);
  // What follows depends on the left status; the right one has no say in the operand range or the
  // percent controls.
  if (wId == kIdRightStat) return;

  // The number edits take the operand range of the left status; a
  // variable, or a status no list has, any number.
  const cStatusDesc* pRow = bStatus ? StatusDescAt(nObj, nStat) : nullptr;
  const int32_t nMin = pRow != nullptr ? pRow->m_nOpeMin : -kAnyValue;
  const int32_t nMax = pRow != nullptr ? pRow->m_nOpeMax : kAnyValue;
  SetOperandRange(m_vEdit, Shown(kRight.wSource), nMin, nMax);
  // For a character's status 1 or 2 the mode box 11180 and the bar check are offered and the plain
  // percent check 1175 is not; 11180 and 1175 are never enabled together.
  const bool bHpSp = bChara && pRow != nullptr && (nStat == kStatusHp || nStat == kStatusSp);
  EnableItem(kIdHpMode, bHpSp);
  EnableItem(kIdBar, bHpSp);
  // A variable may always be given in percent.
  EnableItem(kIdPercent, !bStatus || (!bHpSp && pRow != nullptr && pRow->m_bPctOpe));

  if (!bStatus || nStat < 0) return;
  // The static may stem from an earlier dialog, hence the m_bInit test. Opening on status 1
  // records 1, choosing 4 refreshes the edits and records 4, and the next update with 4 leaves
  // typed numbers alone.
  if (m_bInit && s_nLastLeftStatus >= 0 && nStat != s_nLastLeftStatus) {
    RefreshOperandEdits(m_vEdit);
  }
  s_nLastLeftStatus = nStat;
}

void cCmdParamDlg_Status::VarCombo(const StatusSide& side) {
  UpdateSideVar(*this, side, FindCtrl(m_vCombo, side.wVar), [this](WORD wId) { return Shown(wId); }, m_Scopes);
}

void cCmdParamDlg_Status::UpdateLeftVarCombo() {
  VarCombo(kLeft);
}

void cCmdParamDlg_Status::UpdateRightVarCombo() {
  VarCombo(kRight);
}

void cCmdParamDlg_Status::Rename(const StatusSide& side) {
  cCtrlCombo<int32_t>* pVar = FindCtrl(m_vCombo, side.wVar);
  // No selection counts as variable 0, which has no name to change, so both end in a beep.
  const int nVar = SelPos(pVar) < 0 ? 0 : pVar->GetSel();
  if (nVar == 0) {
    MessageBeep(0);
    return;
  }
  // Only a variable of a scope can be renamed; a character's variable is reached through a status
  // and leaves without a sound.
  if (Shown(side.wSource) != side.nVarSource) return;
  const int nScope = Shown(side.wScope);
  RenameScopeVar(this, m_pWndList, nVar, pVar, nScope, m_Scopes.Of(nScope), m_vCombo);
}

cCmdParamDlg_Status2::cCmdParamDlg_Status2(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  std::vector<int32_t>& p = Params(cmd, kStatus2Params);
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
  }
  StateNameList(m_vCharaStates, 0);
  StateNameList(m_vSystemStates, kSubjectSystem);
  const int nSubject = ListSubject(p[0]);
  // A stored state that no table lists gives null here; the value box then starts empty with 0 as
  // its minimum.
  const cStatusFlagDesc* pState = StatusFlagDescAt(nSubject, p[1]);
  ValueLabels(m_vValues, pState);
  m_vCombo.Resize(3);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(0), kIdObject, &p[0], SubjectList(SubjectForm(), true), 0);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(1), kIdState, &p[1],
                       nSubject == kSubjectSystem ? &m_vSystemStates : &m_vCharaStates, 0);
  // The offset makes the value count from the state's minimum: with m_nMin 1, a stored 1 shows the
  // first label.
  SetCtrlDesc<int32_t>(m_vCombo.Desc(2), kIdStateValue, &p[2], &m_vValues,
                       pState != nullptr ? pState->m_nMin : 0);
  m_vCheck.Resize(2);
  SetCtrlDesc(m_vCheck.Desc(0), kFlyingIds[0], &p[3]);
  SetCtrlDesc(m_vCheck.Desc(1), kFlyingIds[1], &p[4]);
}

LRESULT cCmdParamDlg_Status2::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vCheck);
  DataToCtrls();
  ValueList();
  UpdateEnable();
  m_bInit = 1;
  return 0;
}

void cCmdParamDlg_Status2::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  // A new state changes only the values on offer; a new object takes the other path, as it may
  // swap the state list as well.
  if (GetChangedCtrlId(wParam) != kIdState) {
    cCmdParamDlg::OnCommand(wParam, lParam);
    return;
  }
  cDlg::OnCommand(wParam, lParam);
  ValueList();
}

int cCmdParamDlg_Status2::Shown(WORD wId) {
  const cCtrl* p = FindCtrl(m_vCombo, wId);
  return SelPos(p) < 0 ? -1 : FindCtrl(m_vCombo, wId)->GetSel();
}

void cCmdParamDlg_Status2::UpdateEnable() {
  cCtrlCombo<int32_t>* pState = FindCtrl(m_vCombo, kIdState);
  const int nObj = Shown(kIdObject);
  if (pState == nullptr || nObj < 0) return;
  const std::vector<std::string>* pNames = nObj == kSubjectSystem ? &m_vSystemStates : &m_vCharaStates;
  if (pState->m_pStrings != pNames) {
    // Another table: its first state where the old one has no row.
    const bool bHad = SelPos(pState) >= 0;
    pState->SetStrList(pNames);
    // bHad keeps a state that showed nothing before from being replaced: such a stored number is
    // left until the user picks one.
    if (bHad && SelPos(pState) < 0) pState->SelectValue(0);
  }
  ValueList();
}

void cCmdParamDlg_Status2::ValueList() {
  const int nObj = Shown(kIdObject);
  cCtrlCombo<int32_t>* pValue = FindCtrl(m_vCombo, kIdStateValue);
  if (pValue == nullptr) return;
  const int nSubject = ListSubject(nObj);
  const int nState = Shown(kIdState);
  // A state from a damaged file that no list has: no values to offer.
  const cStatusFlagDesc* pRow = nObj >= 0 && nState >= 0 ? StatusFlagDescAt(nSubject, nState) : nullptr;
  // The same state keeps the value picked.
  if (pRow != m_pValueRow || pValue->m_pStrings != &m_vValues) {
    m_pValueRow = pRow;
    // Raising the value to the state's first one is shown, but written
    // only on OK.
    const int32_t nStored = pValue->m_pVal != nullptr ? *pValue->m_pVal : 0;
    if (pRow != nullptr) pValue->SetMin(pRow->m_nMin);
    if (pValue->m_pVal != nullptr) *pValue->m_pVal = nStored;
    // m_vValues is refilled in place and keeps its address, so SetStrList is called each time to
    // bring the new labels into the box.
    ValueLabels(m_vValues, pRow);
    pValue->SetStrList(&m_vValues);
  }
  // State 3 means flying only in the character table, so the system's state 3 is excluded.
  const int bFlying = pRow != nullptr && nSubject != kSubjectSystem && nState == kStateFlying;
  for (WORD wId : kFlyingIds) EnableItem(wId, bFlying);
}
