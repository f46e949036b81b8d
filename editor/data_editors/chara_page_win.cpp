/*
 * Runs the behaviour the character sheet's pages share: it moves values between the controls and
 * m_Copy, and sends each command to an inheritance check or else to the page's hook and binding
 * table. A derived page first fills m_vGroup and m_vBinding, then has Rebind point the control
 * descriptions at fields of m_Copy. Its OnInitDialog creates the controls between BeginInitDialog
 * and EndInitDialog; until the latter sets m_bInit, commands only refresh the lists. Stepping and
 * page changes replace m_Copy as a whole, so the controls have to be shown again afterwards.
 */
#include "editor/data_editors/chara_page_win.h"

#include <commctrl.h>
#include <prsht.h>

#include "data_model/inherit.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/no_text_win.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

cCharaPage::cCharaPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList, int nKind)
    : cDlg(wTemplateId, pParent, nKind, pWndList), m_nIndex(nIndex) {
  // A page run as a dialog of its own edits no character of a sheet.
  if (nKind == kWndPage && g_StageEdit.m_pEditChara != nullptr) m_Copy = *g_StageEdit.m_pEditChara;
  FitInheritFlags(m_Copy.m_bbInherit, cEdChara::kInheritGroups);
}

cCharaDataSheet* cCharaPage::Sheet() const {
  return static_cast<cCharaDataSheet*>(m_pSheet);
}

// Null for a page without a sheet, which makes Step do nothing.
std::vector<cEdChara>* cCharaPage::PltCopy() const {
  cCharaDataSheet* pSheet = Sheet();
  return pSheet != nullptr ? pSheet->PltCopy() : nullptr;
}

void cCharaPage::AddBinding(int nKind, WORD wId, std::function<void()> fnHandler) {
  m_vBinding.push_back(CmdBinding{nKind, wId, std::move(fnHandler)});
}

void cCharaPage::AddGroup(WORD wCheckId, int nGroup, std::initializer_list<WORD> ids) {
  m_vGroup.push_back(InheritGroup{wCheckId, nGroup, std::vector<WORD>(ids)});
}

void cCharaPage::BindInheritChecks() {
  // Sized only before the checks are created; a later call rewrites the existing descriptions in
  // place.
  if (!m_vInherit.m_bCreated) m_vInherit.Resize(static_cast<int>(m_vGroup.size()));
  // Done before the loop, which keeps the address of single flags: on page 2, check 1024 belongs
  // to group 9 and is bound to m_bbInherit[9].
  FitInheritFlags(m_Copy.m_bbInherit, cEdChara::kInheritGroups);
  for (size_t i = 0; i < m_vGroup.size() && static_cast<int>(i) < m_vInherit.Size(); ++i) {
    SetCtrlDesc(m_vInherit.Desc(static_cast<int>(i)), m_vGroup[i].wCheckId,
                &m_Copy.m_bbInherit[static_cast<size_t>(m_vGroup[i].nGroup)]);
  }
}

cCtrl* FindListedCtrl(const std::vector<cCtrl*>& vCtrl, WORD wId) {
  for (cCtrl* p : vCtrl) {
    if (p->m_wId == wId) return p;
  }
  return nullptr;
}

// Table order decides between two bindings for the same command. A matching entry with an empty
// handler still ends the search and returns 1.
int RunCmdBinding(const std::vector<CmdBinding>& vBinding, WPARAM wParam) {
  for (const CmdBinding& b : vBinding) {
    if (!IsCtrlChange(b.nKind, b.wId, wParam)) continue;
    if (b.fnHandler) b.fnHandler();
    return 1;
  }
  return 0;
}

void RunRefreshBindings(const std::vector<CmdBinding>& vBinding, WORD wExcept) {
  for (const CmdBinding& b : vBinding) {
    // Button handlers are actions, such as a step or a picker; run as part of a refresh they would
    // change the record or open a dialog.
    if (b.nKind == kCtrlButton || b.wId == wExcept || !b.fnHandler) continue;
    b.fnHandler();
  }
}

