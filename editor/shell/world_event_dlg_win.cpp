/*
 * Edits one world map event and its list of entries on a working copy. The controls for an entry
 * are tied to m_CurEntry, a copy of the selected row: a change goes from the control to m_CurEntry
 * by CtrlsToData and on to the list by StoreEditRecord, while a new selection travels the other
 * way through Refill. Only Ok writes the result to the caller's event, after an undo step. Renamed
 * variables are the exception: they change the shared g_vGValInfo and its file at once, and stay
 * after Cancel.
 */
#include "editor/shell/world_event_dlg_win.h"

#include "base/report.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/val_info.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/world_map_edit.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/windows/db_pickers.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/value_dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "resources/world_map_ids.h"

namespace {

const WORD kIdName = 1002, kIdType = 1033, kIdGraphic = 1032;
const WORD kIdWorldNo = 1245, kIdWorldNoSpin = 1246, kIdWorldName = 1255;
const WORD kIdStage = 1247, kIdBrowse = 1248;
const WORD kIdPassable = 1036, kIdReplayable = 1037, kIdGameClear = 1244;
const WORD kIdCondWorld = 1242, kIdCondWorldSpin = 1243;
const WORD kIdCondVar = 1249, kIdCondRename = 1250;
const WORD kIdCondValue = 1251, kIdCondValueSpin = 1252, kIdCompare = 1253;
const WORD kIdScore = 1256, kIdScoreSpin = 1257;
const WORD kIdVariation = 1038, kIdVarVar = 1258, kIdVarRename = 1259;
const WORD kIdVarValue = 1260, kIdVarValueSpin = 1261;
const WORD kIdPreview = 1070, kIdEntries = 1254, kIdInsert = 1066, kIdDelete = 1067;
const int kNameBytes = 20;
const int kPathChars = 260;
const int kMaxEntries = 99;
const int kVarNameBytes = 12;
const int kCell = kMapCellSize;
const WORD kAccelTable = 108;
const WORD kPopupMenu = 115;
// Cut, copy, paste, append, insert, clear, delete.
const uint16_t kAccelIds[kListSlots] = {40009, 40001, 40007, 0, 40033, 0, 40032};
const uint16_t kMenuIds[kListSlots] = {40038, 40039, 40040, 0, 40042, 0, 40043};

void EntryName(std::string& out, int, const cEdWorldEntry& entry) {
  StrFormat(out, "ワールド番号 %u", static_cast<unsigned>(entry.m_nWorldNo));
}

}  // namespace

std::vector<std::string> cWorldEventDlg::GraphicNames() {
  std::vector<std::string> v;
  // One name per whole row of the sheet: 96 pixels give "1" to "3", which stand for graphics 0 to
  // 2.
  const int nRows = g_EditBmp[kEditSheetWorldEvent].m_nHeight / kCell;
  for (int i = 1; i <= nRows; ++i) v.push_back(std::to_string(i));
  return v;
}

void cWorldEventDlg::BuildVarLists(std::vector<std::string>& vCond, std::vector<std::string>& vChange) {
  // The condition list begins with a line for no variable; UpdateEnable relies on that line being
  // selection 0.
  MakeDbNumNameList(vCond, g_vGValInfo, "変数条件なし", 0, 3, 0);
  MakeNumNameList(vChange, g_vGValInfo);
}

