#include "editor/data_editors/block_page_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>

#include "data_model/cond.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/add_wrap.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/data_editors/no_text_win.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"
#include "framework/db_pickers.h"
#include "framework/guarded_access.h"
#include "resources/editor_ids.h"

namespace {

const int kNameChars = 20;
const int kPictureSize = 32;
const int kGroups = static_cast<int>(cEdBlock::kInheritGroups);
const int kMarkSheet = 4;
const uint16_t kChipNoMax = 119;

enum : int { kSheetChara = 1, kSheetOwnBmp = 4 };
const uint16_t kCharaFrameMax = 39;
const uint16_t kOwnBmpFrameMax = 239;

// The controls each inheritance group locks while it is ticked.
const std::vector<WORD> kGroupCtrls[kGroups] = {
    {kIdBlockName},
    {kIdCondList, kIdCondInsert, kIdCondEdit, kIdCondDelete, kIdBlockCondMode, kIdBlockCondOnce},
    {kIdBlockGraphicKind, kIdBlockGraphicNo, kIdBlockGraphicPick, kIdBlockFrame},
    {kIdBlockFront},
    {kIdBlockTransparent},
    {kIdBlockMarkShow, kIdBlockMark, kIdBlockMarkPick},
    {kIdBlockType},
    {kIdBlockForce},
    {kIdBlockAction, kIdBlockActionX},
    {kIdBlockItemPlt, kIdBlockItemNo},
    {kIdBlockNoSummon},
};

const BlockActionRange kActions[] = {{0, 0, 0}, {1, 20, 7}, {0, 0, 0}, {0, 500, 200}, {1, 200, 30}, {1, 200, 30}};

const cLabelTable& ParentLabels(int nFrom) {
  if (nFrom == kEditFromMap) return g_strInheritPlt;
  if (nFrom == kEditFromStagePlt) return g_strInheritPltCommon;
  return g_strInheritNone;
}

int IsPltOrigin(int nFrom) {
  return nFrom == kEditFromStagePlt || nFrom == kEditFromCommonPlt;
}

template <class C>
C* Live(cCtrlSet<C>& set, WORD wId) {
  C* p = FindCtrl(set, wId);
  return p != nullptr && p->m_hWnd != nullptr ? p : nullptr;
}

// A combo box's position, -1 with none.
int ComboPos(const cCtrl& combo) {
  return static_cast<int>(SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0));
}

// Where the record goes by the editor's origin.
void StoreBlockEdit(const cEdBlock& record, std::vector<cEdBlock>& vPltCopy) {
  cStageEdit& edit = g_StageEdit;
  const int nFrom = edit.g_nEditFrom;
  if (nFrom == kEditFromMap || nFrom == kEditFromDefault) {
    if (nFrom == kEditFromMap) StageEditHost().PushUndo(kLayerBlock);
    if (edit.m_pEditBlock != nullptr) *edit.m_pEditBlock = record;
    if (nFrom == kEditFromMap) edit.g_bStageModified = 1;
    return;
  }
  if (!IsPltOrigin(nFrom)) return;
  VecAt(vPltCopy, edit.m_nSelIndex) = record;
  std::vector<cEdBlock>& vPlt = nFrom == kEditFromStagePlt ? g_Stage.m_vBlock : g_CommonPlt.m_vBlock;
  AssignDataList(vPlt, vPltCopy);
  if (nFrom == kEditFromStagePlt) {
    g_Stage.InheritStageBlock();
    edit.g_bStageModified = 1;
  } else {
    g_Stage.InheritCommonBlock();
    edit.g_bCommonPltModified = 1;
  }
}

}  // namespace

const BlockActionRange& BlockActionOf(int nAction) {
  if (nAction < 0 || nAction >= static_cast<int>(sizeof(kActions) / sizeof(kActions[0]))) return kActions[0];
  return kActions[nAction];
}

