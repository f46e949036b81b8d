/*
 * Binds three condition dialogs to the fields of the condition being edited and keeps their
 * dependent controls in step. The constructors describe the controls; OnInitDialog then creates
 * them, loads the data, applies the dependent rules and sets m_bInit last. In the first dialog the
 * object decides the state list, and the state decides the value list, which is rebuilt in the
 * shared m_vValues. The distance dialog stores its settings in fields that other condition kinds
 * use for operands.
 */
#include "editor/flow_editors/cond_state_dlgs_win.h"

#include "data_model/cmd_param_labels.h"
#include "data_model/cond.h"
#include "data_model/stage_labels.h"
#include "data_model/status_desc.h"
#include "editor/flow_editors/subject_list.h"

namespace {

const WORD kIdObject = 11174, kIdState = 1173, kIdValue = 1397, kIdCompare = 1048;
const WORD kIdParty = 1464, kIdAxis = 1049, kIdHbl = 1183, kIdHblSpin = 1184, kIdDot = 1185,
           kIdDotSpin = 1186, kIdShow = 1475, kIdColour = 1476, kIdShowUnborn = 1474, kIdShowClear = 1477;
const int32_t kMaxHbl = 40;
const int16_t kMaxDot = 15;
// A character's states from 1 on ("消滅" is never offered), the system's
// from 0.
const int kFirstCharaState = 1;

// The combo box's position, -1 without a selection.
int SelPos(const cCtrl* p) {
  // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected, so a missing control, one
  // without a window and an empty selection look the same to the callers.
  return p != nullptr && p->m_hWnd != nullptr ? static_cast<int>(SendMessageA(p->m_hWnd, CB_GETCURSEL, 0, 0))
                                              : -1;
}

// Refills the caller's vector in place, since the value combo holds its address; a null state
// leaves it empty.
void ValueLabels(std::vector<std::string>& out, const cStatusFlagDesc* pState) {
  out.clear();
  if (pState == nullptr) return;
  for (int i = 0; i < pState->m_strValue.Count(); ++i) out.push_back(pState->m_strValue.At(i));
}

// Characters share one state table, looked up as subject 0; only the system has its own.
int StateSubject(int nObj) {
  return nObj == kSubjectSystem ? kSubjectSystem : 0;
}

}  // namespace

cCondDlg_Status2::cCondDlg_Status2(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                   cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cCond& c = Cond();
  // State 0 has no place in the character list, so a new condition starts at 1, the first state
  // offered.
  if (IsNew()) c.m_byStatus = 1;
  // State 0 is left out, so position 0 is state 1; the minimum given to the combo must make up for
  // that shift.
  for (int i = kFirstCharaState; i < kCharaStatusFlagNum; ++i)
    m_vCharaStates.push_back(g_CharaStatusFlag[i].m_strName);
  for (int i = 0; i < kSystemStatusFlagNum; ++i) m_vSystemStates.push_back(g_SystemStatusFlag[i].m_strName);

  const bool bSystem = c.m_bySubject == kSubjectSystem;
  m_vCombo8.Resize(3);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdObject, &c.m_bySubject, SubjectList(SubjectForm(), true), 0);
  // List and minimum go together: position 2 means state 3 for a character but state 2 for the
  // system.
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(1), kIdState, &c.m_byStatus,
                       bSystem ? &m_vSystemStates : &m_vCharaStates, bSystem ? 0 : kFirstCharaState);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(2), kIdCompare, &c.m_byCompare, g_strCompare, 0);
  const cStatusFlagDesc* pState = StatusFlagDescAt(StateSubject(c.m_bySubject), c.m_byStatus);
  // A state without a row gives no labels and a minimum of 0. With a row, the minimum is its
  // lowest value, so with a lowest value of 2 position 1 would stand for 3.
  ValueLabels(m_vValues, pState);
  m_vCombo16.Resize(1);
  SetCtrlDesc<int16_t>(m_vCombo16.Desc(0), kIdValue, &c.m_sVar, &m_vValues,
                       pState != nullptr ? pState->m_nMin : 0);
  // ObjectChanged compares against this to see whether the choice crossed between a character and
  // the system.
  m_nShownObj = c.m_bySubject;
}

LRESULT cCondDlg_Status2::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCondDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vCombo8);
  DataToCtrls();
  // Reads the object and state from the controls, so it has to follow DataToCtrls.
  ValueList();
  OnCtrlChanged();
  // Until this is set ObjectChanged does nothing, so loading can't replace the stored state and
  // value with defaults.
  m_bInit = 1;
  return 0;
}

void cCondDlg_Status2::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (OnOkCancel(wParam)) return;
  const WORD wChanged = GetChangedCtrlId(wParam);
  if (wChanged == kIdState) {
    ValueList();
  } else if (wChanged == kIdObject) {
    ObjectChanged();
  } else if (m_bInit && wChanged != 0) {
    OnCtrlChanged();
  }
}

void cCondDlg_Status2::ValueList() {
  const int nObj = SelPos(FindCtrl(m_vCombo8, kIdObject));
  if (nObj < 0) return;
  cCtrlCombo<uint8_t>* pState = FindCtrl(m_vCombo8, kIdState);
  cCtrlCombo<int16_t>* pValue = FindCtrl(m_vCombo16, kIdValue);
  if (pState == nullptr || pValue == nullptr) return;
  // A state from a damaged file that no list has: no values to offer.
  const cStatusFlagDesc* pRow =
      SelPos(pState) >= 0 ? StatusFlagDescAt(StateSubject(nObj), pState->GetSel()) : nullptr;
  // Without a row the old minimum stays and the list below becomes empty.
  if (pRow != nullptr) pValue->SetMin(pRow->m_nMin);
  ValueLabels(m_vValues, pRow);
  pValue->SetStrList(&m_vValues);
}

