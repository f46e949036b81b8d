/*
 * Runs a property sheet page that edits a working copy of one record, reaching the record through
 * virtual hooks. OnInitDialog creates the control sets, shows the copy and then sets m_bInit,
 * which holds back drawing and the answers to commands until then. Afterwards OnCommand offers a
 * command to the condition list, then to the inheritance checks, then to the bindings made in the
 * constructor. WndProc answers the sheet: activation binds and shows the copy again, leaving reads
 * the controls back, and applying stores the copy.
 */
#include "editor/data_editors/plt_data_page_win.h"

#include <commctrl.h>
#include <prsht.h>

#include "data_model/database.h"
#include "data_model/globals.h"
#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/data_editors/live_ctrl_win.h"
#include "editor/data_editors/no_text_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "resources/editor_ids.h"

namespace {

const int kPictureSize = 32;
const int kMarkSheet = 4;
const uint16_t kChipNoMax = 119;

// The two graphic sheets that use the frame field; OnGraphicKind disables it for the rest.
enum : int { kSheetChara = 1, kSheetOwnBmp = 4 };
const uint16_t kCharaFrameMax = 39;
const uint16_t kOwnBmpFrameMax = 239;

}  // namespace

cPltDataPage::cPltDataPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList,
                           std::vector<std::vector<WORD>> vGroups)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList), m_vGroupCtrls(std::move(vGroups)) {
  AddBinding(kCtrlButton, kIdCharaPrev, [this] { Step(-1); });
  AddBinding(kCtrlButton, kIdCharaNext, [this] { Step(1); });
  AddBinding(kCtrlCombo, kIdDataParentKind, [this] { OnParentKind(); });
  AddBinding(kCtrlCombo, kIdDataParentNo, [this] { PullInherit(); });
  AddBinding(kCtrlCombo, kIdDataGraphicKind, [this] { OnGraphicKind(); });
  AddBinding(kCtrlEditVal, kIdDataGraphicNo, [this] { DrawPictures(); });
  AddBinding(kCtrlButton, kIdDataGraphicPick, [this] { OnGraphicPick(); });
  AddBinding(kCtrlEditVal, kIdDataFrame, [this] { DrawPictures(); });
  AddBinding(kCtrlCombo, kIdDataMarkShow, [this] { OnMarkShow(); });
  AddBinding(kCtrlEditVal, kIdDataMark, [this] { DrawPictures(); });
  AddBinding(kCtrlButton, kIdDataMarkPick, [this] { OnMarkPick(); });

  // BindShared describes fixed slots, combos 0 to 4 and edits 0 to 2 among them, so the sets need
  // at least these sizes before Bind runs.
  m_vInherit.Resize(Groups());
  m_vCombo8.Resize(5);
  m_vCombo16.Resize(1);
  m_vText.Resize(1);
  m_vEditU16.Resize(3);
  m_vCheck.Resize(1);
  const WORD aButton[] = {kIdCharaPrev,  kIdCharaNext, kIdDataGraphicPick, kIdDataMarkPick,
                          kIdCondInsert, kIdCondEdit,  kIdCondDelete};
  m_vButton.Resize(static_cast<int>(sizeof(aButton) / sizeof(aButton[0])));
  for (int i = 0; i < m_vButton.Size(); ++i) SetCtrlDesc(m_vButton.Desc(i), aButton[i]);
  m_vStatic.Resize(1);
  SetCtrlDesc(m_vStatic.Desc(0), kIdCharaNo);
  m_vCanvas.Resize(2);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdDataPicture, kPictureSize, kPictureSize, -1, -1);
  SetCtrlDesc(m_vCanvas.Desc(1), kIdDataPicture2, kPictureSize, kPictureSize, -1, -1);
}

