/*
 * Edits a comparison between two operands whose controls depend on one another. The constructor
 * binds both sides to the condition, and initialisation creates the controls and loads them before
 * applying the rules. Later changes reach StatusChanged directly from a status combo, or through
 * OnCtrlChanged, which first updates the status lists and enables the operands. StatusSide carries
 * the control ids of one side, so the same code serves left and right. The rules read the controls
 * through Shown, not the condition, and the left status sets the range of the number edits.
 */
#include "editor/flow_editors/cond_status_dlg_win.h"

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cond_var_dlg_win.h"
#include "editor/flow_editors/status_operands_win.h"
#include "editor/flow_editors/subject_list.h"
#include "framework/windows/db_pickers.h"

namespace {

const WORD kIdPercent = 1175;
const WORD kIdCompare = 1407;
const StatusSide& kLeft = kStatusLeft;
const StatusSide& kRight = kStatusRight;
const WORD kIdLeftStat = 1401, kIdRightStat = 1176;

// "残り人数" reads 100 while lives are unlimited, so a condition may test it.
const int kSystemLives = 4;
const int32_t kUnlimitedLives = 100;

}  // namespace

void StatusNameList(std::vector<std::string>& out, int nSubject) {
  out.clear();
  // Relies on StatusNum for the bound, so the row is used without a null check; position i is
  // status i.
  for (int i = 0; i < StatusNum(nSubject); ++i) out.push_back(StatusDescAt(nSubject, i)->m_strName);
}

cCondDlg_Status::cCondDlg_Status(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                 cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cCond& c = Cond();
  if (IsNew()) {
    // Variable combos start at 1, so both sides of a new condition name the first variable.
    c.m_sVar = 1;
    c.m_sRightVar = 1;
  }
  BindOperandEdits(m_vEdit, &c.m_nValue, &c.m_nRandMin, &c.m_nRandMax);
  m_vCheck.Resize(1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdPercent, &c.m_bPercent);

  // The list of subject 0 serves the other characters too; StatusNames hands it out for subjects
  // other than the system.
  StatusNameList(m_vCharaStatus, 0);
  StatusNameList(m_vSystemStatus, kSubjectSystem);
  // The scope lists are filled before bindVar gives their addresses to the combos.
  MakeNumNameList(m_Scopes.vCommon, g_vGValInfo);
  MakeNumNameList(m_Scopes.vStage, g_Stage.m_vValInfo);

  // A character's variables where its status 0 is compared, else the
  // names of the scope.
  m_vCombo16.Resize(2);
  // Picks the list from the condition's stored fields, because no control exists yet. With source
  // 0 and status kCharaStatusVar the left combo gets g_strCharaVar; with another source or status
  // it gets the names of the stored scope.
  auto bindVar = [&](int i, const StatusSide& side, int16_t* pVar, bool bCharaVar, int nScope) {
    if (bCharaVar) {
      SetCtrlDesc<int16_t>(m_vCombo16.Desc(i), side.wVar, pVar, g_strCharaVar, 1);
    } else {
      SetCtrlDesc<int16_t>(m_vCombo16.Desc(i), side.wVar, pVar, m_Scopes.Of(nScope), 1);
    }
  };
  bindVar(0, kLeft, &c.m_sVar, c.m_byLeftType == 0 && c.m_byStatus == kCharaStatusVar, c.m_byLeftScope);
  bindVar(1, kRight, &c.m_sRightVar, c.m_byRightType == kRightStatus && c.m_byRightStatus == kCharaStatusVar,
          c.m_byRightScope);

  const cLabelTable& subjects = SubjectList(SubjectForm(), true);
  struct Combo {
    WORD wId;
    uint8_t* pVal;
    const cLabelTable* pLabels;
    const std::vector<std::string>* pStrings;
  };
  // A row has either fixed labels or a string list, and the null one tells the loop below which
  // overload to use. The status rows take string lists, as these are swapped when the object
  // changes between character and system.
  const Combo combos[] = {
      {kLeft.wSource, &c.m_byLeftType, &g_strOpeLeft, nullptr},
      {kLeft.wObj, &c.m_bySubject, &subjects, nullptr},
      {kLeft.wStat, &c.m_byStatus, nullptr, StatusNames(c.m_bySubject)},
      {kLeft.wScope, &c.m_byLeftScope, &g_strVarScope, nullptr},
      {kIdCompare, &c.m_byCompare, &g_strCompare, nullptr},
      {kRight.wSource, &c.m_byRightType, &g_strOpeRight, nullptr},
      {kRight.wObj, &c.m_byRightSubject, &subjects, nullptr},
      {kRight.wStat, &c.m_byRightStatus, nullptr, StatusNames(c.m_byRightSubject)},
      {kRight.wScope, &c.m_byRightScope, &g_strVarScope, nullptr},
      {kLeft.wCoord, &c.m_byLeftCoord, &g_strCoordType, nullptr},
      {kRight.wCoord, &c.m_byRightCoord, &g_strCoordType, nullptr},
      {kLeft.wAnchor, &c.m_byLeftAnchor, &g_strGiantAnchor, nullptr},
      {kRight.wAnchor, &c.m_byRightAnchor, &g_strGiantAnchor, nullptr},
  };
  m_vCombo8.Resize(static_cast<int>(sizeof(combos) / sizeof(combos[0])));
  for (int i = 0; i < m_vCombo8.Size(); ++i) {
    const Combo& e = combos[i];
    if (e.pLabels != nullptr) {
      SetCtrlDesc<uint8_t>(m_vCombo8.Desc(i), e.wId, e.pVal, *e.pLabels, 0);
    } else {
      SetCtrlDesc<uint8_t>(m_vCombo8.Desc(i), e.wId, e.pVal, e.pStrings, 0);
    }
  }
  m_vButton.Resize(2);
  SetCtrlDesc(m_vButton.Desc(0), kLeft.wRename);
  SetCtrlDesc(m_vButton.Desc(1), kRight.wRename);
}