cCtrl* cCharaPage::PageCtrl(WORD wId) {
  return FindListedCtrl(m_vCtrl, wId);
}

void cCharaPage::EnablePageCtrl(WORD wId, int bOn) {
  if (cCtrl* p = PageCtrl(wId)) p->Enable(bOn);
}

int cCharaPage::RunBinding(WPARAM wParam) {
  return RunCmdBinding(m_vBinding, wParam);
}

void cCharaPage::RunRefreshHandlers(WORD wExcept) {
  RunRefreshBindings(m_vBinding, wExcept);
}

// Takes the group number, not the place in m_vGroup, and reads the tick from the control rather
// than from m_Copy. A group this page lacks counts as unchecked.
int cCharaPage::IsGroupChecked(int nGroup) {
  for (size_t i = 0; i < m_vGroup.size() && static_cast<int>(i) < m_vInherit.Size(); ++i) {
    if (m_vGroup[i].nGroup == nGroup) return m_vInherit.At(static_cast<int>(i)).GetCheck();
  }
  return 0;
}

void cCharaPage::UpdateEnables() {
  const int nFrom = g_StageEdit.g_nEditFrom;
  const int bParent = ParentKindShown() != kParentNone;
  for (size_t i = 0; i < m_vGroup.size() && static_cast<int>(i) < m_vInherit.Size(); ++i) {
    const InheritGroup& g = m_vGroup[i];
    // A placed character and the default record take their control from
    // their palette entry.
    const int bLocked = g.nGroup == 1 && (nFrom == kEditFromMap || nFrom == kEditFromDefault);
    cCtrlCheckVal& check = m_vInherit.At(static_cast<int>(i));
    check.Enable(bParent && !bLocked);
    // With a parent shown, an unticked group 9 has its check and its controls enabled; ticking it
    // leaves the check enabled and disables the controls. A locked group has both disabled
    // whatever its tick says.
    const int bOn = !check.GetCheck() && !bLocked && GroupCtrlsAllowed(g.nGroup);
    for (WORD wId : g.vCtrlIds) EnablePageCtrl(wId, bOn);
  }
}

void cCharaPage::PullInherit() {
  // Edits still in the controls must reach the copy first, or UpdateCtrls would overwrite them
  // with the copy's older values.
  CtrlsToData();
  m_Copy.ApplyInherit();
  UpdateCtrls();
}

void cCharaPage::OnInheritCheck(const InheritGroup& group) {
  // Unticking pulls nothing: the values inherited so far stay as the starting point for editing.
  if (IsGroupChecked(group.nGroup)) PullInherit();
  UpdateEnables();
  // Has to follow UpdateEnables, which enables a group's controls as a whole; the handlers then
  // disable single ones again, as page 2 does with the mark number when no mark is shown.
  RunRefreshHandlers();
}

void cCharaPage::DescribeStepCtrls(std::initializer_list<WORD> buttons) {
  AddBinding(kCtrlButton, kIdCharaPrev, [this] { Step(-1); });
  AddBinding(kCtrlButton, kIdCharaNext, [this] { Step(1); });
  // The arrows take places 0 and 1 and the page's own buttons follow, so two extra buttons make
  // four descriptions.
  m_vButton.Resize(2 + static_cast<int>(buttons.size()));
  m_vStatic.Resize(1);
  SetCtrlDesc(m_vButton.Desc(0), kIdCharaPrev);
  SetCtrlDesc(m_vButton.Desc(1), kIdCharaNext);
  int i = 2;
  for (WORD wId : buttons) SetCtrlDesc(m_vButton.Desc(i++), wId);
  SetCtrlDesc(m_vStatic.Desc(0), kIdCharaNo);
}

void cCharaPage::BeginInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
}