cBlockDataPage::cBlockDataPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList) {
  cStageEdit& edit = g_StageEdit;
  if (edit.g_nEditFrom == kEditFromStagePlt) AssignDataList(m_vPlt, g_Stage.m_vBlock);
  if (edit.g_nEditFrom == kEditFromCommonPlt) AssignDataList(m_vPlt, g_CommonPlt.m_vBlock);
  if (edit.m_pEditBlock != nullptr) m_Copy = *edit.m_pEditBlock;
  FitInheritFlags(m_Copy.m_bbInherit, cEdBlock::kInheritGroups);
  // 255 stands for no force; 0..7 follow it.
  m_vForceTable = {255, 0, 1, 2, 3, 4, 5, 6, 7};

  AddBinding(kCtrlButton, kIdCharaPrev, [this] { Step(-1); });
  AddBinding(kCtrlButton, kIdCharaNext, [this] { Step(1); });
  AddBinding(kCtrlCombo, kIdBlockParentKind, [this] { OnParentKind(); });
  AddBinding(kCtrlCombo, kIdBlockParentNo, [this] { PullInherit(); });
  AddBinding(kCtrlCombo, kIdBlockGraphicKind, [this] { OnGraphicKind(); });
  AddBinding(kCtrlEditVal, kIdBlockGraphicNo, [this] { DrawPictures(); });
  AddBinding(kCtrlButton, kIdBlockGraphicPick, [this] { OnGraphicPick(); });
  AddBinding(kCtrlEditVal, kIdBlockFrame, [this] { DrawPictures(); });
  AddBinding(kCtrlCombo, kIdBlockMarkShow, [this] { OnMarkShow(); });
  AddBinding(kCtrlEditVal, kIdBlockMark, [this] { DrawPictures(); });
  AddBinding(kCtrlButton, kIdBlockMarkPick, [this] { OnMarkPick(); });
  AddBinding(kCtrlCombo, kIdBlockAction, [this] { OnAction(); });
  AddBinding(kCtrlCombo, kIdBlockItemPlt, [this] { OnItemPlt(); });
  AddBinding(kCtrlCombo, kIdBlockItemNo, nullptr);

  m_vInherit.Resize(kGroups);
  m_vCombo8.Resize(9);
  m_vCombo16.Resize(2);
  m_vText.Resize(1);
  m_vEditU16.Resize(3);
  m_vEdit32.Resize(1);
  m_vCheck.Resize(3);
  const WORD aButton[] = {kIdCharaPrev, kIdCharaNext,  kIdBlockGraphicPick, kIdBlockMarkPick,
                          kIdCondInsert, kIdCondEdit, kIdCondDelete};
  m_vButton.Resize(static_cast<int>(sizeof(aButton) / sizeof(aButton[0])));
  for (int i = 0; i < m_vButton.Size(); ++i) SetCtrlDesc(m_vButton.Desc(i), aButton[i]);
  m_vStatic.Resize(1);
  SetCtrlDesc(m_vStatic.Desc(0), kIdCharaNo);
  m_vCanvas.Resize(2);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdBlockPicture, kPictureSize, kPictureSize, -1, -1);
  SetCtrlDesc(m_vCanvas.Desc(1), kIdBlockPicture2, kPictureSize, kPictureSize, -1, -1);
  // The list works on its own copy; its DataToCtrl reloads it from here.
  m_Conds.Bind(&m_Copy.m_vCond, kCondForAppear, 1, 1);
  Bind();
}

void cBlockDataPage::MakeParentNames(int nKind) {
  if (nKind == kParentCommon) {
    MakeNumNameList(m_vParentNames, CommonPlt().m_vBlock);
  } else if (nKind == kParentStage) {
    MakeNumNameList(m_vParentNames, StagePlt().m_vBlock);
  } else {
    m_vParentNames.clear();
  }
}

void cBlockDataPage::MakeItemNames(int nKind) {
  if (nKind == 1) {
    MakeNumNameList(m_vItemNames, CommonPlt().m_vItem);
  } else if (nKind == 2) {
    MakeNumNameList(m_vItemNames, StagePlt().m_vItem);
  } else {
    m_vItemNames.clear();
  }
}

