/*
 * Builds parameter dialogs from typed sets of controls, each bound by pointer to the value it
 * edits. A derived constructor describes its controls through the Add methods, and OnInitDialog
 * later creates the windows from those descriptions, fills them and applies the enable rules.
 * After that the rules read and change controls by id alone, through helpers that search the sets.
 * The bound values and the name lists must therefore stay at the same address from the constructor
 * until the dialog ends. The palette entry list, the sound preview and the variable lists keep a
 * little state of their own, so that repeated calls and clicks can be told apart.
 */
#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

#include <algorithm>
#include <limits>

#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cond_var_dlg_win.h"
#include "framework/windows/db_pickers_win.h"

namespace {

// A new entry at the end of the set, its description to fill.
template <class C>
typename C::Desc& NewDesc(cCtrlSet<C>& set) {
  // The set grows by one and its last description is handed out, so the caller has to fill it
  // before the next control is added to the same set.
  set.Resize(set.Size() + 1);
  return set.Desc(set.Size() - 1);
}

template <class C>
C* Lookup(cCtrlSet<C>& set, WORD wId) {
  // A linear search over the descriptions, which gives null for an unknown id. SelOf, ValueOf and
  // the setters rely on that null to go on to the next set.
  for (auto& p : set.m_v) {
    if (p->desc.wId == wId) return &p->ctrl;
  }
  return nullptr;
}

const int kDbDigits = 2;
const int32_t kPlaceCoordMax = 16383;
const int32_t kPlaceOffsetMax = 999;
const uint16_t kTimeMax = 9999;
const int16_t kTimeCloneMax = 500;
const int16_t kTargetMax = 16383;
const int16_t kTargetDotMax = 640;

}  // namespace

cCmdCtrlDlg::cCmdCtrlDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {}

cCmdCtrlDlg::~cCmdCtrlDlg() = default;

void cCmdCtrlDlg::AddParallelTime() {
  cEdCmd& cmd = Cmd();
  AddCheck(1117, &cmd.m_bParallel);
  AddTime(1113, &cmd.m_wTime, 1, kTimeMax, 1114);
  AddEdit(1115, &cmd.m_sTimeClone, -kTimeCloneMax, kTimeCloneMax, 1116);
}

void cCmdCtrlDlg::AddMoveTarget(cEdMove& move) {
  AddCheck(1397, &move.m_bTargetX);
  AddEdit(1135, &move.m_sTargetX, -kTargetMax, kTargetMax, 1136);
  AddEdit(1137, &move.m_sTargetDotX, -kTargetDotMax, kTargetDotMax, 1138);
  AddCheck(1144, &move.m_bMirrorX);
  AddCheck(1149, &move.m_bTargetY);
  AddEdit(1388, &move.m_sTargetY, -kTargetMax, kTargetMax, 1389);
  AddEdit(1390, &move.m_sTargetDotY, -kTargetDotMax, kTargetDotMax, 1391);
  AddCheck(1145, &move.m_bMirrorY);
}

void cCmdCtrlDlg::AddTime(WORD wId, uint16_t* pVal, uint16_t wMin, uint16_t wMax, WORD wSpinId) {
  SetCtrlDesc<unsigned short>(NewDesc(m_vTime), wId, pVal, wMin, wMax, wSpinId, 1);
}

void cCmdCtrlDlg::AddEdit(WORD wId, int16_t* pVal, int16_t sMin, int16_t sMax, WORD wSpinId) {
  SetCtrlDesc<short>(NewDesc(m_vEdit), wId, pVal, sMin, sMax, wSpinId, 1);
}

void cCmdCtrlDlg::AddEdit(WORD wId, int32_t* pVal, int32_t nMin, int32_t nMax, WORD wSpinId) {
  SetCtrlDesc<int>(NewDesc(m_vEditInt), wId, pVal, nMin, nMax, wSpinId, 1);
}

void cCmdCtrlDlg::AddEdit(WORD wId, double* pVal, double dMin, double dMax, WORD wSpinId, double dStep) {
  SetCtrlDesc<double>(NewDesc(m_vEditDouble), wId, pVal, dMin, dMax, wSpinId, dStep);
}

// Shares the m_vTime set with the time fields, since both are 16-bit unsigned. ValueOf, SetValueOf
// and SetRangeOf thus find these edits without a set of their own.
void cCmdCtrlDlg::AddEdit(WORD wId, uint16_t* pVal, uint16_t wMin, uint16_t wMax, WORD wSpinId) {
  AddTime(wId, pVal, wMin, wMax, wSpinId);
}