cWorldEventDlg::cWorldEventDlg(cWorldMapEditWnd* pEditor, cEdWorldEvent* pEvent)
    : cDlg(IDD_WORLD_EVENT, pEditor, kWndDialog, &g_WndList, pEditor, 1),
      m_Work(*pEvent),
      m_pEditor(pEditor),
      m_pEvent(pEvent) {
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m_vGraphicNames = GraphicNames();
  BuildVarLists(m_vCondVars, m_vChangeVars);
  // An event without entries leaves m_CurEntry at its defaults. The controls keep pointers to this
  // one member, so changing rows has to copy the entry into it.
  if (!m_Work.m_vEntry.empty()) m_CurEntry = m_Work.m_vEntry[0];
  cEdWorldEntry& e = m_CurEntry;
  m_vList.Resize(1);
  SetCtrlDesc<cEdWorldEntry>(m_vList.Desc(0), kIdEntries, &m_Work.m_vEntry, &m_Work.m_vEntry, &m_CurEntry, 0,
                             &EntryName, 0, 1, kMaxEntries, 0, 0, 0);
  m_vText.Resize(3);
  SetCtrlDesc(m_vText.Desc(0), kIdName, &m_Work.m_strName, kNameBytes + 1, kNameBytes, 1, 0);
  SetCtrlDesc(m_vText.Desc(1), kIdWorldName, &e.m_strWorldName, kNameBytes + 1, kNameBytes, 1, 0);
  SetCtrlDesc(m_vText.Desc(2), kIdStage, &e.m_strStartStage, kPathChars + 1, kPathChars, 1, 0);
  m_vCombo.Resize(6);
  SetCtrlDesc<uint32_t>(m_vCombo.Desc(0), kIdType, &e.m_nType, g_strWorldEntryType, 0);
  SetCtrlDesc<uint32_t>(m_vCombo.Desc(1), kIdGraphic, &e.m_nGraphic, nullptr, &m_vGraphicNames, 0, nullptr);
  SetCtrlDesc<uint32_t>(m_vCombo.Desc(2), kIdGameClear, &e.m_nGameClear, g_strWorldGameClear, 0);
  SetCtrlDesc<uint32_t>(m_vCombo.Desc(3), kIdCondVar, &e.m_nCondVar, nullptr, &m_vCondVars, 0, nullptr);
  SetCtrlDesc<uint32_t>(m_vCombo.Desc(4), kIdCompare, &e.m_nCondOp, g_strCompare, 0);
  SetCtrlDesc<uint32_t>(m_vCombo.Desc(5), kIdVarVar, &e.m_nVarVar, nullptr, &m_vChangeVars, 1, nullptr);
  m_vNumber.Resize(2);
  SetCtrlDesc<uint32_t>(m_vNumber.Desc(0), kIdWorldNo, &e.m_nWorldNo, 0, 999, kIdWorldNoSpin, 1);
  SetCtrlDesc<uint32_t>(m_vNumber.Desc(1), kIdCondWorld, &e.m_nCondWorld, 0, 999, kIdCondWorldSpin, 1);
  m_vValue.Resize(3);
  SetCtrlDesc<int32_t>(m_vValue.Desc(0), kIdCondValue, &e.m_nCondValue, -999999, 999999, kIdCondValueSpin, 1);
  SetCtrlDesc<int32_t>(m_vValue.Desc(1), kIdScore, &e.m_nCondScore, -999999, 999999, kIdScoreSpin, 1);
  SetCtrlDesc<int32_t>(m_vValue.Desc(2), kIdVarValue, &e.m_nVarValue, -999999, 999999, kIdVarValueSpin, 1);
  m_vCheck.Resize(3);
  SetCtrlDesc(m_vCheck.Desc(0), kIdPassable, &e.m_bPassable);
  SetCtrlDesc(m_vCheck.Desc(1), kIdReplayable, &e.m_bReplayable);
  SetCtrlDesc(m_vCheck.Desc(2), kIdVariation, &e.m_bVariation);
  m_vPreview.Resize(1);
  SetCtrlDesc(m_vPreview.Desc(0), kIdPreview, kCell, kCell, -1, -1);
}

LRESULT cWorldEventDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER2)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vList);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vNumber);
  CreateCtrls(this, m_vValue);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vPreview);
  List().SetAccelEx(kAccelTable, kAccelIds);
  List().SetPopupMenuEx(kPopupMenu, kMenuIds);
  List().SetCurPos(0, 1);
  DataToCtrls();
  UpdateEnable();
  m_bInit = 1;
  OnPaint();
  return 0;
}

