/*
 * Edits the basic fields of a character record and its link to a parent palette entry. The
 * constructor takes a palette copy where the origin has one, registers the groups and calls
 * Rebind, which ties the controls to m_Copy. Choosing a parent rebuilds the entry list, pulls in
 * the inherited groups and then sets the enables again, in that order. Appearance conditions live
 * in m_Conds, which gets the window's messages and commands passed on. OnApply stores the copy
 * together with the palette copy.
 */
#include "editor/data_editors/chara_base_page_win.h"

#include <algorithm>

#include "data_model/cond.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"
#include "framework/windows/db_pickers.h"
#include "resources/editor_ids.h"

namespace {

const int kNameChars = 20;
// Used both ways: the four offsets run from -640 to 640.
const int16_t kOffsetLimit = 640;

}  // namespace

cCharaBasePage::cCharaBasePage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList)
    : cCharaPage(wTemplateId, pParent, nIndex, pWndList) {
  cStageEdit& edit = g_StageEdit;
  // The record is edited with at least one flow, kept even when the sheet
  // is cancelled.
  if (edit.m_pEditChara != nullptr && edit.m_pEditChara->m_vFlow.empty()) {
    edit.m_pEditChara->m_vFlow.emplace_back();
    // The page works on m_Copy, so the new flow has to be there as well as in the record.
    m_Copy.m_vFlow = edit.m_pEditChara->m_vFlow;
  }
  // For the other origins m_vPlt stays empty, and PaletteCopy gives null instead of the empty
  // list.
  if (edit.g_nEditFrom == kEditFromStagePlt) AssignDataList(m_vPlt, g_Stage.m_vChara);
  if (edit.g_nEditFrom == kEditFromCommonPlt) AssignDataList(m_vPlt, g_CommonPlt.m_vChara);

  AddGroup(1024, 0, {kIdCharaName});
  AddGroup(1025, 1, {kIdCharaControl, kIdCharaPlayerNo});
  AddGroup(1026, 2, {kIdCharaForce});
  AddGroup(1027, 3, {kIdCharaId});
  AddGroup(1028, 4,
           {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdCharaCondMode, kIdCharaCondOnce});
  AddGroup(1029, 5, {kIdCharaRight});
  AddGroup(1030, 6, {kIdCharaClones});
  AddGroup(1031, 7, {kIdCharaOfsX, kIdCharaOfsXClone, kIdCharaFlipX});
  AddGroup(1032, 8, {kIdCharaOfsY, kIdCharaOfsYClone, kIdCharaFlipY});

  DescribeStepCtrls({kIdCondInsert, kIdCondEdit, kIdCondDelete});
  AddBinding(kCtrlCombo, kIdCharaParentKind, [this] { OnParentKind(); });
  AddBinding(kCtrlCombo, kIdCharaParentNo, [this] { OnParentNo(); });
  // The control kind decides whether groups 4 and 6 may be used, so a new choice sets the enables
  // again. A disabled combo is skipped.
  AddBinding(kCtrlCombo, kIdCharaControl, [this] {
    if (cCtrl* p = PageCtrl(kIdCharaControl); p != nullptr && p->IsEnabled()) UpdateEnables();
  });
  // Redraws at once, so that the picture follows the check before anything is stored.
  AddBinding(kCtrlCheckVal, kIdCharaRight, [this] { DrawPicture(); });
  AddBinding(kCtrlEditVal, kIdCharaClones, nullptr);

  m_vCombo8.Resize(4);
  m_vCombo16.Resize(1);
  m_vText.Resize(1);
  m_vEdit8.Resize(3);
  m_vEdit16.Resize(4);
  m_vCheck.Resize(4);
  m_vCanvas.Resize(1);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdCharaPicture, kCharaPictureSize, kCharaPictureSize, -1, -1);
  Rebind();
}

std::vector<cEdChara>* cCharaBasePage::PaletteCopy() {
  const int nFrom = g_StageEdit.g_nEditFrom;
  return IsPltOrigin(nFrom) ? &m_vPlt : nullptr;
}

// The vector is refilled in place because the descriptor of the entry combo points at it; without
// a parent palette it is emptied.
void cCharaBasePage::MakeParentNames(int nKind) {
  if (nKind == kParentCommon) {
    MakeNumNameList(m_vParentNames, CommonPlt().m_vChara);
  } else if (nKind == kParentStage) {
    MakeNumNameList(m_vParentNames, StagePlt().m_vChara);
  } else {
    m_vParentNames.clear();
  }
}

