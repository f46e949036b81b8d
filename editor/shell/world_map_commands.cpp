// The world map editor's commands on g_WorldMap: the event popup, undo and
// redo, the clear commands, saving and the save prompt.
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/world_map_edit.h"
#include "framework/windows/menu_cursor.h"

namespace {

void SetModified() {
  g_StageEdit.g_bWorldMapModified = 1;
}

// Anything but Yes counts as a refusal, so closing the box clears nothing.
bool AskClear(const char* pText) {
  return PlatformMsgBox(pText, "データクリアの確認", QV_MB_YESNO | QV_MB_ICONQUESTION) == QV_IDYES;
}

}  // namespace

// The clicked cell is read before Push adds a cursor level, and Pop takes that level off again
// even when the menu was dismissed. A negative column or row means no cell, and must be ruled out
// before the cast to unsigned turns it into a huge index.
void cWorldMapEdit::RunEventPopup() {
  const cCursorRec& cur = *g_MenuCursor.m_pTop;
  cEdWorldEvent* pEvent = nullptr;
  if (cur.nColumn >= 0 && cur.nRow >= 0) {
    pEvent = g_WorldMap.GetEvent(static_cast<uint32_t>(cur.nColumn), static_cast<uint32_t>(cur.nRow));
  }
  g_ChipUndo.m_pCursorEvent = pEvent;
  cEventPopupItems items;
  items.bEvent = pEvent != nullptr;
  items.bPaste = g_ChipUndo.m_bEventClipValid != 0;

  g_MenuCursor.Push(1);
  const int nCmd = m_Host.TrackEventPopup(items);
  if (nCmd != 0) PopupCommand(nCmd);
  g_MenuCursor.Pop(cMenuCursor::kPopTake);
  // The command may have changed the placed events.
  g_ChipUndo.m_pCursorEvent = nullptr;
}

void cWorldMapEdit::PopupCommand(int nCmd) {
  // During the popup the clicked cell is one level down. With a single level, as when a command
  // comes without the popup, the top level is used.
  const cCursorRec& cell = g_MenuCursor.m_pBelow != nullptr ? *g_MenuCursor.m_pBelow : *g_MenuCursor.m_pTop;
  if (cell.nColumn < 0 || cell.nRow < 0) return;
  const uint32_t x = static_cast<uint32_t>(cell.nColumn);
  const uint32_t y = static_cast<uint32_t>(cell.nRow);
  cEdWorldEvent* pEvent = g_WorldMap.GetEvent(x, y);
  cChipUndo& e = g_ChipUndo;

  switch (nCmd) {
    case kCmdEventEdit:
      if (pEvent != nullptr) m_Host.RunEventDlg(*pEvent, 0);
      break;
    case kCmdEventCut:
      if (pEvent == nullptr) break;
      // The copy comes first because DeleteEvent ends the life of what pEvent points to, and the
      // undo step comes before the deletion so that it still contains the event.
      e.m_EventClip = *pEvent;
      m_Host.SetListClipboard(e.m_EventClip);
      PushUndo();
      g_WorldMap.DeleteEvent(pEvent);
      SetModified();
      e.m_bEventClipValid = 1;
      break;
    case kCmdEventCopy:
      if (pEvent == nullptr) break;
      e.m_EventClip = *pEvent;
      m_Host.SetListClipboard(e.m_EventClip);
      e.m_bEventClipValid = 1;
      break;
    case kCmdEventPaste:
      // Checked before the undo step, so a refused paste leaves no empty step. On a map 20 cells
      // wide, column 19 is the last one accepted.
      if (!e.m_bEventClipValid || x >= g_WorldMap.m_nWidth || y >= g_WorldMap.m_nHeight) break;
      PushUndo();
      // Numbering changes the working copy only; the clipboard keeps the event as it was copied
      // and can be pasted again.
      m_WorkEvent = e.m_EventClip;
      NumberWorkEvent(x, y);
      g_WorldMap.SetEvent(m_WorkEvent, x, y);
      SetModified();
      break;
    case kCmdEventNew:
      m_WorkEvent.Init();
      m_WorkEvent.m_nX = x;
      m_WorkEvent.m_nY = y;
      NumberWorkEvent(x, y);
      // No PushUndo here: the dialog records its own step on OK. The event goes onto the map only
      // after OK and only inside its bounds.
      if (m_Host.RunEventDlg(m_WorkEvent, 1) && x < g_WorldMap.m_nWidth && y < g_WorldMap.m_nHeight) {
        g_WorldMap.SetEvent(m_WorkEvent, x, y);
      }
      SetModified();
      break;
    case kCmdEventDelete:
      if (pEvent == nullptr) break;
      PushUndo();
      g_WorldMap.DeleteEventAt(x, y);
      SetModified();
      break;
    default:
      break;
  }
}

// Must be called before the change, as it records the present state. Only cells and placed events
// are passed, so undo does not bring back templates or other map settings.
void cWorldMapEdit::PushUndo() {
  g_ChipUndo.PushUndo(g_WorldMap.m_vCell, g_WorldMap.m_vEvent);
  m_Host.UpdateUndoState();
}

void cWorldMapEdit::Undo() {
  g_ChipUndo.Undo(g_WorldMap.m_vCell, g_WorldMap.m_vEvent);
  m_Host.UpdateUndoState();
  SetModified();
}

void cWorldMapEdit::Redo() {
  g_ChipUndo.Redo(g_WorldMap.m_vCell, g_WorldMap.m_vEvent);
  m_Host.UpdateUndoState();
  SetModified();
}

void cWorldMapEdit::ClearChips() {
  if (!AskClear("全てのマップチップをクリアしますか？")) return;
  PushUndo();
  // Sets the cells to chip 0 in place; the map keeps its size.
  for (uint32_t& nCell : g_WorldMap.m_vCell) nCell = 0;
  SetModified();
}

void cWorldMapEdit::ClearEvents() {
  if (!AskClear("全てのイベントをクリアしますか？")) return;
  PushUndo();
  g_WorldMap.m_vEvent.clear();
  SetModified();
}

int SaveWorldMap() {
  const char* pPath = g_DataPath[kPathWorldMap];
  // The modified flag is cleared only after a successful write, so after a failure AskSaveWorldMap
  // will still ask.
  if (!g_WorldMap.Save(pPath)) {
    ReportErrBox("%s の保存に失敗しました！", pPath);
    return 0;
  }
  g_StageEdit.g_bWorldMapModified = 0;
  return 1;
}

// No reloads the file because g_WorldMap is global and outlives the editor window: the rejected
// edits would otherwise stay in memory.
int AskSaveWorldMap() {
  if (!g_StageEdit.g_bWorldMapModified) return 1;
  const int nAnswer = PlatformMsgBox("ワールドマップが変更された可能性があります。\n保存しますか？",
                                     "保存確認", QV_MB_YESNOCANCEL | QV_MB_ICONQUESTION);
  if (nAnswer == QV_IDYES) return SaveWorldMap();
  if (nAnswer == QV_IDNO) {
    // Load leaves the map as it was when the file cannot be read: the
    // edits are still there to be saved.
    const char* pPath = g_DataPath[kPathWorldMap];
    if (!g_WorldMap.Load(pPath)) {
      cSerial::LoadErrMsg(pPath);
      return 0;
    }
    return 1;
  }
  return 0;
}