// Returns the address of a member list, so FillStatusList can tell by comparing pointers whether
// the list changed. A missing object combo, shown as -1, gets the characters' list.
const std::vector<std::string>* cCondDlg_Status::StatusNames(int nSubject) const {
  return nSubject == kSubjectSystem ? &m_vSystemStatus : &m_vCharaStatus;
}

LRESULT cCondDlg_Status::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCondDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vButton);
  // The calls below read the controls, so the condition's data must be in them first.
  DataToCtrls();
  StatusChanged(kIdLeftStat);
  StatusChanged(kIdRightStat);
  OnCtrlChanged();
  m_bInit = 1;
  return 0;
}

void cCondDlg_Status::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (OnOkCancel(wParam)) return;
  const WORD wId = LOWORD(wParam);
  const WORD wChanged = GetChangedCtrlId(wParam);
  // A status combo affects its own side and, on the left, the number range, so StatusChanged is
  // enough. Its other notifications end here without an update.
  if (wId == kIdLeftStat || wId == kIdRightStat) {
    if (wChanged == wId) StatusChanged(wId);
    return;
  }
  if (wChanged == kLeft.wRename || wChanged == kRight.wRename) {
    Rename(wChanged == kLeft.wRename ? kLeft : kRight);
    return;
  }
  if (m_bInit && wChanged != 0) OnCtrlChanged();
}

int cCondDlg_Status::Shown(WORD wId) {
  cCtrlCombo<uint8_t>* p = FindCtrl(m_vCombo8, wId);
  return p != nullptr ? static_cast<int>(p->GetSel()) : -1;
}

void cCondDlg_Status::FillStatusList(WORD wStat, WORD wObj) {
  cCtrlCombo<uint8_t>* p = FindCtrl(m_vCombo8, wStat);
  const std::vector<std::string>* pNames = StatusNames(Shown(wObj));
  // Refilled only when the list changes, so a status no list has keeps
  // showing nothing and stays as stored.
  if (p != nullptr && p->m_pStrings != pNames) p->SetStrList(pNames);
}