void cCharaBasePage::Rebind() {
  cEdChara& c = m_Copy;
  // The names come from the kind in the copy and are made first, so that the parent entry below is
  // bound to a list of the right palette.
  MakeParentNames(c.m_byParentKind);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdCharaParentKind, &c.m_byParentKind,
                       ParentLabelsOf(g_StageEdit.g_nEditFrom), 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(1), kIdCharaControl, &c.m_byControl, g_strControl, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(2), kIdCharaPlayerNo, &c.m_byPlayerNo, g_strPlayerNo, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(3), kIdCharaCondMode, &c.m_byCondMode, g_strCondMode, 0);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(0), kIdCharaParentNo, &c.m_wParentIndex, &m_vParentNames, 1);
  SetCtrlDesc(m_vText.Desc(0), kIdCharaName, &c.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(0), kIdCharaForce, &c.m_byForce, 0, 7, CharaSpinOf(kIdCharaForce), 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(1), kIdCharaId, &c.m_byCharaId, 0, 99, CharaSpinOf(kIdCharaId), 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(2), kIdCharaClones, &c.m_byCloneNum, 0, 32, CharaSpinOf(kIdCharaClones),
                       1);
  // The two arrays run in parallel: the control at an index edits the field at the same index, so
  // they have to be changed together.
  const WORD aOfsId[4] = {kIdCharaOfsX, kIdCharaOfsXClone, kIdCharaOfsY, kIdCharaOfsYClone};
  int16_t* aOfs[4] = {&c.m_sOfsX, &c.m_sOfsXClone, &c.m_sOfsY, &c.m_sOfsYClone};
  for (int i = 0; i < 4; ++i)
    SetCtrlDesc<int16_t>(m_vEdit16.Desc(i), aOfsId[i], aOfs[i], -kOffsetLimit, kOffsetLimit,
                         CharaSpinOf(aOfsId[i]), 1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdCharaCondOnce, &c.m_bCondOnce);
  SetCtrlDesc(m_vCheck.Desc(1), kIdCharaRight, &c.m_bRight);
  SetCtrlDesc(m_vCheck.Desc(2), kIdCharaFlipX, &c.m_bFlipX);
  SetCtrlDesc(m_vCheck.Desc(3), kIdCharaFlipY, &c.m_bFlipY);
  BindInheritChecks();
  // Before the window exists, the descriptors and the binding of the condition list are all that
  // is needed. Later calls go on to reattach the controls.
  if (!m_vCombo8.m_bCreated) {
    // The list works on its own copy; its DataToCtrl reloads it from here.
    m_Conds.Bind(&c.m_vCond, kCondForAppear, 0, 1);
    return;
  }
  ReattachCtrls(this, m_vCombo8);
  ReattachCtrls(this, m_vCombo16);
  ReattachCtrls(this, m_vText);
  ReattachCtrls(this, m_vEdit8);
  ReattachCtrls(this, m_vEdit16);
  ReattachCtrls(this, m_vCheck);
  ReattachCtrls(this, m_vInherit);
}

LRESULT cCharaBasePage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  BeginInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vEdit8);
  CreateCtrls(this, m_vEdit16);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  m_Conds.Create(this);
  // One player only: the number stays hidden.
  if (cCtrl* p = PageCtrl(kIdCharaPlayerNo)) p->Show(0);
  EndInitDialog();
  return 0;
}

// The base class handles the message first, and its result is returned whatever m_Conds does.
// WM_DRAWITEM never reaches the condition list. On WM_DESTROY the list gets its turn before the
// stage editor is told.
LRESULT cCharaBasePage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = cCharaPage::WndProc(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_DRAWITEM) return r;
  m_Conds.OnMessage(uMsg, wParam, lParam);
  if (uMsg == WM_DESTROY) StageEditHost().ApplyCharaData();
  return r;
}

void cCharaBasePage::OnPageCommand(WPARAM wParam) {
  m_Conds.OnCommand(wParam);
}