LRESULT cPltDataPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vEditU16);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  CreateOwnCtrls();
  m_Conds.Create(this);
  const int nFrom = g_StageEdit.g_nEditFrom;
  // Common entries and the default record have no parent to choose.
  if (nFrom == kEditFromCommonPlt || nFrom == kEditFromDefault) {
    EnablePageCtrl(kIdDataParentKind, 0);
    EnablePageCtrl(kIdDataParentNo, 0);
  }
  for (WORD wId : {kIdCharaNo, kIdCharaPrev, kIdCharaNext}) EnablePageCtrl(wId, IsPltOrigin(nFrom));
  ShowNo();
  // The order matters: UpdateGroups reads the ticks just shown, and the refresh handlers then
  // narrow what it enabled.
  DataToCtrls();
  UpdateGroups();
  RunRefreshHandlers();
  // Set only now, so that the handlers' DrawPictures calls above return at once and the pictures
  // are drawn a single time, below.
  m_bInit = 1;
  DrawPictures();
  return 0;
}

void cPltDataPage::AddBinding(int nKind, WORD wId, std::function<void()> fnHandler) {
  m_vBinding.push_back(CmdBinding{nKind, wId, std::move(fnHandler)});
}

int cPltDataPage::RunBinding(WPARAM wParam) {
  return RunCmdBinding(m_vBinding, wParam);
}

void cPltDataPage::RunRefreshHandlers(WORD wExcept) {
  RunRefreshBindings(m_vBinding, wExcept);
}

cCtrl* cPltDataPage::PageCtrl(WORD wId) {
  return FindListedCtrl(m_vCtrl, wId);
}

void cPltDataPage::EnablePageCtrl(WORD wId, int bOn) {
  if (cCtrl* p = PageCtrl(wId)) p->Enable(bOn);
}

// A group out of range, or whose check has no window, counts as unticked, so UpdateGroup leaves
// its controls enabled.
int cPltDataPage::IsGroupChecked(int nGroup) {
  if (nGroup < 0 || nGroup >= m_vInherit.Size() || m_vInherit.At(nGroup).m_hWnd == nullptr) return 0;
  return m_vInherit.At(nGroup).GetCheck();
}

// Switches the group's controls without regard to their own rules, such as a mark number that is
// off while no mark is shown. The refresh handlers must therefore run afterwards to restore those.
void cPltDataPage::UpdateGroup(int nGroup) {
  const int bOn = !IsGroupChecked(nGroup);
  for (WORD wId : VecAt(m_vGroupCtrls, nGroup)) EnablePageCtrl(wId, bOn);
}

void cPltDataPage::UpdateGroups() {
  for (int i = 0; i < Groups(); ++i) UpdateGroup(i);
}

// The controls are read first so that the ticks and the parent just chosen reach the copy before
// it inherits, and so that UpdateCtrls does not overwrite edits still held in the controls.
void cPltDataPage::PullInherit() {
  CtrlsToData();
  ApplyCopyInherit();
  UpdateCtrls();
}

void cPltDataPage::ShowNo() {
  ShowEntryNo(PageCtrl(kIdCharaNo));
}

void cPltDataPage::OnParentKind() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdDataParentKind);
  if (pKind == nullptr) return;
  const int nPos = ComboPos(*pKind);
  const int nFrom = g_StageEdit.g_nEditFrom;
  if (nPos == kParentCommon || nPos == kParentStage) {
    MakeParentNames(nPos);
    if (cCtrlCombo<uint16_t>* p = Live(m_vCombo16, kIdDataParentNo)) p->SetStrList(&m_vParentNames);
    // The refresh handlers also come here after OnInitDialog switched the entry list off for
    // common entries and the default record; the origin test keeps it off.
    EnablePageCtrl(kIdDataParentNo, nFrom == kEditFromMap || nFrom == kEditFromStagePlt);
    for (int i = 0; i < m_vInherit.Size(); ++i) m_vInherit.At(i).Enable(1);
  } else {
    EnablePageCtrl(kIdDataParentNo, 0);
    // The ticks must go from the controls as well as from the copy, as PullInherit below reads the
    // controls back into the copy.
    for (int i = 0; i < m_vInherit.Size(); ++i) {
      m_vInherit.At(i).SetCheck(0);
      m_vInherit.At(i).Enable(0);
    }
    ClearCopyInherit();
    UpdateGroups();
    // This handler leaves itself out, or it would be called again without end.
    RunRefreshHandlers(kIdDataParentKind);
  }
  PullInherit();
}