void cBlockDataPage::Bind() {
  cEdBlock& c = m_Copy;
  const int nFrom = g_StageEdit.g_nEditFrom;
  FitInheritFlags(c.m_bbInherit, cEdBlock::kInheritGroups);
  MakeParentNames(c.m_byParentKind);
  MakeItemNames(c.m_byItemPlt);
  for (int i = 0; i < kGroups; ++i)
    SetCtrlDesc(m_vInherit.Desc(i), static_cast<WORD>(kIdBlockInheritFirst + i),
                &c.m_bbInherit[static_cast<size_t>(i)]);
  const struct {
    WORD wId;
    uint8_t* pVal;
    const cLabelTable* pLabels;
  } aCombo8[] = {{kIdBlockParentKind, &c.m_byParentKind, &ParentLabels(nFrom)},
                 {kIdBlockCondMode, &c.m_byCondMode, &g_strCondMode},
                 {kIdBlockGraphicKind, &c.m_byGraphicKind, &g_strBlockGraphicKind},
                 {kIdBlockTransparent, &c.m_bTransparent, &g_strOffOn},
                 {kIdBlockMarkShow, &c.m_byMarkShow, &g_strMarkShow},
                 {kIdBlockType, &c.m_byBlockType, &g_strBlockType},
                 {kIdBlockAction, &c.m_byAction, &g_strBlockAction},
                 {kIdBlockItemPlt, &c.m_byItemPlt,
                  nFrom == kEditFromMap || nFrom == kEditFromStagePlt ? &g_strItemPlt : &g_strItemPltCommon}};
  int n = 0;
  for (const auto& e : aCombo8) SetCtrlDesc<uint8_t>(m_vCombo8.Desc(n++), e.wId, e.pVal, *e.pLabels, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(n), kIdBlockForce, &c.m_byIgnoreForce, g_strBlockForce.Data(), nullptr, 0,
                       &m_vForceTable);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(0), kIdBlockParentNo, &c.m_wParentIndex, &m_vParentNames, 1);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(1), kIdBlockItemNo, &c.m_wItemIndex, &m_vItemNames, 1);
  SetCtrlDesc(m_vText.Desc(0), kIdBlockName, &c.m_strName, kNameChars + 1, 0, 1, 1);
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(0), kIdBlockGraphicNo, &c.m_wGraphicNo, 1, 999, kIdBlockGraphicNoSpin, 1);
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(1), kIdBlockFrame, &c.m_wFrame, 0, 999, kIdBlockFrameSpin, 1);
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(2), kIdBlockMark, &c.m_wMark, 0, kChipNoMax, kIdBlockMarkSpin, 1);
  SetCtrlDesc<int32_t>(m_vEdit32.Desc(0), kIdBlockActionX, &c.m_nActionX, -999, 999, kIdBlockActionXSpin, 1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdBlockCondOnce, &c.m_bCondOnce);
  SetCtrlDesc(m_vCheck.Desc(1), kIdBlockFront, &c.m_bFront);
  SetCtrlDesc(m_vCheck.Desc(2), kIdBlockNoSummon, &c.m_bNoSummon);
  if (!m_vCombo8.m_bCreated) return;
  ReattachCtrls(this, m_vInherit);
  ReattachCtrls(this, m_vCombo8);
  ReattachCtrls(this, m_vCombo16);
  ReattachCtrls(this, m_vText);
  ReattachCtrls(this, m_vEditU16);
  ReattachCtrls(this, m_vEdit32);
  ReattachCtrls(this, m_vCheck);
}

LRESULT cBlockDataPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vEditU16);
  CreateCtrls(this, m_vEdit32);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  m_Conds.Create(this);
  const int nFrom = g_StageEdit.g_nEditFrom;
  // Common entries and the default record have no parent to choose.
  if (nFrom == kEditFromCommonPlt || nFrom == kEditFromDefault) {
    EnablePageCtrl(kIdBlockParentKind, 0);
    EnablePageCtrl(kIdBlockParentNo, 0);
  }
  for (WORD wId : {kIdCharaNo, kIdCharaPrev, kIdCharaNext}) EnablePageCtrl(wId, IsPltOrigin(nFrom));
  ShowNo();
  DataToCtrls();
  UpdateGroups();
  RunRefreshHandlers();
  m_bInit = 1;
  DrawPictures();
  return 0;
}

void cBlockDataPage::AddBinding(int nKind, WORD wId, std::function<void()> fnHandler) {
  m_vBinding.push_back(CmdBinding{nKind, wId, std::move(fnHandler)});
}