void cCmdCtrlDlg::AddEdit(WORD wId, uint8_t* pVal, uint8_t byMin, uint8_t byMax, WORD wSpinId) {
  SetCtrlDesc<unsigned char>(NewDesc(m_vEditByte), wId, pVal, byMin, byMax, wSpinId, 1);
}

void cCmdCtrlDlg::AddEdit(WORD wId, int8_t* pVal, int8_t cMin, int8_t cMax, WORD wSpinId) {
  SetCtrlDesc<signed char>(NewDesc(m_vEditChar), wId, pVal, cMin, cMax, wSpinId, 1);
}

void cCmdCtrlDlg::AddCheck(WORD wId, uint8_t* pVal) {
  SetCtrlDesc(NewDesc(m_vCheck), wId, pVal);
}

void cCmdCtrlDlg::AddCheck(WORD wId, int32_t* pVal) {
  SetCtrlDesc(NewDesc(m_vCheck), wId, pVal);
}

void cCmdCtrlDlg::AddCombo(WORD wId, uint8_t* pVal, const cLabelTable& labels) {
  SetCtrlDesc<unsigned char>(NewDesc(m_vCombo), wId, pVal, labels, 0);
}

void cCmdCtrlDlg::AddCombo(WORD wId, int32_t* pVal, const cLabelTable& labels, int nOffset) {
  SetCtrlDesc<int>(NewDesc(m_vComboInt), wId, pVal, labels, nOffset);
}

void cCmdCtrlDlg::AddCombo(WORD wId, int8_t* pVal, const cLabelTable& labels, int nOffset) {
  SetCtrlDesc<signed char>(NewDesc(m_vComboChar), wId, pVal, labels, nOffset);
}

void cCmdCtrlDlg::AddCombo(WORD wId, uint8_t* pVal, const std::vector<std::string>* pNames, int nOffset) {
  SetCtrlDesc<unsigned char>(NewDesc(m_vCombo), wId, pVal, pNames, nOffset);
}

void cCmdCtrlDlg::AddCombo(WORD wId, uint16_t* pVal, const std::vector<std::string>* pNames, int nOffset) {
  SetCtrlDesc<unsigned short>(NewDesc(m_vDbList), wId, pVal, pNames, nOffset);
}

void cCmdCtrlDlg::AddCombo(WORD wId, int32_t* pVal, const std::vector<std::string>* pNames, int nOffset) {
  SetCtrlDesc<int>(NewDesc(m_vComboInt), wId, pVal, pNames, nOffset);
}

void cCmdCtrlDlg::AddTextEdit(WORD wId, std::string* pStr, int nMaxPerLine, int nMaxLines) {
  SetCtrlDesc(NewDesc(m_vTextEdit), wId, pStr, 0, nMaxPerLine, nMaxLines, 1);
}

// The offset 1 makes position 0 store 1 and position 4 store 5, so the stored number counts from 1
// while the list position counts from 0.
void cCmdCtrlDlg::AddNameList(WORD wId, int16_t* pVal, const std::vector<std::string>* pNames) {
  SetCtrlDesc<int16_t>(NewDesc(m_vNameList), wId, pVal, pNames, 1);
}

void cCmdCtrlDlg::AddButton(WORD wId) {
  SetCtrlDesc(NewDesc(m_vButton), wId);
}

void cCmdCtrlDlg::AddAnimeList(WORD wId, uint16_t* pVal) {
  MakeDbNumNameList(m_vAnimeNames, g_Database.m_vAnime, "なし（変更しない）", 0, kDbDigits, 0);
  SetCtrlDesc<unsigned short>(NewDesc(m_vDbList), wId, pVal, &m_vAnimeNames, 0);
}

// Remembers the id as well, which is what lets OnCommand play a picked sound. There is one
// m_vSoundNames and one m_wSoundId, so a dialog can have one such list; a second call would
// overwrite both.
void cCmdCtrlDlg::AddSoundList(WORD wId, uint16_t* pVal) {
  MakeDbNumNameList(m_vSoundNames, g_Database.m_vSound, "なし", 0, kDbDigits, 0);
  SetCtrlDesc<unsigned short>(NewDesc(m_vDbList), wId, pVal, &m_vSoundNames, 0);
  m_wSoundId = wId;
}

void cCmdCtrlDlg::AddText(WORD wId) {
  SetCtrlDesc(NewDesc(m_vText), wId);
}