void cCharaPage::EndInitDialog() {
  ShowStepCtrls();
  DataToCtrls();
  UpdateEnables();
  RunRefreshHandlers();
  // Set last, so that change messages raised while the controls are being filled run no handlers
  // and do not mark the sheet as changed.
  m_bInit = 1;
}

void cCharaPage::DrawRecord(cCtrlCanvas* pCanvas, const cEdChara& record) {
  if (pCanvas == nullptr || pCanvas->m_hWnd == nullptr) return;
  pCanvas->m_BackDC.Fill(RGB(0, 0, 0));
  DrawCharaGraphic(pCanvas->m_BackDC, 0, 0, record, 0);
  pCanvas->Flip();
}

void cCharaPage::ShowStepCtrls() {
  const int nFrom = g_StageEdit.g_nEditFrom;
  const int bPlt = IsPltOrigin(nFrom);
  for (WORD wId : {kIdCharaNo, kIdCharaPrev, kIdCharaNext}) {
    if (cCtrl* p = PageCtrl(wId)) p->Show(bPlt);
  }
  ShowNo();
}

void cCharaPage::ShowNo() {
  ShowEntryNo(PageCtrl(kIdCharaNo));
}

void cCharaPage::Step(int nDelta) {
  std::vector<cEdChara>* pPlt = PltCopy();
  // Entry 0 is not stepped to, so a move needs entries beyond 1: a palette of one entry would give
  // the empty range 1 to 0.
  if (pPlt == nullptr || pPlt->size() < 2) return;
  CtrlsToData();
  StepPltCopy(*pPlt, &cStageEdit::m_pEditChara, m_Copy, nDelta);
  // The copy has just taken over another record, and its flags are bound by address; the controls
  // must be bound again before UpdateCtrls reads through them.
  Rebind();
  UpdateCtrls();
  UpdateEnables();
  RunRefreshHandlers();
  ShowNo();
  Repaint();
}

void cCharaPage::OnSetActive() {
  UpdateCtrls();
  UpdateEnables();
  RunRefreshHandlers();
  ShowNo();
}

void cCharaPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (!m_bInit || m_bUpdating) {
    RefreshLists();
    return;
  }
  bool bDone = false;
  for (const InheritGroup& g : m_vGroup) {
    if (LOWORD(wParam) == g.wCheckId && IsCtrlChange(kCtrlCheckVal, g.wCheckId, wParam)) {
      OnInheritCheck(g);
      bDone = true;
      break;
    }
  }
  // The hook and the bindings see only commands that no inheritance check took, since
  // OnInheritCheck has already run the refresh handlers.
  if (!bDone) OnPageCommand(wParam);
  if (!bDone && m_bInit) RunBinding(wParam);
  RefreshLists();
  // Tells the sheet that this page has unsaved changes, which enables its Apply button.
  if (m_bInit && m_hSheet != nullptr)
    SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cCharaPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // The pictures are owner-drawn: they paint from their surfaces, after
  // the page.
  if (uMsg == WM_DRAWITEM) {
    const cCtrl* p = PageCtrl(static_cast<WORD>(wParam));
    if (p == nullptr || p->m_nKind != kCtrlCanvas) return r;
    OnPaint();
    // A dialog procedure hands its result over through DWLP_MSGRESULT; the returned 1 only says
    // that the message was handled.
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
    return 1;
  }
  if (uMsg == WM_NOTIFY && lParam != 0 && m_bInit) {
    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
      case static_cast<UINT>(PSN_KILLACTIVE):
        // Windows sends this to the active page before PSN_APPLY too, so page 1 already has the
        // latest edits when it stores the record.
        CtrlsToData();
        if (cCharaDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Copy, m_nIndex);
        // FALSE lets the sheet leave the page; TRUE would keep it active.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
        return 1;
      case static_cast<UINT>(PSN_SETACTIVE):
        OnSetActive();
        break;
      case static_cast<UINT>(PSN_APPLY):
        OnApply();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
      case static_cast<UINT>(PSN_RESET):
        OnReset();
        break;
    }
  }
  return r;
}