void cCondDlg_Status::OnCtrlChanged() {
  // The status lists first: the coordinate and range rules read them.
  FillStatusList(kLeft.wStat, kLeft.wObj);
  FillStatusList(kRight.wStat, kRight.wObj);

  // StatusChanged follows the enabling by source on both sides, so the narrower rules of the
  // status, for coordinates and percent, are applied last.
  EnableLeftOperand(*this, Shown(kLeft.wSource));
  StatusChanged(kIdLeftStat);
  EnableRightOperand(*this, Shown(kRight.wSource));
  StatusChanged(kIdRightStat);
}

void cCondDlg_Status::StatusChanged(WORD wId) {
  const StatusSide& side = wId == kIdLeftStat ? kLeft : kRight;
  const int nObj = Shown(side.wObj);
  const int nStat = Shown(side.wStat);
  // Coordinates apply only where the side's source is a status and its object is a character; the
  // system has none.
  const bool bStatus = Shown(side.wSource) == side.nStatusSource && nObj != kSubjectSystem;
  EnableCoordCtrls(*this, side, bStatus, nStat, Shown(side.wCoord));
  // The right status has no say in the number range, so its side ends with the variable list.
  if (wId == kIdRightStat) {
    RightVarList();
    return;
  }
  LeftVarList();

  // The number edits take the range of the left status; a variable, or a
  // status no list has, any number.
  const cStatusDesc* pRow = Shown(kLeft.wSource) == 0 ? StatusDescAt(nObj, nStat) : nullptr;
  int32_t nMin = pRow != nullptr ? pRow->m_nMin : -kAnyValue;
  int32_t nMax = pRow != nullptr ? pRow->m_nMax : kAnyValue;
  // Rows are compared by address, so only the system's status 4 has its maximum set to 100; a
  // variable on the left has a null row and keeps kAnyValue.
  if (pRow == StatusDescAt(kSubjectSystem, kSystemLives)) nMax = kUnlimitedLives;
  SetOperandRange(m_vEdit, Shown(kRight.wSource), nMin, nMax);
  const int bPercent = pRow != nullptr && pRow->m_bPctCond;
  EnableItem(kIdPercent, bPercent);
  // Unticked as well as disabled, so the box doesn't keep a percent setting that the left status
  // has no use for.
  if (!bPercent) FindCtrl(m_vCheck, kIdPercent)->SetCheck(0);

  // A new row clamps what the edits show into its range (also between a
  // character's and the system's status of one number).
  const bool bNewRow = m_bInit && pRow != m_pRangeRow;
  // Recorded even while m_bInit is 0, so the range of the opening status doesn't count as new and
  // the loaded numbers aren't refreshed. After that, a change from one row to another refreshes
  // them once.
  m_pRangeRow = pRow;
  if (bNewRow) {
    RefreshOperandEdits(m_vEdit);
  }
}

void cCondDlg_Status::VarList(const StatusSide& side) {
  // The lambda lets the shared helper read this dialog's combos by id, although Shown is private.
  UpdateSideVar(*this, side, FindCtrl(m_vCombo16, side.wVar), [this](WORD wId) { return Shown(wId); }, m_Scopes);
}

void cCondDlg_Status::LeftVarList() {
  VarList(kLeft);
}

void cCondDlg_Status::RightVarList() {
  VarList(kRight);
}

void cCondDlg_Status::Rename(const StatusSide& side) {
  const int nScope = Shown(side.wScope);
  cCtrlCombo<int16_t>* pVar = FindCtrl(m_vCombo16, side.wVar);
  // The scope shown picks the names to edit. The whole combo set goes along, since both sides can
  // show the same scope's list.
  RenameScopeVar(this, m_pWndList, pVar != nullptr ? pVar->GetSel() : 0, pVar, nScope, m_Scopes.Of(nScope),
                 m_vCombo16);
}