void cCmdCtrlDlg::AddCanvas(WORD wId, int nWidth, int nHeight) {
  SetCtrlDesc(NewDesc(m_vCanvas), wId, nWidth, nHeight, -1, -1);
}

void cCmdCtrlDlg::AddDbList(WORD wId, int32_t* pVal, const std::vector<std::string>* pNames, int nOffset) {
  SetCtrlDesc<int>(NewDesc(m_vComboInt), wId, pVal, pNames, nOffset);
}

void cCmdCtrlDlg::AddTrackBar(WORD wId, int32_t* pVal, int32_t nMax, int32_t nPage, WORD wBuddyId) {
  SetCtrlDesc(NewDesc(m_vTrackBar), wId, pVal, 0, nMax, nPage, 1, wBuddyId);
}

// pPos must point at five values in a row, the position at pPos[0] and the offsets at pPos[3] and
// pPos[4]. The spin ids 1045 and 1049 are also the list ids the code dialog gives to
// AddVarRefLists, so one dialog can't use both with those ids.
void cCmdCtrlDlg::AddDisplayPlace(const cLabelTable& positions, int32_t* pPos, int32_t* pUnit) {
  AddCombo(1232, pPos, positions);
  AddEdit(1206, pPos + 1, 0, kPlaceCoordMax, 1207);
  AddEdit(1210, pPos + 2, 0, kPlaceCoordMax, 1211);
  AddEdit(1040, pPos + 3, -kPlaceOffsetMax, kPlaceOffsetMax, 1045);
  AddEdit(1048, pPos + 4, -kPlaceOffsetMax, kPlaceOffsetMax, 1049);
  AddCombo(1499, pUnit, g_strPosUnit);
}

// Meant to run again whenever 1233 or 1239 changes, as each case sets the state of all four
// controls anew and doesn't depend on the case before it.
void cCmdCtrlDlg::UpdateDisplayTime() {
  enum { kUntilKey = 0, kUntilStageEnd = 1, kByTime = 2 };
  switch (SelOf(1233)) {
    case kUntilKey:
      EnableIds({1456, 1113, 1239, 1231}, 0);
      // The box is disabled and also set, because a disabled box still shows its state: waiting
      // for a key has to read as pausing, whatever was ticked before.
      SetCheckOf(1231, 1);
      break;
    case kUntilStageEnd:
      EnableIds({1456}, 1);
      EnableIds({1113, 1239, 1231}, 0);
      SetCheckOf(1231, 0);
      break;
    case kByTime:
      EnableIds({1456, 1239, 1231}, 1);
      // The time is forced to 1 while 1239 is ticked and its edit is then locked. With 30 typed,
      // ticking gives 1, and unticking unlocks the edit but leaves the 1, as the 30 isn't kept.
      if (CheckOf(1239)) SetValueOf(1113, 1);
      EnableIds({1113}, !CheckOf(1239));
      break;
    default:
      break;
  }
}

// Both lists are bound to members of the dialog, so a pick here changes nothing in the command.
// Storing the two list ids also switches on OnVarRefRename, which ignores every click while
// m_wCommonRefId is 0.
void cCmdCtrlDlg::AddVarRefLists(WORD wCommonId, WORD wStageId) {
  MakeNumNameList(m_vCommonRefNames, g_vGValInfo);
  MakeNumNameList(m_vStageRefNames, g_Stage.m_vValInfo);
  AddNameList(wCommonId, &m_sCommonRef, &m_vCommonRefNames);
  AddNameList(wStageId, &m_sStageRef, &m_vStageRefNames);
  AddButton(1378);
  AddButton(1051);
  m_wCommonRefId = wCommonId;
  m_wStageRefId = wStageId;
}

