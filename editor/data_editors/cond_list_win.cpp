/*
 * Edits a list of conditions in a working copy and routes the owner's commands and messages to it.
 * Bind has to come first, as it describes the list that Create then builds. Insert and Edit both
 * point a CondEditCtx at one element of m_vWork and run the kind chooser through EditCond, while
 * the other list commands end in Rebuild.
 */
#include "editor/data_editors/cond_list_win.h"

#include <algorithm>

#include "base/report.h"
#include "editor/data_editors/cond_text.h"
#include "editor/data_editors/list_chooser_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

const int kMaxConds = 99;
// Accelerator table and pop-up menu of the list (command set 1 of type 1).
const WORD kAccelTable = 108;
const WORD kPopupMenu = 115;
// Inserts the list's own sets leave to the owner: they go through the
// chooser.
const WORD kCmdInsertKey = 40033;
const WORD kCmdInsertMenu = 40042;
const WORD kCmdPasteKey = 40007;
const WORD kCmdPasteMenu = 40040;

}  // namespace

int EditCond(cCtrlList<cCond>& list, cCondKindDlg** ppSlot, WORD wDlgId, const CondEditCtx& ctx,
             cWndList* pWndList, int nListMode) {
  return RunListChooser(list, ppSlot, wDlgId, ctx, ctx.m_pCond, pWndList, nListMode);
}

void cCondListCtrl::Bind(std::vector<cCond>* pConds, int nDistMode, int bRefuseDistPaste, int bShareClip) {
  m_nDistMode = nDistMode;
  m_bRefuseDistPaste = bRefuseDistPaste;
  m_bShareClip = bShareClip;
  m_vList.Resize(1);
  SetCtrlDesc<cCond>(m_vList.Desc(0), kIdCondList, pConds, &m_vWork, nullptr, 1, &FormatCondText, 0, 0,
                     kMaxConds, 0, 1, 0);
}

void cCondListCtrl::Create(cDlg* pOwner) {
  m_pOwner = pOwner;
  CreateCtrls(pOwner, m_vList);
  cCtrlList<cCond>& list = List();
  list.SetCmdSet(kAccelTable, kPopupMenu, 1, 1);
  // This is a copy, so what is cut or copied here reaches g_StageEdit only when WM_DESTROY writes
  // it back.
  if (m_bShareClip) list.m_vClip = g_StageEdit.m_vCondClip;
  list.SetCurPos(0, 1);
}

int cCondListCtrl::OnCommand(WPARAM wParam) {
  const WORD wId = LOWORD(wParam);
  const WORD wCode = HIWORD(wParam);
  cCtrlList<cCond>& list = List();
  // Every notification of the list box counts as handled, also the codes that nothing is done for.
  if (wId == kIdCondList) {
    if (wCode == LBN_SELCHANGE) list.OnSelChange();
    if (wCode == LBN_DBLCLK) Edit();
    return 1;
  }
  // BN_CLICKED is 0, which menu commands send too, while accelerators send 1. The key and menu ids
  // below are therefore tested without the code.
  if (wCode == BN_CLICKED) {
    switch (wId) {
      case kIdCondInsert:
        Insert();
        return 1;
      case kIdCondEdit:
        Edit();
        return 1;
      case kIdCondDelete:
        list.DeleteRows(-1, 0);
        return 1;
    }
  }
  if (wId == kCmdInsertKey || wId == kCmdInsertMenu) {
    Insert();
    return 1;
  }
  // Blocks and items appear whatever the distance to a character.
  if (m_bRefuseDistPaste && (wId == kCmdPasteKey || wId == kCmdPasteMenu) && ClipHasDistance()) {
    // One distance condition in the clipboard refuses the whole paste. The test has to stand
    // before the list's own handlers, which would carry the paste out.
    ErrBox("「距離条件」の貼り付けはできません！");
    return 1;
  }
  if (list.OnCommandKey(wId) || list.OnCommandMenu(wId)) {
    Rebuild();
    return 1;
  }
  return 0;
}

void cCondListCtrl::OnMessage(UINT uMsg, WPARAM, LPARAM lParam) {
  switch (uMsg) {
    // PSN codes are negative and the code field is unsigned, hence the cast.
    case WM_NOTIFY:
      // The names the lines show may have changed on another page.
      if (lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE))
        Rebuild();
      break;
    case WM_DESTROY:
      if (m_bShareClip) g_StageEdit.m_vCondClip = List().m_vClip;
      break;
  }
  PopupOnRightClick();
}

int cCondListCtrl::Insert() {
  cCtrlList<cCond>& list = List();
  // Without a current row the new condition goes in at the top.
  if (list.GetCurRow() == -1) list.SelectOnly(0, 0);
  CondEditCtx ctx;
  ctx.m_bNew = 1;
  ctx.m_nDistMode = m_nDistMode;
  // The pointer is taken inside the callback because an insertion can move the elements of
  // m_vWork; one taken before would dangle.
  return list.InsertWithEditRun([&] {
    const int nPos = list.GetCurPos();
    ctx.m_pCond = nPos >= 0 && static_cast<size_t>(nPos) < m_vWork.size()
                      ? &m_vWork[static_cast<size_t>(nPos)]
                      : nullptr;
    return EditCond(list, &m_pKindDlg, IDD_COND_KIND, ctx, m_pOwner->m_pWndList, 0);
  });
}

int cCondListCtrl::Edit() {
  cCtrlList<cCond>& list = List();
  const int nPos = list.GetCurPos();
  // The separator line has no condition behind it: with three conditions, positions 0 to 2 can be
  // edited and 3 is refused.
  if (nPos < 0 || static_cast<size_t>(nPos) >= m_vWork.size()) return 0;
  list.m_nLastOp = kListOpEdit;
  CondEditCtx ctx;
  ctx.m_pCond = &m_vWork[static_cast<size_t>(nPos)];
  ctx.m_bNew = 0;
  ctx.m_nDistMode = m_nDistMode;
  return EditCond(list, &m_pKindDlg, IDD_COND_KIND, ctx, m_pOwner->m_pWndList, 0);
}

void cCondListCtrl::Rebuild() {
  // The owner's messages can arrive before Create has made the list.
  if (!m_vList.m_bCreated) return;
  List().GetItemText();
  List().RefreshRows();
}

void cCondListCtrl::PopupOnRightClick() {
  // m_pOwner is null until Create, so it is tested before the right click is asked for.
  if (m_pOwner == nullptr || !m_vList.m_bCreated || !m_pOwner->IsRightClickDone()) return;
  cCtrlList<cCond>& list = List();
  const POINT pt = {m_pOwner->m_Mouse.nScreenX, m_pOwner->m_Mouse.nScreenY};
  if (list.OnClick(pt) && list.m_hPopup != nullptr) m_pOwner->TrackPopup(list.m_hPopup);
}

bool cCondListCtrl::ClipHasDistance() {
  const std::vector<cCond>& v = List().m_vClip;
  return std::any_of(v.begin(), v.end(), [](const cCond& c) { return c.m_byKind == kCondDistance; });
}