int cBlockDataPage::RunBinding(WPARAM wParam) {
  for (const CmdBinding& b : m_vBinding) {
    if (!IsCtrlChange(b.nKind, b.wId, wParam)) continue;
    if (b.fnHandler) b.fnHandler();
    return 1;
  }
  return 0;
}

void cBlockDataPage::RunRefreshHandlers(WORD wExcept) {
  for (const CmdBinding& b : m_vBinding) {
    if (b.nKind == kCtrlButton || b.wId == wExcept || !b.fnHandler) continue;
    b.fnHandler();
  }
}

cCtrl* cBlockDataPage::PageCtrl(WORD wId) {
  for (cCtrl* p : m_vCtrl) {
    if (p->m_wId == wId) return p;
  }
  return nullptr;
}

void cBlockDataPage::EnablePageCtrl(WORD wId, int bOn) {
  if (cCtrl* p = PageCtrl(wId)) p->Enable(bOn);
}

int cBlockDataPage::IsGroupChecked(int nGroup) {
  if (nGroup < 0 || nGroup >= m_vInherit.Size() || m_vInherit.At(nGroup).m_hWnd == nullptr) return 0;
  return m_vInherit.At(nGroup).GetCheck();
}

void cBlockDataPage::UpdateGroup(int nGroup) {
  const int bOn = !IsGroupChecked(nGroup);
  for (WORD wId : kGroupCtrls[nGroup]) EnablePageCtrl(wId, bOn);
}

void cBlockDataPage::UpdateGroups() {
  for (int i = 0; i < kGroups; ++i) UpdateGroup(i);
}

void cBlockDataPage::PullInherit() {
  CtrlsToData();
  m_Copy.ApplyInherit();
  UpdateCtrls();
}

void cBlockDataPage::ShowNo() {
  if (!IsPltOrigin(g_StageEdit.g_nEditFrom)) return;
  if (cCtrl* p = PageCtrl(kIdCharaNo)) SetNoText(*p, g_StageEdit.m_nSelIndex);
}

void cBlockDataPage::OnParentKind() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdBlockParentKind);
  if (pKind == nullptr) return;
  const int nPos = ComboPos(*pKind);
  const int nFrom = g_StageEdit.g_nEditFrom;
  if (nPos == kParentCommon || nPos == kParentStage) {
    MakeParentNames(nPos);
    if (cCtrlCombo<uint16_t>* p = Live(m_vCombo16, kIdBlockParentNo)) p->SetStrList(&m_vParentNames);
    EnablePageCtrl(kIdBlockParentNo, nFrom == kEditFromMap || nFrom == kEditFromStagePlt);
    for (int i = 0; i < m_vInherit.Size(); ++i) m_vInherit.At(i).Enable(1);
  } else {
    EnablePageCtrl(kIdBlockParentNo, 0);
    for (int i = 0; i < m_vInherit.Size(); ++i) {
      m_vInherit.At(i).SetCheck(0);
      m_vInherit.At(i).Enable(0);
    }
    std::fill(m_Copy.m_bbInherit.begin(), m_Copy.m_bbInherit.end(), 0);
    UpdateGroups();
    RunRefreshHandlers(kIdBlockParentKind);
  }
  PullInherit();
}

void cBlockDataPage::OnGraphicKind() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdBlockGraphicKind);
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdBlockGraphicNo);
  cCtrlEditVal<uint16_t>* pFrame = Live(m_vEditU16, kIdBlockFrame);
  if (pKind == nullptr || pNo == nullptr || pFrame == nullptr || !pKind->IsEnabled()) return;
  const int nSheet = pKind->GetSel();
  uint16_t wNoMax = kChipNoMax;
  uint16_t wFrameMax = 0;
  if (nSheet == kSheetChara) wFrameMax = kCharaFrameMax;
  if (nSheet == kSheetOwnBmp) {
    wFrameMax = kOwnBmpFrameMax;
    wNoMax = static_cast<uint16_t>(CharaExcNoMax(g_Database.m_vBmp_CharaExc.size()));
  }
  pFrame->Enable(wFrameMax != 0);
  if (wFrameMax != 0) {
    pFrame->SetRange(0, wFrameMax);
    pFrame->OnChange();
  }
  pNo->SetRange(1, wNoMax);
  pNo->OnChange();
  EnablePageCtrl(kIdBlockGraphicPick, nSheet != kSheetOwnBmp);
  DrawPictures();
}