// The combo counts before the copy, since a new choice is not in m_Copy yet when OnParentKind
// runs. Without a window the stored kind is used.
int cCharaBasePage::ParentKindShown() {
  cCtrlCombo<uint8_t>* p = FindCtrl(m_vCombo8, kIdCharaParentKind);
  return p != nullptr && p->m_hWnd != nullptr ? p->GetSel() : m_Copy.m_byParentKind;
}

// Works like ParentKindShown: the combo if it has a window, else the copy. Selection 1 is the
// computer.
int cCharaBasePage::IsComputer() {
  cCtrlCombo<uint8_t>* p = FindCtrl(m_vCombo8, kIdCharaControl);
  return p != nullptr && p->m_hWnd != nullptr ? p->GetSel() == 1 : m_Copy.m_byControl == 1;
}

int cCharaBasePage::GroupCtrlsAllowed(int nGroup) {
  // Appearance conditions and clones concern computer characters only.
  return nGroup == 4 || nGroup == 6 ? IsComputer() : 1;
}

// The two parent combos belong to no inheritance group, so they are set here after the base class
// has done the groups. From the stage palette with no parent chosen, the kind is enabled and the
// entry disabled.
void cCharaBasePage::UpdateEnables() {
  cCharaPage::UpdateEnables();
  const int nFrom = g_StageEdit.g_nEditFrom;
  const int bChoice = nFrom == kEditFromMap || nFrom == kEditFromStagePlt;
  EnablePageCtrl(kIdCharaParentKind, bChoice);
  EnablePageCtrl(kIdCharaParentNo, bChoice && ParentKindShown() != kParentNone);
}

void cCharaBasePage::OnSetActive() {
  // Another page may have stepped to an entry of another parent palette:
  // its entry list first, or the parent shown is lost.
  Rebind();
  cCharaPage::OnSetActive();
}

// The new names have to be in the combo before PullInherit, as the old entry list belongs to
// another palette.
void cCharaBasePage::OnParentKind() {
  const int nKind = ParentKindShown();
  MakeParentNames(nKind);
  if (cCtrlCombo<uint16_t>* p = FindCtrl(m_vCombo16, kIdCharaParentNo)) p->SetStrList(&m_vParentNames);
  if (nKind == kParentNone) {
    // Without a parent nothing can be inherited, so both the checks shown and the flags in the
    // copy are cleared; clearing one alone would leave them in disagreement.
    for (int i = 0; i < m_vInherit.Size(); ++i) m_vInherit.At(i).SetCheck(0);
    std::fill(m_Copy.m_bbInherit.begin(), m_Copy.m_bbInherit.end(), 0);
    // The controls are unlocked before the refresh handlers run; a handler such as that of
    // kIdCharaControl does nothing while its control is disabled.
    UpdateEnables();
    RunRefreshHandlers(kIdCharaParentKind);
  }
  PullInherit();
  UpdateEnables();
}

// The kind stays the same here, so the list of names is kept and only the inherited values and the
// enables change.
void cCharaBasePage::OnParentNo() {
  PullInherit();
  UpdateEnables();
}

void cCharaBasePage::DrawPicture() {
  // The facing as the check shows it, before OK.
  cCtrlCheckVal* pRight = FindCtrl(m_vCheck, kIdCharaRight);
  // The facing is changed in a temporary record, so drawing leaves m_Copy as it is.
  cEdChara shown = m_Copy;
  if (pRight != nullptr && pRight->m_hWnd != nullptr) shown.m_bRight = pRight->GetCheck() ? 1 : 0;
  DrawRecord(FindCtrl(m_vCanvas, kIdCharaPicture), shown);
}

void cCharaBasePage::OnPaint() {
  DrawPicture();
}

// The front page is remembered for the next opening. Without a sheet this page counts as the front
// one, so its controls are read.
void cCharaBasePage::OnApply() {
  cCharaDataSheet* pSheet = Sheet();
  const int nCur = pSheet != nullptr ? pSheet->GetCurPage() : m_nIndex;
  EditConfig.m_nCharaPage = nCur;
  // Another page in front handed its copy over when it was left.
  if (nCur == m_nIndex) CtrlsToData();
  // The palette goes along as a pointer, null when the origin is not a palette.
  StoreCharaEdit(m_Copy, PaletteCopy());
}

// Cancel remembers the front page but reads no controls and stores no record.
void cCharaBasePage::OnReset() {
  if (cCharaDataSheet* pSheet = Sheet()) EditConfig.m_nCharaPage = pSheet->GetCurPage();
}