// Resets the state only when the object crosses between a character and the system. Going from
// subject 1 to 3 keeps state and value, as both use the same list; going from 1 to the system
// replaces both.
void cCondDlg_Status2::ObjectChanged() {
  if (!m_bInit) return;
  const int nObj = SelPos(FindCtrl(m_vCombo8, kIdObject));
  if (nObj < 0) return;
  // Taken before m_nShownObj is overwritten, as the old object is needed for the comparison.
  const bool bWasSystem = m_nShownObj == kSubjectSystem;
  m_nShownObj = nObj;
  if ((nObj == kSubjectSystem) == bWasSystem) return;
  if (nObj == kSubjectSystem) {
    ShowStates(kSubjectSystem, 0);
  } else {
    ShowStates(0, kFirstCharaState);
  }
}

// Switches both combos to another state table. The controls and the row are checked before the
// first change, so a failed lookup leaves the old lists and selections together.
void cCondDlg_Status2::ShowStates(int nSubject, int nState) {
  cCtrlCombo<uint8_t>* pState = FindCtrl(m_vCombo8, kIdState);
  cCtrlCombo<int16_t>* pValue = FindCtrl(m_vCombo16, kIdValue);
  const cStatusFlagDesc* pRow = StatusFlagDescAt(nSubject, nState);
  if (pState == nullptr || pValue == nullptr || pRow == nullptr) return;
  pState->SetMin(nSubject == kSubjectSystem ? 0 : kFirstCharaState);
  pState->SetStrList(nSubject == kSubjectSystem ? &m_vSystemStates : &m_vCharaStates);
  // Selects by state number, not by position, so the minimum and list of the new table must
  // already be in place: state 1 of a character is position 0.
  pState->SelectValue(static_cast<uint8_t>(nState));
  pValue->SetMin(pRow->m_nMin);
  ValueLabels(m_vValues, pRow);
  pValue->SetStrList(&m_vValues);
  pValue->SelectValue(static_cast<int16_t>(pRow->m_nDefault));
}

cCondDlg_Status3::cCondDlg_Status3(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                   cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cCond& c = Cond();
  m_vCombo8.Resize(3);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdObject, &c.m_bySubject, SubjectList(SubjectForm(), false), 0);
  // Here the state list starts at 0, so the stored number is the position itself, unlike the list
  // of the dialog above.
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(1), kIdState, &c.m_byStatus, g_strCharaState, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(2), kIdCompare, &c.m_byCompare, g_strIfNot, 0);
}

LRESULT cCondDlg_Status3::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCondDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCombo8);
  DataToCtrls();
  OnCtrlChanged();
  m_bInit = 1;
  return 0;
}

// The fields change their meaning here: m_nValue holds the half blocks, m_sRightVar the dots,
// m_byLeftType whether the range is shown, m_byStatus its colour, and m_byRightType and
// m_byRightSubject the two check boxes.
cCondDlg_Distance::cCondDlg_Distance(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCondDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cCond& c = Cond();
  // Ten half blocks, and a range that, once shown, shows before the user
  // has come out and while it is transparent.
  if (IsNew()) {
    c.m_nValue = 10;
    c.m_sRightVar = 0;
    c.m_byRightType = 1;
    c.m_byRightSubject = 1;
  }
  m_vEdit.Resize(1);
  SetCtrlDesc<int32_t>(m_vEdit.Desc(0), kIdHbl, &c.m_nValue, 0, kMaxHbl, kIdHblSpin, 1);
  m_vEdit16.Resize(1);
  SetCtrlDesc<int16_t>(m_vEdit16.Desc(0), kIdDot, &c.m_sRightVar, -kMaxDot, kMaxDot, kIdDotSpin, 1);
  struct Combo {
    WORD wId;
    uint8_t* pVal;
    const cLabelTable* pLabels;
  };
  // The range is drawn in the colours of the stage editor's hit ranges.
  const Combo combos[] = {{kIdParty, &c.m_bySubject, &g_strDistTarget},
                          {kIdAxis, &c.m_byAxis, &g_strDistAxis},
                          {kIdCompare, &c.m_byCompare, &g_strDistIn},
                          {kIdShow, &c.m_byLeftType, &g_strRangeShow},
                          {kIdColour, &c.m_byStatus, &g_strHitColor}};
  // Sized from the table, so a further row needs no other change. The table may be local, because
  // the pointers in it lead to the condition and to global labels.
  m_vCombo8.Resize(static_cast<int>(sizeof(combos) / sizeof(combos[0])));
  for (int i = 0; i < m_vCombo8.Size(); ++i)
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(i), combos[i].wId, combos[i].pVal, *combos[i].pLabels, 0);
  m_vCheck.Resize(2);
  SetCtrlDesc(m_vCheck.Desc(0), kIdShowUnborn, &c.m_byRightType);
  SetCtrlDesc(m_vCheck.Desc(1), kIdShowClear, &c.m_byRightSubject);
}

LRESULT cCondDlg_Distance::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCondDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vEdit16);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCheck);
  DataToCtrls();
  // Run once by hand, so a condition whose range is hidden opens with the colour and the check
  // boxes already disabled.
  OnCtrlChanged();
  m_bInit = 1;
  return 0;
}

// Position 0 of the show combo disables the three controls that describe the drawn range; other
// positions enable them, and so does a missing combo.
void cCondDlg_Distance::OnCtrlChanged() {
  cCtrlCombo<uint8_t>* pShow = FindCtrl(m_vCombo8, kIdShow);
  const int bShown = pShow == nullptr || pShow->GetSel() != 0;
  for (WORD wId : {kIdColour, kIdShowUnborn, kIdShowClear}) EnableItem(wId, bShown);
}