void cBlockDataPage::OnMarkShow() {
  cCtrlCombo<uint8_t>* pShow = Live(m_vCombo8, kIdBlockMarkShow);
  if (pShow == nullptr || !pShow->IsEnabled()) return;
  const int bOn = pShow->GetSel() != 0;
  EnablePageCtrl(kIdBlockMark, bOn);
  EnablePageCtrl(kIdBlockMarkPick, bOn);
  DrawPictures();
}

void cBlockDataPage::OnAction() {
  cCtrlCombo<uint8_t>* pAction = Live(m_vCombo8, kIdBlockAction);
  cCtrlEditVal<int32_t>* pX = Live(m_vEdit32, kIdBlockActionX);
  if (pAction == nullptr || pX == nullptr || !pAction->IsEnabled()) return;
  const int nAction = pAction->GetSel();
  const BlockActionRange& range = BlockActionOf(nAction);
  pX->Enable(range.nMin != 0 || range.nMax != 0);
  pX->SetRange(range.nMin, range.nMax);
  const int nEntry = g_StageEdit.m_nSelIndex;
  // A stored X stands until the user picks another action for the entry.
  if (m_nLastAction >= 0 && m_nLastActionEntry == nEntry && m_nLastAction != nAction)
    pX->SetValueText(range.nDefault);
  else
    pX->OnChange();
  m_nLastAction = nAction;
  m_nLastActionEntry = nEntry;
}

void cBlockDataPage::OnItemPlt() {
  cCtrlCombo<uint8_t>* pPlt = Live(m_vCombo8, kIdBlockItemPlt);
  if (pPlt == nullptr || !pPlt->IsEnabled()) return;
  const int nPos = ComboPos(*pPlt);
  const int bOn = nPos == 1 || nPos == 2;
  if (bOn) {
    MakeItemNames(nPos);
    if (cCtrlCombo<uint16_t>* p = Live(m_vCombo16, kIdBlockItemNo)) p->SetStrList(&m_vItemNames);
  }
  EnablePageCtrl(kIdBlockItemNo, bOn);
}

void cBlockDataPage::OnGraphicPick() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdBlockGraphicKind);
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdBlockGraphicNo);
  if (pKind == nullptr || pNo == nullptr) return;
  uint16_t wChip = 0;
  if (!OpenChipPickerForKind(wChip, pKind->GetSel(), this, PageCtrl(kIdBlockGraphicPick))) return;
  pNo->SetValueText(wChip);
  DrawPictures();
}

void cBlockDataPage::OnMarkPick() {
  cCtrlEditVal<uint16_t>* pMark = Live(m_vEditU16, kIdBlockMark);
  if (pMark == nullptr) return;
  uint16_t wChip = 0;
  if (!OpenChipPicker(wChip, kMarkSheet, this, PageCtrl(kIdBlockMarkPick))) return;
  pMark->SetValueText(wChip);
  DrawPictures();
}

void cBlockDataPage::Step(int nDelta) {
  cStageEdit& edit = g_StageEdit;
  if (!IsPltOrigin(edit.g_nEditFrom) || m_vPlt.size() < 2) return;
  CtrlsToData();
  VecAt(m_vPlt, edit.m_nSelIndex) = m_Copy;
  edit.m_nSelIndex = AddWrap(edit.m_nSelIndex, nDelta, 1, static_cast<int>(m_vPlt.size()) - 1);
  edit.m_pEditBlock = &VecAt(m_vPlt, edit.m_nSelIndex);
  m_Copy = *edit.m_pEditBlock;
  m_nLastAction = -1;
  m_nLastActionEntry = -1;
  Bind();
  UpdateCtrls();
  m_Conds.List().SelectOnly(0, 1);
  UpdateGroups();
  RunRefreshHandlers();
  ShowNo();
  DrawPictures();
}

