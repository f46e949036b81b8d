/*
 * Shows the world map's templates in a list and hands the selected one to the map's pen. The list
 * and the checks work directly on g_WorldMap.m_vTemplate and EditConfig, while the pen reads a
 * copy in g_ChipUndo that RefreshSelection makes, so a change to the selection or to a template
 * has to end there. OnCommand is the hub: it runs the list's own commands or a dialog, refreshes
 * the selection, passes a cut or copied template on to the map's clipboard and redraws the rows.
 * The window position is kept in EditConfig between runs.
 */
#include "editor/shell/world_event_plt_wnd_win.h"

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/windows/value_dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "resources/world_map_ids.h"

namespace {

const WORD kIdList = 1241;
const WORD kIdEditPlaced = 1037, kIdEditBefore = 1035, kIdNumberWorlds = 1036;
const WORD kIdInsert = 1066, kIdEdit = 1226, kIdDelete = 1067, kIdCount = 11071;
// Insert is not in the slot tables below, where its place holds 0: OnCommand handles it, because a
// new template has to go through the event dialog.
const WORD kCmdInsertMenu = 40042, kCmdInsertKey = 40033;
// The same ids as the first two slots of kAccelIds and kMenuIds. OnCommand uses them to notice a
// cut or copy the list has carried out, so they must change together with the tables.
const WORD kCmdCutKey = 40009, kCmdCopyKey = 40001, kCmdCutMenu = 40038, kCmdCopyMenu = 40039;
const int kMaxTemplates = 99;
const WORD kAccelTable = 108;
const WORD kPopupMenu = 115;
// Cut, copy, paste, append, insert, clear, delete.
const uint16_t kAccelIds[kListSlots] = {40009, 40001, 40007, 0, 0, 0, 40032};
const uint16_t kMenuIds[kListSlots] = {40038, 40039, 40040, 0, 0, 0, 40043};
const int kBelowStageEditor = 10;

// A reference into EditConfig, so what SavePlacement sets here is what EditConfig.Save then
// writes.
cWindowPos& Placement() {
  return EditConfig.m_vWndPos[kWndWorldEvent];
}

// Called from the constructor's initialiser list, before this window exists. A saved position
// wins; otherwise the window goes one view width right of the stage editor's left edge and 10
// pixels below its top. Without a stage editor window the rectangle stays zero, which gives (0,
// 10).
POINT PlacePoint() {
  if (Placement().m_bValid) return {Placement().m_nX, Placement().m_nY};
  RECT rc = {};
  int nViewW = 0;
  if (g_pStageEditWnd != nullptr && g_pStageEditWnd->m_hWnd != nullptr) {
    ::GetWindowRect(g_pStageEditWnd->m_hWnd, &rc);
    nViewW = g_pStageEditWnd->m_nViewW;
  }
  return {rc.left + nViewW, rc.top + kBelowStageEditor};
}

void TemplateName(std::string& out, int, const cEdWorldEvent& event) {
  out = event.m_strName;
}

}  // namespace

// Only describes the controls, by pointers to the data they edit; OnInitDialog creates them. The
// pointers require g_WorldMap.m_vTemplate and EditConfig to outlive the window.
cWorldEventPltWnd::cWorldEventPltWnd(cWorldMapEditWnd* pEditor)
    : cDlg(IDD_WORLD_EVENT_PLT, pEditor, kWndDialog, &g_WndList, PlacePoint().x, PlacePoint().y),
      m_pEditor(pEditor) {
  // Its rule puts it beside the world map editor: kept off it.
  m_bBesideParent = Placement().m_bValid ? 0 : 1;
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m_vList.Resize(1);
  SetCtrlDesc<cEdWorldEvent>(m_vList.Desc(0), kIdList, &g_WorldMap.m_vTemplate, &g_WorldMap.m_vTemplate,
                             nullptr, 0, &TemplateName, 0, 0, kMaxTemplates, 0, 0, 1);
  m_vCheck.Resize(3);
  SetCtrlDesc(m_vCheck.Desc(0), kIdEditPlaced, &EditConfig.m_bEditPlacedEvent);
  SetCtrlDesc(m_vCheck.Desc(1), kIdEditBefore, &EditConfig.m_bEditBeforePlace);
  SetCtrlDesc(m_vCheck.Desc(2), kIdNumberWorlds, &EditConfig.m_bNumberWorlds);
}