int cCmdCtrlDlg::OnVarRefRename(WPARAM wParam, LPARAM lParam) {
  const WORD wId = LOWORD(wParam);
  // Returns 0 in a dialog without the reference lists, so that 1378 and 1051 can have another use
  // there and reach the normal routing.
  if (m_wCommonRefId == 0 || HIWORD(wParam) != BN_CLICKED || (wId != 1378 && wId != 1051)) return 0;
  // From here on the click counts as handled even if the filter refuses it or the rename doesn't
  // go through. Returning 0 instead would send the same click through the base a second time.
  if (!CommandFilter(wParam)) return 1;
  cDlg::OnCommand(wParam, lParam);
  const bool bCommon = wId == 1378;
  const WORD wListId = bCommon ? m_wCommonRefId : m_wStageRefId;
  std::vector<cValInfo>& vNames = bCommon ? g_vGValInfo : g_Stage.m_vValInfo;
  if (!RenameSelectedVar(this, m_pWndList, FindCtrl(m_vNameList, wListId), &vNames)) return 1;
  // The combo box shows its own copy of the labels, so it has to be refilled from the renamed
  // variables. Only the common names are written out here, as the stage names belong to g_Stage.
  SetComboDataList(m_vNameList, wListId, bCommon ? m_vCommonRefNames : m_vStageRefNames, vNames);
  if (bCommon) SaveCommonVarNames();
  return 1;
}

// The order matters: the windows must exist before DataToCtrls fills them, and UpdateEnable reads
// the filled controls to decide what is enabled. m_bInit comes last, so that handlers testing it
// ignore the notifications sent while the dialog is being filled.
LRESULT cCmdCtrlDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vTextEdit);
  CreateCtrls(this, m_vTime);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vEditInt);
  CreateCtrls(this, m_vEditDouble);
  CreateCtrls(this, m_vEditByte);
  CreateCtrls(this, m_vEditChar);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vComboInt);
  CreateCtrls(this, m_vComboChar);
  CreateCtrls(this, m_vDbList);
  CreateCtrls(this, m_vNameList);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vTrackBar);
  CreateCtrls(this, m_vCanvas);
  DataToCtrls();
  UpdateEnable();
  m_bInit = 1;
  return 0;
}

void cCmdCtrlDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The test for 0 keeps a dialog without a Sound list from matching a message whose id is 0.
  if (m_bInit && m_wSoundId != 0 && LOWORD(wParam) == m_wSoundId && HIWORD(wParam) == CBN_SELCHANGE)
    PlayPickedSound(m_hWnd, m_vDbList, m_wSoundId);
  cCmdParamDlg::OnCommand(wParam, lParam);
}

// Call this before taking the address of a parameter for a control. Growing the vector can move
// its elements, which would leave pointers bound earlier dangling. It never shrinks: with 2 values
// and nCount 5, three zeros are added, while 7 values stay 7.
std::vector<int32_t>& cCmdCtrlDlg::SizedParams(size_t nCount) {
  std::vector<int32_t>& p = Cmd().m_nnParam;
  if (p.size() < nCount) p.resize(nCount);
  return p;
}

bool cCmdCtrlDlg::NewInParallel() {
  if (!IsNew()) return false;
  Cmd().m_wTime = 0;
  Cmd().m_bParallel = 1;
  return true;
}

cCtrl* cCmdCtrlDlg::CtrlById(WORD wId) {
  for (cCtrl* p : m_vCtrl) {
    if (p != nullptr && p->m_wId == wId) return p;
  }
  return nullptr;
}

// An id without a control is skipped, so a shared rule can name controls that a given dialog
// doesn't have.
void cCmdCtrlDlg::EnableIds(std::initializer_list<WORD> ids, int bOn) {
  for (WORD wId : ids) {
    if (cCtrl* p = CtrlById(wId)) p->Enable(bOn);
  }
}

// The first set that has the id answers. A result of 0 may be a real selection or an unknown id,
// so it can't be used to test whether a control exists.
int cCmdCtrlDlg::SelOf(WORD wId) {
  if (auto* p = Lookup(m_vCombo, wId)) return p->GetSel();
  if (auto* p = Lookup(m_vComboInt, wId)) return p->GetSel();
  if (auto* p = Lookup(m_vComboChar, wId)) return p->GetSel();
  if (auto* p = Lookup(m_vDbList, wId)) return p->GetSel();
  if (auto* p = Lookup(m_vNameList, wId)) return p->GetSel();
  return 0;
}

int cCmdCtrlDlg::CheckOf(WORD wId) {
  auto* p = Lookup(m_vCheck, wId);
  return p != nullptr ? p->GetCheck() : 0;
}

// Covers the whole-number edits only. A field added with the double overload isn't searched, so
// its id gives 0 here and has no effect in SetValueOf and SetRangeOf.
int32_t cCmdCtrlDlg::ValueOf(WORD wId) {
  if (auto* p = Lookup(m_vTime, wId)) return p->ParseText();
  if (auto* p = Lookup(m_vEdit, wId)) return p->ParseText();
  if (auto* p = Lookup(m_vEditInt, wId)) return p->ParseText();
  if (auto* p = Lookup(m_vEditByte, wId)) return p->ParseText();
  if (auto* p = Lookup(m_vEditChar, wId)) return p->ParseText();
  return 0;
}

