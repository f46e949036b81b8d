/*
 * Runs page 2 of the item sheet on m_Copy, a record of its own that page 1 and this page overwrite
 * for each other as they are left. Bind ties the controls to the copy's fields and has to run
 * again whenever the copy takes another record, before the controls are refreshed. The command
 * list is bound once, in the constructor, and refreshed separately. OnCommand offers a command to
 * the inheritance checks first, then to the list, then to the button bindings. While the command
 * chooser runs, a file-wide pointer names its page for the probe registered with the condition
 * editing.
 */
#include "editor/data_editors/item_effect_page_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <new>

#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/globals.h"
#include "data_model/inherit.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/cmd_list_ids.h"
#include "editor/data_editors/list_chooser_win.h"
#include "editor/data_editors/no_text_win.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/flow_editors/subject_list.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/db_pickers.h"
#include "framework/windows/db_pickers_win.h"
#include "resources/editor_ids.h"

namespace {

enum : WORD {
  kIdPrev = 1021,
  kIdNext = 1022,
  kIdNo = 1023,
  kIdInheritFirst = 1024,
  kIdPicture = 1060,
  kIdSound = 1131,
  kIdShowOnTake = 1177,
  kIdTakeType = 1265,
  kIdGiant = 1266,
};

// The page's groups are the record's groups 8 to 12.
const int kFirstGroup = 8;
// Row i below, check 1024 + i and inheritance flag 8 + i belong together: i = 3 is check 1027 and
// flag 11, and locks the sound box.
const int kGroups = 5;
const std::vector<WORD> kGroupCtrls[kGroups] = {{kIdGiant},
                                                {kIdTakeType},
                                                {kIdShowOnTake},
                                                {kIdSound},
                                                {kIdCmdInsert, kIdCmdEdit, kIdCmdDelete, kIdCmdList}};

const int kMaxCmds = 999;
const int kPictureSize = 32;
// The list's command set: keys of table 108, menu 115.
const WORD kAccelTable = 108;
const WORD kPopupMenu = 115;
const WORD kInsertIds[] = {kIdCmdInsert, 40033, 40042};
const WORD kPasteIds[] = {40007, 40040};

// The page whose chooser runs, for the object names of the conditions
// edited meanwhile.
cItemEffectPage* g_pChooserPage = nullptr;

// EditCmd sets the page pointer before the chooser is started, so the page's own dialog pointer is
// asked as well.
bool ChooserOpenOnItemPage() {
  return g_pChooserPage != nullptr && g_pChooserPage->IsChooserOpen();
}

}  // namespace

cItemEffectPage::cItemEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList) {
  SetItemCmdChooserProbe(&ChooserOpenOnItemPage);
  // Without a record to edit the copy keeps its default values.
  if (g_StageEdit.m_pEditItem != nullptr) m_Copy = *g_StageEdit.m_pEditItem;
  MakeDbNumNameList(m_vSoundNames, g_Database.m_vSound, "なし", 0, 2, 0);
  m_vBinding.push_back(CmdBinding{kCtrlButton, kIdPrev, [this] { Step(-1); }});
  m_vBinding.push_back(CmdBinding{kCtrlButton, kIdNext, [this] { Step(1); }});
  // The sound is played on a change only, not on a refresh.
  m_vBinding.push_back(CmdBinding{kCtrlCombo, kIdSound, nullptr});

  m_vCmdList.Resize(1);
  // Bound to the vector member itself, whose address stays the same when m_Copy is assigned, so
  // Bind needn't describe the list again.
  SetCtrlDesc<cEdCmd>(m_vCmdList.Desc(0), kIdCmdList, &m_Copy.m_vCmd, &m_vCmdWork, nullptr, 1,
                      &ItemCmdListText, 0, 0, kMaxCmds, 0, 1, 0);
  m_vInherit.Resize(kGroups);
  m_vCheck.Resize(1);
  m_vCombo8.Resize(2);
  m_vSound.Resize(1);
  m_vButton.Resize(5);
  const WORD buttons[] = {kIdPrev, kIdNext, kIdCmdInsert, kIdCmdEdit, kIdCmdDelete};
  for (int i = 0; i < 5; ++i) SetCtrlDesc(m_vButton.Desc(i), buttons[i]);
  m_vStatic.Resize(1);
  SetCtrlDesc(m_vStatic.Desc(0), kIdNo);
  m_vCanvas.Resize(1);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdPicture, kPictureSize, kPictureSize, -1, -1);
  Bind();
}