// Destroy has to run here, while the object is still whole: from the base destructor a virtual
// call would no longer reach this class's WndProc, which saves the placement on WM_DESTROY.
cWorldEventPltWnd::~cWorldEventPltWnd() {
  Destroy();
}

// Null until OnInitDialog has created the controls. InsertTemplate, EditTemplate and AskCount skip
// this check because OnCommand has made it before calling them.
cCtrlList<cEdWorldEvent>* cWorldEventPltWnd::List() {
  return m_vList.m_bCreated ? &m_vList.At(0) : nullptr;
}

LRESULT cWorldEventPltWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hView = GetDlgItem(m_hWnd, IDC_WORLD_VIEW)) ShowWindow(hView, SW_HIDE);
  CreateCtrls(this, m_vList);
  CreateCtrls(this, m_vCheck);
  cCtrlList<cEdWorldEvent>& list = m_vList.At(0);
  list.SetAccelEx(kAccelTable, kAccelIds);
  list.SetPopupMenuEx(kPopupMenu, kMenuIds);
  // The line the list had when the palette last closed.
  const int nTop = g_ChipUndo.m_nListTop;
  // The remembered line outlives the window and the templates may have become fewer since. With 5
  // templates a stored 5 is already out of range and the list opens without a selection.
  if (nTop >= 0 && static_cast<size_t>(nTop) < g_WorldMap.m_vTemplate.size()) {
    list.SetCurPos(nTop, 1);
  } else {
    list.SetCurPos(-1, 1);
  }
  DataToCtrls();
  RefreshSelection();
  m_bInit = 1;
  return 0;
}

// Copies the selected template for the pen, so it must run again after an edit, or the pen goes on
// placing the old contents. Without a valid line m_CurEvent keeps its former value; the index -1
// and the 0 x 0 brush are what say there is nothing to place.
void cWorldEventPltWnd::RefreshSelection() {
  cCtrlList<cEdWorldEvent>* pList = List();
  const int nPos = pList != nullptr ? pList->GetCurPos() : -1;
  cChipUndo& e = g_ChipUndo;
  e.m_nListTop = nPos;
  if (nPos < 0 || static_cast<size_t>(nPos) >= g_WorldMap.m_vTemplate.size()) {
    e.m_nSelIndex = -1;
    e.m_nBrushW = 0;
    e.m_nBrushH = 0;
  } else {
    e.m_nSelIndex = nPos;
    e.m_CurEvent = g_WorldMap.m_vTemplate[static_cast<size_t>(nPos)];
    e.m_nBrushW = 1;
    e.m_nBrushH = 1;
  }
  // Set on each call, a mere selection included, so insert, edit, delete and a new count need no
  // flag of their own.
  g_StageEdit.g_bWorldMapModified = 1;
}

// Replaces whatever the list's clipboard held with this single event; without created controls the
// call does nothing.
void cWorldEventPltWnd::SetClipboard(const cEdWorldEvent& event) {
  if (cCtrlList<cEdWorldEvent>* pList = List()) pList->m_vClip.assign(1, event);
}

void cWorldEventPltWnd::OnIdle() {
  cCtrlList<cEdWorldEvent>* pList = List();
  if (m_hWnd == nullptr || pList == nullptr || !IsRightClickDone()) return;
  const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
  if (pList->OnClick(pt) && pList->m_hPopup != nullptr) TrackPopup(pList->m_hPopup);
}