void cCmdCtrlDlg::UncheckId(WORD wId) {
  SetCheckOf(wId, 0);
}

void cCmdCtrlDlg::SetCheckOf(WORD wId, int bOn) {
  if (auto* p = Lookup(m_vCheck, wId)) p->SetCheck(bOn);
}

namespace {

// The value within the type's numbers, for a control that clamps it
// further into its own limits.
template <class T>
T Narrow(int32_t n) {
  // Clamping first avoids wrap-around in the cast: for a signed 16-bit edit 40000 becomes 32767
  // and not -25536, and for an unsigned byte -5 becomes 0 and not 251.
  return static_cast<T>(std::clamp<int32_t>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
bool SetValueIn(cCtrlSet<cCtrlEditVal<T>>& set, WORD wId, int32_t nValue) {
  auto* p = Lookup(set, wId);
  if (p != nullptr) p->SetValueText(Narrow<T>(nValue));
  return p != nullptr;
}

template <class T>
bool SetRangeIn(cCtrlSet<cCtrlEditVal<T>>& set, WORD wId, int32_t nMin, int32_t nMax) {
  auto* p = Lookup(set, wId);
  if (p == nullptr) return false;
  p->SetRange(Narrow<T>(nMin), Narrow<T>(nMax));
  // Shown clamped at once, not only when it changes next.
  p->SetValueText(p->ParseText());
  return true;
}

}  // namespace

void cCmdCtrlDlg::SetValueOf(WORD wId, int32_t nValue) {
  // The || chain is used for its short circuit: each helper returns true once it has found the id,
  // which ends the search. The final result isn't needed.
  SetValueIn(m_vEditInt, wId, nValue) || SetValueIn(m_vTime, wId, nValue) ||
      SetValueIn(m_vEdit, wId, nValue) || SetValueIn(m_vEditByte, wId, nValue) ||
      SetValueIn(m_vEditChar, wId, nValue);
}

void cCmdCtrlDlg::SetRangeOf(WORD wId, int32_t nMin, int32_t nMax) {
  SetRangeIn(m_vEditInt, wId, nMin, nMax) || SetRangeIn(m_vTime, wId, nMin, nMax) ||
      SetRangeIn(m_vEdit, wId, nMin, nMax) || SetRangeIn(m_vEditByte, wId, nMin, nMax) ||
      SetRangeIn(m_vEditChar, wId, nMin, nMax);
}

void cCmdCtrlDlg::RefillList(WORD wId, const std::vector<std::string>* pNames) {
  if (auto* p = Lookup(m_vDbList, wId)) p->SetStrList(pNames);
  if (auto* p = Lookup(m_vCombo, wId)) p->SetStrList(pNames);
  if (auto* p = Lookup(m_vNameList, wId)) p->SetStrList(pNames);
  if (auto* p = Lookup(m_vComboInt, wId)) p->SetStrList(pNames);
}

cCtrlCanvas* cCmdCtrlDlg::CanvasById(WORD wId) {
  return Lookup(m_vCanvas, wId);
}

void cCmdCtrlDlg::SetTextOf(WORD wId, const std::string& strText) {
  if (auto* p = Lookup(m_vText, wId)) p->SetText(strText.c_str());
}

void cCmdCtrlDlg::ShowPltEntries(WORD wListId, int nPlt, int nEntryKind) {
  // The palette listed last is remembered, so a repeated call returns before the box is refilled.
  // Going from common to kPltNone and back to common also refills nothing, because kPltNone leaves
  // m_nEntryPlt at common. The start value -2 equals no palette, so the first real one is listed.
  if ((nPlt != kPltCommon && nPlt != kPltStage) || nPlt == m_nEntryPlt) return;
  m_nEntryPlt = nPlt;
  const cPltArrays& plt = nPlt == kPltCommon ? CommonPlt() : StagePlt();
  if (nEntryKind == kEntryBlock) {
    MakeNumNameList(m_vEntryNames, plt.m_vBlock);
  } else if (nEntryKind == kEntryChara) {
    MakeNumNameList(m_vEntryNames, plt.m_vChara);
  } else {
    MakeNumNameList(m_vEntryNames, plt.m_vItem);
  }
  RefillList(wListId, &m_vEntryNames);
}