bool cWorldEventDlg::Checked(WORD wId) {
  cCtrlCheckVal* p = FindCtrl(m_vCheck, wId);
  return p != nullptr && p->GetCheck() == BST_CHECKED;
}

// Reads the controls, not m_CurEntry, because OnCommand calls it before the new values are copied
// over.
void cWorldEventDlg::UpdateEnable() {
  cCtrlCombo<uint32_t>* pCondVar = FindCtrl(m_vCombo, kIdCondVar);
  const bool bCond = pCondVar != nullptr && pCondVar->GetSel() != 0;
  EnableItem(kIdCondValue, bCond);
  EnableItem(kIdCompare, bCond);
  cCtrlCombo<uint32_t>* pType = FindCtrl(m_vCombo, kIdType);
  const bool bWorld = pType == nullptr || pType->GetSel() == kWorldEntryWorld;
  if (!bWorld) {
    // Roads and walls have no number.
    if (cCtrlEditVal<uint32_t>* pNo = FindCtrl(m_vNumber, kIdWorldNo)) {
      // Cleared in both places: the field because CtrlsToData would bring the old number back, the
      // entry because OnPaint picks the picture's column by it.
      pNo->ShowValue(0, 1);
      m_CurEntry.m_nWorldNo = 0;
    }
  }
  for (WORD wId : {kIdWorldNo, kIdWorldName, kIdStage, kIdBrowse, kIdVariation, kIdPassable, kIdReplayable,
                   kIdGameClear})
    EnableItem(wId, bWorld);
  // The variable fields need both the world type and the ticked box, so a road with the box still
  // ticked keeps them off.
  const bool bVar = bWorld && Checked(kIdVariation);
  for (WORD wId : {kIdVarVar, kIdVarRename, kIdVarValue}) EnableItem(wId, bVar);
}

void cWorldEventDlg::Refill() {
  // The list is left out since it has just handled the change itself; the other controls are
  // filled from m_CurEntry.
  UpdateCtrlsExcept(&List());
  UpdateEnable();
  OnPaint();
}

void cWorldEventDlg::OnPaint() {
  if (!m_vPreview.m_bCreated) return;
  cCtrlCanvas& preview = m_vPreview.At(0);
  cMemDC& dc = preview.m_BackDC;
  if (preview.m_hWnd == nullptr || dc.m_hDC == nullptr) return;
  dc.Fill(RGB(0, 0, 0));
  const cMemDC& sheet = g_EditBmp[kEditSheetWorldEvent];
  // The left column holds the picture for a numbered world, the next one that for number 0:
  // graphic 2 is taken from (0, 64) with number 5 and from (32, 64) with number 0.
  const int64_t sx = m_CurEntry.m_nWorldNo != 0 ? 0 : kCell;
  const int64_t sy = static_cast<int64_t>(m_CurEntry.m_nGraphic) * kCell;
  // A graphic beyond the sheet's rows (from a file) draws nothing.
  if (sx + kCell <= sheet.m_nWidth && sy + kCell <= sheet.m_nHeight)
    dc.Blt(0, 0, kCell, kCell, sheet, static_cast<int>(sx), static_cast<int>(sy), 0);
  preview.Flip();
}

void cWorldEventDlg::Ok() {
  // The order matters: controls to m_CurEntry, m_CurEntry to its row in m_Work, then the undo step
  // while the map still has the old event, and only then the overwrite. m_pEvent must stay valid
  // for as long as the dialog is open.
  CtrlsToData();
  List().StoreEditRecord();
  if (m_pEditor != nullptr) m_pEditor->PushUndo();
  *m_pEvent = m_Work;
  g_StageEdit.g_bWorldMapModified = 1;
  Close(1);
}

void cWorldEventDlg::ChooseStage() {
  std::string strPath;
  if (!OpenProjectStageDlg(m_hWnd, strPath)) return;
  if (cCtrlTextEdit* pStage = FindCtrl(m_vText, kIdStage)) pStage->SetText(strPath.c_str());
}