void cBlockDataPage::OnApply() {
  if (m_pSheet != nullptr) EditConfig.m_nBlockPage = m_pSheet->GetCurPage();
  CtrlsToData();
  StoreBlockEdit(m_Copy, m_vPlt);
  // Origins 1 and 2 go on editing the stored entry of the palette copy.
  if (IsPltOrigin(g_StageEdit.g_nEditFrom))
    g_StageEdit.m_pEditBlock = &VecAt(m_vPlt, g_StageEdit.m_nSelIndex);
}

void cBlockDataPage::DrawPictures() {
  if (!m_bInit) return;
  int nSheet = m_Copy.m_byGraphicKind;
  int nMarkShow = m_Copy.m_byMarkShow;
  if (cCtrlCombo<uint8_t>* p = Live(m_vCombo8, kIdBlockGraphicKind); p != nullptr && ComboPos(*p) >= 0)
    nSheet = p->GetSel();
  if (cCtrlCombo<uint8_t>* p = Live(m_vCombo8, kIdBlockMarkShow); p != nullptr && ComboPos(*p) >= 0)
    nMarkShow = p->GetSel();
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdBlockGraphicNo);
  cCtrlEditVal<uint16_t>* pFrame = Live(m_vEditU16, kIdBlockFrame);
  cCtrlEditVal<uint16_t>* pMark = Live(m_vEditU16, kIdBlockMark);
  const int nNo = pNo != nullptr ? pNo->ParseText() : m_Copy.m_wGraphicNo;
  const int nFrame = pFrame != nullptr ? pFrame->ParseText() : m_Copy.m_wFrame;
  const int nMark = pMark != nullptr ? pMark->ParseText() : m_Copy.m_wMark;
  for (WORD wId : {kIdBlockPicture2, kIdBlockPicture}) {
    cCtrlCanvas* pCanvas = Live(m_vCanvas, wId);
    if (pCanvas == nullptr) continue;
    pCanvas->m_BackDC.Fill(RGB(0, 0, 0));
    DrawDataGraphic(pCanvas->m_BackDC, 0, 0, 0, nSheet, nNo, nFrame, nullptr, nMarkShow, nMark, 0);
    pCanvas->Flip();
  }
}

void cBlockDataPage::OnPaint() {
  DrawPictures();
}

void cBlockDataPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (!m_bInit || m_bUpdating) {
    RefreshLists();
    return;
  }
  const int bCond = m_Conds.OnCommand(wParam);
  const WORD wId = LOWORD(wParam);
  if (!bCond && wId >= kIdBlockInheritFirst && wId < kIdBlockInheritFirst + kGroups &&
      IsCtrlChange(kCtrlCheckVal, wId, wParam)) {
    const int nGroup = wId - kIdBlockInheritFirst;
    if (IsGroupChecked(nGroup)) PullInherit();
    UpdateGroup(nGroup);
    RunRefreshHandlers();
  } else if (!bCond) {
    RunBinding(wParam);
  }
  RefreshLists();
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cBlockDataPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_DRAWITEM) {
    const cCtrl* p = PageCtrl(static_cast<WORD>(wParam));
    if (p == nullptr || p->m_nKind != kCtrlCanvas) return r;
    DrawPictures();
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
    return 1;
  }
  m_Conds.OnMessage(uMsg, wParam, lParam);
  if (uMsg == WM_DESTROY) {
    StageEditHost().ApplyBlockData();
    return r;
  }
  LRESULT result = r;
  if (uMsg == WM_NOTIFY && lParam != 0 && m_bInit) {
    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
      case static_cast<UINT>(PSN_SETACTIVE):
        UpdateCtrls();
        UpdateGroups();
        RunRefreshHandlers();
        ShowNo();
        break;
      case static_cast<UINT>(PSN_KILLACTIVE):
        CtrlsToData();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
        result = 1;
        break;
      case static_cast<UINT>(PSN_APPLY):
        OnApply();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        result = 1;
        break;
      case static_cast<UINT>(PSN_RESET):
        if (m_pSheet != nullptr) EditConfig.m_nBlockPage = m_pSheet->GetCurPage();
        break;
    }
  }
  // The pictures follow the controls whatever the message changed.
  if (m_bInit && (uMsg == WM_COMMAND || uMsg == WM_NOTIFY || uMsg == WM_PAINT)) DrawPictures();
  return result;
}