// Fits the number and frame fields to the chosen sheet. Sheet 1 gives numbers 1 to 119 and frames
// 0 to 39; sheet 4 gives frames 0 to 239, a number limit taken from the special bitmap list, and
// no picker. A disabled kind combo means its group is locked, and going on would enable the frame
// field again.
void cPltDataPage::OnGraphicKind() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdDataGraphicKind);
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdDataGraphicNo);
  cCtrlEditVal<uint16_t>* pFrame = Live(m_vEditU16, kIdDataFrame);
  if (pKind == nullptr || pNo == nullptr || pFrame == nullptr || !pKind->IsEnabled() || GraphicKindLocked())
    return;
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
  EnablePageCtrl(kIdDataGraphicPick, nSheet != kSheetOwnBmp);
  DrawPictures();
}

void cPltDataPage::OnMarkShow() {
  cCtrlCombo<uint8_t>* pShow = Live(m_vCombo8, kIdDataMarkShow);
  // While the combo itself is locked, the mark controls must not be enabled behind the lock.
  if (pShow == nullptr || !pShow->IsEnabled()) return;
  const int bOn = pShow->GetSel() != 0;
  EnablePageCtrl(kIdDataMark, bOn);
  EnablePageCtrl(kIdDataMarkPick, bOn);
  DrawPictures();
}

void cPltDataPage::OnGraphicPick() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdDataGraphicKind);
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdDataGraphicNo);
  if (pKind == nullptr || pNo == nullptr) return;
  uint16_t wChip = 0;
  // Without a choice the number stays as it was.
  if (!OpenChipPickerForKind(wChip, pKind->GetSel(), this, PageCtrl(kIdDataGraphicPick))) return;
  pNo->SetValueText(wChip);
  DrawPictures();
}

void cPltDataPage::OnMarkPick() {
  cCtrlEditVal<uint16_t>* pMark = Live(m_vEditU16, kIdDataMark);
  if (pMark == nullptr) return;
  uint16_t wChip = 0;
  if (!OpenChipPicker(wChip, kMarkSheet, this, PageCtrl(kIdDataMarkPick))) return;
  pMark->SetValueText(wChip);
  DrawPictures();
}

// StepCopy first saves the controls into the entry being left, then loads the new one. Bind has to
// come before UpdateCtrls, since the new entry may have another parent palette and so another list
// of parent names.
void cPltDataPage::Step(int nDelta) {
  if (!StepCopy(nDelta)) return;
  OnStepped();
  Bind();
  UpdateCtrls();
  m_Conds.List().SelectOnly(0, 1);
  UpdateGroups();
  RunRefreshHandlers();
  ShowNo();
  DrawPictures();
}

// The sheet sends PSN_APPLY to each page it has created, not just the one in front. With page 1 in
// front and this page at index 0, the controls are not read and the copy is stored as it stands.
void cPltDataPage::OnApply() {
  const int nCur = m_pSheet != nullptr ? m_pSheet->GetCurPage() : -1;
  if (m_pSheet != nullptr) RememberPage(nCur);
  // Another page in front handed its copy over as it was left; these
  // controls may still show the entry it stepped away from.
  if (m_pSheet == nullptr || (nCur >= 0 && nCur < static_cast<int>(m_pSheet->m_vPage.size()) &&
                              m_pSheet->m_vPage[static_cast<size_t>(nCur)] == this))
    CtrlsToData();
  StoreCopy();
}