// Buttons, accelerators and menu items all arrive here. Ids with a case of their own are handled
// directly, the rest are offered to the list as a key id and then as a menu id.
void cWorldEventPltWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  cCtrlList<cEdWorldEvent>* pList = List();
  // Notifications can arrive while the dialog is still being built; they get the base class's
  // handling only.
  if (pList == nullptr) return;
  const WORD wId = LOWORD(wParam);
  const WORD wCode = HIWORD(wParam);
  switch (wId) {
    case kIdDelete:
      // The button has the focus, not the list.
      pList->RunSlot(kListDelete);
      RefreshSelection();
      break;
    case kIdEditPlaced:
    case kIdEditBefore:
    case kIdNumberWorlds:
      if (cCtrlCheckVal* p = FindCtrl(m_vCheck, wId)) p->CtrlToData();
      break;
    case kIdInsert:
    case kCmdInsertMenu:
    case kCmdInsertKey:
      InsertTemplate();
      break;
    case kIdEdit:
      EditTemplate();
      break;
    case kIdList:
      if (wCode == LBN_SELCHANGE) {
        pList->OnSelChange();
        RefreshSelection();
      } else if (wCode == LBN_DBLCLK) {
        EditTemplate();
      }
      break;
    case kIdCount:
      AskCount();
      break;
    default:
      if (pList->OnCommandKey(wId) || pList->OnCommandMenu(wId)) RefreshSelection();
      break;
  }
  // A template cut or copied here can be pasted on the map.
  if ((wId == kCmdCutKey || wId == kCmdCopyKey || wId == kCmdCutMenu || wId == kCmdCopyMenu) &&
      g_ChipUndo.m_nSelIndex != -1 && !pList->m_vClip.empty()) {
    // The counterpart of SetClipboard: this flag enables paste in the map's event popup, and the
    // paste places m_EventClip.
    g_ChipUndo.m_bEventClipValid = 1;
    g_ChipUndo.m_EventClip = pList->m_vClip[0];
  }
  // A dialog may have renamed a template, so the texts are fetched again before the rows are
  // redrawn.
  pList->GetItemText();
  pList->RefreshRows();
}

void cWorldEventPltWnd::InsertTemplate() {
  cCtrlList<cEdWorldEvent>& list = m_vList.At(0);
  // The callback looks up the line when it runs and returns the dialog's result: 1 keeps the new
  // template, 0 drops it.
  list.InsertWithEditRun([&] {
    const int nPos = list.GetCurPos();
    if (nPos < 0 || static_cast<size_t>(nPos) >= g_WorldMap.m_vTemplate.size()) return 0;
    return m_pEditor->RunEventDlg(g_WorldMap.m_vTemplate[static_cast<size_t>(nPos)], 1);
  });
  RefreshSelection();
}

void cWorldEventPltWnd::EditTemplate() {
  cCtrlList<cEdWorldEvent>& list = m_vList.At(0);
  const int nPos = list.GetCurPos();
  if (nPos < 0 || static_cast<size_t>(nPos) >= g_WorldMap.m_vTemplate.size()) return;
  // The dialog gets the element itself, not a copy, so m_vTemplate must not be resized while it
  // runs.
  m_pEditor->RunEventDlg(g_WorldMap.m_vTemplate[static_cast<size_t>(nPos)], 0);
  RefreshSelection();
}

void cWorldEventPltWnd::AskCount() {
  cCtrlList<cEdWorldEvent>& list = m_vList.At(0);
  int32_t nCount = static_cast<int32_t>(g_WorldMap.m_vTemplate.size());
  // Cancel leaves before the list is touched. The refresh after a new count is needed because the
  // selected line may no longer exist.
  if (!RunValueDlg(this, &g_WndList, &nCount, 1, kMaxTemplates, "データ数", nullptr, 0)) return;
  list.SetCount(nCount);
  RefreshSelection();
}

void cWorldEventPltWnd::SavePlacement() {
  RECT rc;
  // A minimised window reports a position off the screen; skipping it keeps the last usable
  // placement.
  if (IsIconic(m_hWnd) || !::GetWindowRect(m_hWnd, &rc)) return;
  Placement().Set(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
  if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
    Report("%s を保存できません", g_DataPath[kPathEditConfig]);
}

LRESULT cWorldEventPltWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Saved before OnMessage handles the destruction, while the window still has its rectangle and
  // m_hWnd still matches.
  if (uMsg == WM_DESTROY && hWnd == m_hWnd) SavePlacement();
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // It goes with the editor or a palette switch.
  if (uMsg == WM_CLOSE) return 1;
  return r;
}