void cWorldEventDlg::RenameVar(WORD wComboId) {
  cCtrlCombo<uint32_t>* pCombo = FindCtrl(m_vCombo, wComboId);
  const uint32_t nVar = pCombo != nullptr ? pCombo->GetSel() : 0;
  // Selection 0 names no variable, and a number past the table has no name to edit; both get only
  // a beep.
  if (nVar == 0 || nVar >= g_vGValInfo.size()) {
    MessageBeep(0);
    return;
  }
  // A copy, so that a cancelled box leaves the table as it was.
  std::string strName = g_vGValInfo[nVar].m_strName;
  if (!RunTextDlg(this, &g_WndList, &strName, kVarNameBytes, 0, "変数名の入力", pCombo, 1)) return;
  g_vGValInfo[nVar].m_strName = strName;
  // The combos point at these two lists, so the lists are rebuilt before the refill. Both boxes
  // are refilled whichever button was pressed, as they name the same variables.
  BuildVarLists(m_vCondVars, m_vChangeVars);
  for (WORD wId : {kIdCondVar, kIdVarVar}) {
    if (cCtrlCombo<uint32_t>* p = FindCtrl(m_vCombo, wId)) p->Refill();
  }
  const char* pPath = g_DataPath[kPathGValInfo];
  // The name stays changed in memory; the safe save keeps the old file.
  if (!SaveGValInfo(g_vGValInfo, pPath)) ReportErrBox("%s の保存に失敗しました！", pPath);
}

void cWorldEventDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // Controls filled by code can send notifications too; taken as edits they would write a
  // half-loaded entry back to the list.
  if (!m_bInit || m_bUpdating) return;
  const WORD wId = LOWORD(wParam);
  const WORD wCode = HIWORD(wParam);
  cCtrlList<cEdWorldEntry>& list = List();
  switch (wId) {
    case 1000:
      Ok();
      return;
    case 1001:
      Close(0);
      return;
    case kIdBrowse:
      if (wCode == BN_CLICKED) ChooseStage();
      return;
    case kIdCondRename:
    case kIdVarRename:
      if (wCode == BN_CLICKED) RenameVar(wId == kIdCondRename ? kIdCondVar : kIdVarVar);
      return;
    case kIdInsert:
      if (wCode == BN_CLICKED && list.RunSlot(kListInsert)) Refill();
      return;
    case kIdDelete:
      if (wCode == BN_CLICKED && list.RunSlot(kListDelete)) Refill();
      return;
    case kIdEntries:
      if (wCode == LBN_SELCHANGE) {
        list.OnSelChange();
        Refill();
      }
      return;
    default:
      break;
  }
  // Keys and menu items may move the selection or replace the current row, so it is loaded again
  // before the controls are filled.
  if (list.OnCommandKey(wId) || list.OnCommandMenu(wId)) {
    list.OnSelChange();
    Refill();
    return;
  }
  const WORD wChanged = GetChangedCtrlId(wParam);
  if (wChanged == 0) return;
  // Ahead of CtrlsToData, so that a number cleared for a road or wall is stored with this same
  // change. An edit of the number itself switches no field on or off and skips it.
  if (wChanged != kIdWorldNo) UpdateEnable();
  // Every change reaches the entry copy and its row.
  CtrlsToData();
  list.StoreEditRecord();
  // The row text shows the world number, so it is rebuilt from the stored entry.
  list.GetItemText();
  list.RefreshRows();
  if (wChanged == kIdGraphic || wChanged == kIdWorldNo || wChanged == kIdType) OnPaint();
}

LRESULT cWorldEventDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // The close box works as Cancel: the working copy is dropped.
  if (uMsg == WM_CLOSE) {
    Close(0);
    return 1;
  }
  // A message can come before the list exists, or its handling may have closed the dialog, hence
  // the tests. The menu opens only for a right click that the list accepts.
  if (m_bInit && m_hWnd != nullptr && m_vList.m_bCreated && IsRightClickDone()) {
    const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
    if (List().OnClick(pt) && List().m_hPopup != nullptr) TrackPopup(List().m_hPopup);
  }
  return r;
}