cItemEffectPage::~cItemEffectPage() {
  // The probe would otherwise ask a deleted page.
  if (g_pChooserPage == this) g_pChooserPage = nullptr;
}

void cItemEffectPage::Bind() {
  cEdItem& c = m_Copy;
  // Fitted before the addresses of flags 8 to 12 are taken, so that those flags exist and no later
  // resizing here can leave the checks with stale pointers.
  FitInheritFlags(c.m_bbInherit, cEdItem::kInheritGroups);
  for (int i = 0; i < kGroups; ++i)
    SetCtrlDesc(m_vInherit.Desc(i), static_cast<WORD>(kIdInheritFirst + i),
                &c.m_bbInherit[static_cast<size_t>(kFirstGroup + i)]);
  SetCtrlDesc(m_vCheck.Desc(0), kIdShowOnTake, &c.m_bShowOverHead);
  // "しない" stands for 1 cell.
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdGiant, &c.m_byGiant, g_strGiant, 1);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(1), kIdTakeType, &c.m_byTakeType, g_strTakeType, 0);
  SetCtrlDesc<uint16_t>(m_vSound.Desc(0), kIdSound, &c.m_wSound, &m_vSoundNames, 0);
  // On the constructor's call there are no controls yet; OnInitDialog creates them from these
  // descriptions.
  if (!m_vInherit.m_bCreated) return;
  ReattachCtrls(this, m_vInherit);
  ReattachCtrls(this, m_vCheck);
  ReattachCtrls(this, m_vCombo8);
  ReattachCtrls(this, m_vSound);
}

LRESULT cItemEffectPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vSound);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  CreateCtrls(this, m_vCmdList);
  Cmds().SetCmdSet(kAccelTable, kPopupMenu, 1, 1);
  // Only palette entries can be stepped through.
  const int bPlt = IsPltOrigin(g_StageEdit.g_nEditFrom);
  for (WORD wId : {WORD(kIdNo), WORD(kIdPrev), WORD(kIdNext)}) EnableItem(wId, bPlt);
  ShowNo();
  DataToCtrls();
  Cmds().SelectOnly(0, 0);
  UpdateGroups();
  UpdateInheritState();
  // Set last: until then OnCommand only refreshes the lists and OnPaint returns at once, so
  // filling the controls doesn't count as an edit.
  m_bInit = 1;
  return 0;
}

void cItemEffectPage::UpdateGroups() {
  if (!m_vInherit.m_bCreated) return;
  for (int i = 0; i < kGroups; ++i) {
    // A ticked check means the group is inherited, so its controls are locked.
    const int bOn = !m_vInherit.At(i).GetCheck();
    for (WORD wId : kGroupCtrls[i]) EnableItem(wId, bOn);
  }
}

void cItemEffectPage::UpdateInheritState() {
  if (!m_vInherit.m_bCreated) return;
  const int bParent = m_Copy.m_byParentKind != kParentNone;
  for (int i = 0; i < kGroups; ++i) m_vInherit.At(i).Enable(bParent);
  RunRefreshBindings(m_vBinding, 0);
}

void cItemEffectPage::ShowNo() {
  if (m_vStatic.m_bCreated) ShowEntryNo(&m_vStatic.At(0));
}

void cItemEffectPage::OnSetActive() {
  // Page 1 handed over its copy as it was left.
  Bind();
  UpdateCtrls();
  // Bind leaves the command list out, so its texts and rows are renewed here for the commands that
  // came with the copy.
  Cmds().GetItemText();
  Cmds().RefreshRows();
  UpdateGroups();
  UpdateInheritState();
  ShowNo();
}