void cPltDataPage::DrawPictures() {
  if (!m_bInit) return;
  // Starts from the copy and lets live controls override it, so unsaved edits show; a combo with
  // no selection keeps the copy's value.
  ShownGraphic g = CopyGraphic();
  if (cCtrlCombo<uint8_t>* p = Live(m_vCombo8, kIdDataGraphicKind); p != nullptr && ComboPos(*p) >= 0)
    g.nSheet = p->GetSel();
  if (cCtrlCombo<uint8_t>* p = Live(m_vCombo8, kIdDataMarkShow); p != nullptr && ComboPos(*p) >= 0)
    g.nMarkShow = p->GetSel();
  if (cCtrlEditVal<uint16_t>* p = Live(m_vEditU16, kIdDataGraphicNo)) g.nNo = p->ParseText();
  if (cCtrlEditVal<uint16_t>* p = Live(m_vEditU16, kIdDataFrame)) g.nFrame = p->ParseText();
  if (cCtrlEditVal<uint16_t>* p = Live(m_vEditU16, kIdDataMark)) g.nMark = p->ParseText();
  for (WORD wId : {kIdDataPicture2, kIdDataPicture}) {
    cCtrlCanvas* pCanvas = Live(m_vCanvas, wId);
    if (pCanvas == nullptr) continue;
    pCanvas->m_BackDC.Fill(RGB(0, 0, 0));
    DrawShown(pCanvas->m_BackDC, g);
    pCanvas->Flip();
  }
}

void cPltDataPage::OnPaint() {
  DrawPictures();
}

void cPltDataPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // Notices sent while the program itself fills the controls must not run bindings or mark the
  // sheet as changed.
  if (!m_bInit || m_bUpdating) {
    RefreshLists();
    return;
  }
  const int bCond = m_Conds.OnCommand(wParam);
  const WORD wId = LOWORD(wParam);
  // With 5 groups, ids 1024 to 1028 are inheritance checks, and 1026 is group 2.
  if (!bCond && wId >= kIdDataInheritFirst && wId < kIdDataInheritFirst + Groups() &&
      IsCtrlChange(kCtrlCheckVal, wId, wParam)) {
    const int nGroup = wId - kIdDataInheritFirst;
    if (IsGroupChecked(nGroup)) PullInherit();
    UpdateGroup(nGroup);
    RunRefreshHandlers();
  } else if (!bCond) {
    RunBinding(wParam);
  }
  RefreshLists();
  // Enables the sheet's Apply button, also after a condition list command.
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cPltDataPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_DRAWITEM) {
    const cCtrl* p = PageCtrl(static_cast<WORD>(wParam));
    if (p == nullptr || p->m_nKind != kCtrlCanvas) return r;
    DrawPictures();
    // A dialog procedure hands its message result over through DWLP_MSGRESULT; the returned 1 only
    // says that the message was handled.
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
    return 1;
  }
  m_Conds.OnMessage(uMsg, wParam, lParam);
  if (uMsg == WM_DESTROY) {
    OnPageDestroy();
    return r;
  }
  LRESULT result = r;
  if (uMsg == WM_NOTIFY && lParam != 0 && m_bInit) {
    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
      case static_cast<UINT>(PSN_SETACTIVE):
        // Another page may have stepped to an entry of another parent
        // palette: its entry list first, or the parent shown is lost.
        Bind();
        UpdateCtrls();
        UpdateGroups();
        RunRefreshHandlers();
        ShowNo();
        break;
      case static_cast<UINT>(PSN_KILLACTIVE):
        CtrlsToData();
        OnLeave();
        // FALSE lets the sheet leave the page; TRUE would hold it there.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
        result = 1;
        break;
      case static_cast<UINT>(PSN_APPLY):
        OnApply();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        result = 1;
        break;
      case static_cast<UINT>(PSN_RESET):
        // Cancel keeps the page index but neither reads the controls nor stores the copy.
        if (m_pSheet != nullptr) RememberPage(m_pSheet->GetCurPage());
        break;
    }
  }
  // The pictures follow the controls whatever the message changed.
  if (m_bInit && (uMsg == WM_COMMAND || uMsg == WM_NOTIFY || uMsg == WM_PAINT)) DrawPictures();
  return result;
}