void cItemEffectPage::Step(int nDelta) {
  cItemDataSheet* pSheet = Sheet();
  std::vector<cEdItem>* pPlt = pSheet != nullptr ? pSheet->PltCopy() : nullptr;
  // With fewer than two entries there is no other one to step to.
  if (pPlt == nullptr || pPlt->size() < 2) return;
  // Brings pending edits into m_Copy before StepPltCopy works on it; the refresh below would
  // otherwise overwrite them in the controls.
  CtrlsToData();
  StepPltCopy(*pPlt, &cStageEdit::m_pEditItem, m_Copy, nDelta);
  Bind();
  UpdateCtrls();
  UpdateGroups();
  UpdateInheritState();
  ShowNo();
  OnPaint();
  // The new entry's commands from the first line, nothing else selected.
  Cmds().SelectOnly(0, 0);
  UpdateCtrls();
  RunRefreshBindings(m_vBinding, 0);
}

int cItemEffectPage::EditCmd(int bNew) {
  cCtrlList<cEdCmd>& list = Cmds();
  const int nPos = list.GetCurPos();
  // Null when the caret is on no command: with 3 commands, positions 0 to 2 give one, while -1 and
  // 3 give null.
  cEdCmd* pCmd = nPos >= 0 && static_cast<size_t>(nPos) < m_vCmdWork.size()
                     ? &m_vCmdWork[static_cast<size_t>(nPos)]
                     : nullptr;
  if (!bNew) list.m_nLastOp = kListOpEdit;
  CmdEditCtx ctx;
  ctx.m_pCmd = pCmd;
  ctx.m_bNew = bNew;
  // Set only around the chooser's run, so the probe answers for this page no longer than that.
  g_pChooserPage = this;
  const int r = RunListChooser(list, &m_pCmdDlg, IDD_ITEM_CMD_KIND, ctx, pCmd, m_pWndList, 0);
  g_pChooserPage = nullptr;
  return r;
}

int cItemEffectPage::InsertCmd() {
  cCtrlList<cEdCmd>& list = Cmds();
  // Commands go before the caret line (the separator appends).
  if (list.GetCurRow() == -1) return 0;
  // The list drives the insertion and calls back to open the chooser with the new-command flag
  // set.
  return list.InsertWithEditRun([&] { return EditCmd(1); });
}

int cItemEffectPage::OnListCommand(WORD wId, WORD wCode) {
  cCtrlList<cEdCmd>& list = Cmds();
  if (IsOneOf(wId, kInsertIds)) {
    // The button sends other notifications too, so only its click counts; the other ids insert
    // whatever their code.
    if (wId != kIdCmdInsert || wCode == BN_CLICKED) InsertCmd();
    return 1;
  }
  switch (wId) {
    case kIdCmdEdit:
      if (wCode == BN_CLICKED) EditCmd(0);
      return 1;
    case kIdCmdDelete:
      if (wCode == BN_CLICKED && list.GetCurPos() != -1) list.DeleteRows(-1, 0);
      return 1;
    case kIdCmdList:
      if (wCode == LBN_SELCHANGE) list.OnSelChange();
      if (wCode == LBN_DBLCLK) EditCmd(0);
      return 1;
  }
  // Taken before the list runs the command, so that ForEachPasted can be told the size before the
  // paste.
  const size_t nBefore = m_vCmdWork.size();
  // Returning 0 lets OnCommand go on to the page's own bindings.
  if (!list.OnCommandKey(wId) && !list.OnCommandMenu(wId)) return 0;
  if (IsOneOf(wId, kPasteIds)) {
    const cPltSizes& common = CommonPlt();
    const cPltSizes& stage = StagePlt();
    ForEachPasted(list, nBefore, [&](cEdCmd& cmd) { cmd.ValidateSub(common, stage); });
  }
  list.GetItemText();
  return 1;
}

void cItemEffectPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // Notifications caused by setting up or refreshing the controls must not mark the sheet as
  // changed.
  if (!m_bInit || m_bUpdating) {
    RefreshLists();
    return;
  }
  const WORD wId = LOWORD(wParam);
  // Ids below 1024 give a negative group and those from 1029 on give 5 or more; both fail the
  // range test.
  const int nGroup = wId - kIdInheritFirst;
  if (nGroup >= 0 && nGroup < kGroups && IsCtrlChange(kCtrlCheckVal, wId, wParam)) {
    if (m_vInherit.At(nGroup).GetCheck()) {
      // The controls are stored first, so that edits in the other groups survive when ApplyInherit
      // changes the copy and UpdateCtrls shows it. Unticking skips this, so the values stay as
      // they are.
      CtrlsToData();
      m_Copy.ApplyInherit();
      UpdateCtrls();
    }
    UpdateGroups();
    UpdateInheritState();
  } else if (!OnListCommand(wId, HIWORD(wParam))) {
    RunCmdBinding(m_vBinding, wParam);
    if (IsCtrlChange(kCtrlCombo, kIdSound, wParam)) PlayPickedSound(m_hWnd, m_vSound, kIdSound);
  }
  // Checked again, as the handlers above can run whole dialogs before they return.
  if (!m_bInit || m_hWnd == nullptr) return;
  RefreshLists();
  // Tells the property sheet that this page has unsaved changes, which enables its Apply button.
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void cItemEffectPage::PopupOnRightClick() {
  if (!m_vCmdList.m_bCreated || !IsRightClickDone()) return;
  cCtrlList<cEdCmd>& list = Cmds();
  const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
  // The menu opens only when the list accepts the click's screen position.
  if (list.OnClick(pt) && list.m_hPopup != nullptr) TrackPopup(list.m_hPopup);
}

LRESULT cItemEffectPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The base goes first, since the clipboard can be handed over at WM_INITDIALOG only if the list
  // has been created by then.
  const LRESULT r = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_INITDIALOG:
      // Cut or copied commands outlive the sheet.
      if (m_vCmdList.m_bCreated) Cmds().m_vClip = g_StageEdit.m_vItemCmdClip;
      break;
    case WM_DESTROY:
      if (m_vCmdList.m_bCreated) g_StageEdit.m_vItemCmdClip = Cmds().m_vClip;
      break;
    case WM_DRAWITEM:
      // The picture paints from its surface, after the page.
      if (wParam == kIdPicture) {
        OnPaint();
        // A dialog procedure passes its result for this message through DWLP_MSGRESULT; the
        // returned 1 only says it was handled.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
        return 1;
      }
      break;
    case WM_NOTIFY:
      if (lParam == 0 || !m_bInit) break;
      switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case static_cast<UINT>(PSN_KILLACTIVE):
          // Also sent to the active page on OK and Apply, before the pages are told to apply. Page
          // 1 stores the record, so this hand-over is how edits made here get into it.
          CtrlsToData();
          SyncItemPages(Sheet(), m_Copy, kItemToPage1);
          // FALSE lets the sheet leave the page.
          SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
          return 1;
        case static_cast<UINT>(PSN_SETACTIVE):
          OnSetActive();
          break;
      }
      break;
  }
  if (m_bInit && m_hWnd != nullptr) PopupOnRightClick();
  return r;
}

void cItemEffectPage::OnPaint() {
  if (!m_bInit || !m_vCanvas.m_bCreated) return;
  cCtrlCanvas& canvas = m_vCanvas.At(0);
  if (canvas.m_hWnd == nullptr) return;
  // Cleared first, so nothing of the previous graphic stays around a smaller one; Flip then shows
  // the finished picture.
  canvas.m_BackDC.Fill(RGB(0, 0, 0));
  DrawItemGraphic(canvas.m_BackDC, 0, 0, m_Copy, 0);
  canvas.Flip();
}

ItemPage MakeItemEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList) {
  cItemEffectPage* p = new (std::nothrow) cItemEffectPage(wTemplateId, pParent, pWndList);
  // A null page tells the sheet that memory ran out. The copy lies inside the page, so its pointer
  // is valid only as long as the page is.
  return ItemPage{p, p != nullptr ? &p->m_Copy : nullptr};
}

void InstallItemPages() {
  // Has to run before a sheet is opened, since Open looks up the maker at that moment.
  RegisterItemPage2(&MakeItemEffectPage);
}
