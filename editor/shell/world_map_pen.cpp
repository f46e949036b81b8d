// The world map editor's mouse: the map cursor, the pen and the chip
// selection by right-drag.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_map_edit.h"
#include "editor/shell/world_map_edit.h"
#include "framework/windows/menu_cursor.h"

namespace {

// The cell (x, y) of the map as an index into its cells, or -1 when it lies
// outside the map or beyond the cells a damaged grid holds.
int64_t CellIndex(int64_t x, int64_t y) {
  // The width test can't be left to the index. A row may hold more cells than the map is wide, so
  // an x past the edge would still give an index inside m_vCell.
  if (x < 0 || y < 0 || x >= g_WorldMap.m_nWidth || y >= g_WorldMap.m_nHeight) return -1;
  // Rows start at multiples of a power of two: with m_nPitchShift 7, cell (3, 2) is 2 * 128 + 3 =
  // 259.
  const int64_t nIndex = (y << g_WorldMap.m_nPitchShift) + x;
  return nIndex < static_cast<int64_t>(g_WorldMap.m_vCell.size()) ? nIndex : -1;
}

bool InMap(int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < g_WorldMap.m_nWidth && y < g_WorldMap.m_nHeight;
}

const cCursorRec& Cursor() {
  return *g_MenuCursor.m_pTop;
}

}  // namespace

// The pointer is clamped to the view, so a drag beyond it still names an edge cell. Nothing clamps
// to the map: on a map smaller than the view the cursor can lie outside it, and the callers test
// for that.
void cWorldMapEdit::UpdateMapCursor(int nPx, int nPy, int nViewW, int nViewH, int nScrollX, int nScrollY) {
  nPx = std::max(0, std::min(nPx, nViewW - 1));
  nPy = std::max(0, std::min(nPy, nViewH - 1));
  cCursorRec& cur = *g_MenuCursor.m_pTop;
  // The scroll position counts cells, so it is added after the division. With 32-pixel cells, nPx
  // 70 and nScrollX 5 give column 7, while nX becomes 64, a pixel position in the view.
  cur.nColumn = nPx / kMapCellSize + nScrollX;
  cur.nRow = nPy / kMapCellSize + nScrollY;
  cur.nX = nPx / kMapCellSize * kMapCellSize;
  cur.nY = nPy / kMapCellSize * kMapCellSize;
}

void cWorldMapEdit::OnMouse(int nMsg, int bLDown, int bInView) {
  if (nMsg == kMapLButtonDown || nMsg == kMapRButtonDown) g_StageEdit.g_bWorldMapModified = 1;
  Pen(nMsg, bLDown, bInView);
  if (g_ChipUndo.m_nPltKind == kChipPltChip) ChipSelect(nMsg);
}

// Tells Pen that the press will open a dialog instead of painting, so that it doesn't push an undo
// step up front. InMap comes first because GetEvent takes unsigned coordinates.
bool cWorldMapEdit::DialogFollows(int x, int y) {
  if (EditConfig.m_bEditBeforePlace) return true;
  return EditConfig.m_bEditPlacedEvent && InMap(x, y) &&
         g_WorldMap.GetEvent(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) != nullptr;
}

void cWorldMapEdit::NumberWorkEvent(uint32_t x, uint32_t y) {
  // Must run after m_CurEvent is copied into m_WorkEvent, which would overwrite the number, and
  // before SetEvent, while the cell's former event can still be passed.
  if (EditConfig.m_bNumberWorlds) g_WorldMap.AssignEntryNo(m_WorkEvent, g_WorldMap.GetEvent(x, y));
}

// Returns false once a dialog has run, which ends both the brush loop in StampAt and the path loop
// in Pen.
bool cWorldMapEdit::PenEvent(uint32_t x, uint32_t y, bool bPress) {
  cEdWorldEvent* pPlaced = EditConfig.m_bEditPlacedEvent ? g_WorldMap.GetEvent(x, y) : nullptr;
  if (pPlaced != nullptr || EditConfig.m_bEditBeforePlace) {
    // A dialog opens only for the press; the cells a held button passes
    // over are left alone.
    if (!bPress) return true;
    // The button may come up while the dialog is open, without Pen hearing of it. Ending the
    // stroke first keeps later moves from painting.
    m_bStroke = 0;
    if (pPlaced != nullptr) {
      m_Host.RunEventDlg(*pPlaced, 0);
    } else {
      m_WorkEvent = g_ChipUndo.m_CurEvent;
      NumberWorkEvent(x, y);
      // The dialog works on the copy, so a cancelled one leaves both the map and m_CurEvent as
      // they were.
      if (m_Host.RunEventDlg(m_WorkEvent, 1)) g_WorldMap.SetEvent(m_WorkEvent, x, y);
    }
    return false;
  }
  m_WorkEvent = g_ChipUndo.m_CurEvent;
  NumberWorkEvent(x, y);
  g_WorldMap.SetEvent(m_WorkEvent, x, y);
  return true;
}

void cWorldMapEdit::Pen(int nMsg, int bLDown, int bInView) {
  const bool bPress = nMsg == kMapLButtonDown;
  if (bPress) {
    m_bStroke = 1;
    m_bTrail = 0;
  } else if (nMsg == kMapMouseMove && bLDown) {
    // A held button paints only if its press started a stroke here and no dialog has ended it
    // since.
    if (!m_bStroke) return;
  } else {
    // A move with the button up ends the stroke too, in case the release was not seen. Right
    // button messages leave it running.
    if (nMsg == kMapLButtonUp || nMsg == kMapMouseMove) m_bStroke = 0;
    return;
  }
  // Off the view the stroke pauses, and goes on where the pointer comes
  // back.
  if (!bInView) {
    m_bTrail = 0;
    return;
  }

  const cCursorRec& cur = Cursor();
  const bool bChips = g_ChipUndo.m_nPltKind == kChipPltChip;
  // Pushed at the press only and before the first cell changes, so a whole stroke is one undo
  // step.
  if (bPress && (bChips || !DialogFollows(cur.nColumn, cur.nRow))) PushUndo();

  // Moves made faster than the window reads them reach it as one: the brush
  // goes into every cell between, as a slower hand would have put it.
  std::vector<cStageLineCell> vPath;
  if (m_bTrail) vPath = cStageMapEdit::LinePath({m_nLastColumn, m_nLastRow}, {cur.nColumn, cur.nRow}, 1);
  // The cursor's cell is stamped even without a trail or when the path stops short of it.
  if (vPath.empty() || vPath.back().x != cur.nColumn || vPath.back().y != cur.nRow)
    vPath.push_back({cur.nColumn, cur.nRow, 0});
  bool bGoOn = true;
  for (size_t i = 0; i < vPath.size() && bGoOn; ++i) bGoOn = StampAt(vPath[i].x, vPath[i].y, bPress);
  m_bTrail = bGoOn ? 1 : 0;
  m_nLastColumn = cur.nColumn;
  m_nLastRow = cur.nRow;
  m_Host.RepaintPalette();
}

// The given cell is the brush's top-left corner; the brush reaches right and down from it.
bool cWorldMapEdit::StampAt(int64_t nColumn, int64_t nRow, bool bPress) {
  const bool bChips = g_ChipUndo.m_nPltKind == kChipPltChip;
  const int nRows = std::min(g_ChipUndo.m_nBrushH, static_cast<int32_t>(cChipUndo::kBrushRows));
  const int nCols = std::min(g_ChipUndo.m_nBrushW, static_cast<int32_t>(cChipUndo::kBrushCols));
  const bool bPlaceEvents = !bChips && g_ChipUndo.m_nSelIndex != -1;
  for (int r = 0; r < nRows; ++r) {
    const int64_t y = nRow + r;
    if (y >= g_WorldMap.m_nHeight) break;
    for (int c = 0; c < nCols; ++c) {
      const int64_t x = nColumn + c;
      if (x >= g_WorldMap.m_nWidth) break;
      // Skips instead of leaving the loop: from column -1 a brush three wide still reaches columns
      // 0 and 1.
      if (!InMap(x, y)) continue;
      if (bChips) {
        const uint32_t nChip = g_ChipUndo.m_nBrush[r][c];
        const int64_t nIndex = CellIndex(x, y);
        // A chip number beyond the map's chip list leaves the cell unchanged.
        if (nChip < g_WorldMap.m_vChip.size() && nIndex >= 0) g_WorldMap.m_vCell[nIndex] = nChip;
      } else if (bPlaceEvents && !PenEvent(static_cast<uint32_t>(x), static_cast<uint32_t>(y), bPress)) {
        return false;
      }
    }
  }
  return true;
}

void cWorldMapEdit::ChipSelect(int nMsg) {
  if (nMsg == kMapRButtonDown) {
    const cCursorRec& cur = Cursor();
    g_ChipUndo.m_nDragStartX = cur.nColumn;
    g_ChipUndo.m_nDragStartY = cur.nRow;
    g_ChipUndo.m_bRightDragUsed = 1;
    g_ChipUndo.m_nSelIndex = -1;
    g_ChipUndo.m_bRightDrag = 1;
  } else if (nMsg == kMapRButtonUp && g_ChipUndo.m_bRightDrag) {
    EndRightDrag();
  }
}

// The drag may run in any direction: from column 9 to column 6 gives nLeft 6 and a width of |6 -
// 9| + 1 = 4. An area larger than the brush keeps its top-left part.
void cWorldMapEdit::EndRightDrag() {
  const cCursorRec& cur = Cursor();
  cChipUndo& e = g_ChipUndo;
  const int64_t nLeft = std::min<int64_t>(e.m_nDragStartX, cur.nColumn);
  const int64_t nTop = std::min<int64_t>(e.m_nDragStartY, cur.nRow);
  e.m_nBrushW = static_cast<int32_t>(std::min<int64_t>(
      std::llabs(static_cast<int64_t>(cur.nColumn) - e.m_nDragStartX) + 1, cChipUndo::kBrushCols));
  e.m_nBrushH = static_cast<int32_t>(std::min<int64_t>(
      std::llabs(static_cast<int64_t>(cur.nRow) - e.m_nDragStartY) + 1, cChipUndo::kBrushRows));
  for (int r = 0; r < e.m_nBrushH; ++r) {
    for (int c = 0; c < e.m_nBrushW; ++c) {
      const int64_t nIndex = CellIndex(nLeft + c, nTop + r);
      if (nIndex >= 0) e.m_nBrush[r][c] = g_WorldMap.m_vCell[nIndex];
    }
  }
  m_Host.RepaintPalette();
  e.SetTool(e.m_nTool);
  e.m_bRightDrag = 0;
}

// The brush stays as it is, and the release that follows finds no drag to end in ChipSelect.
void cWorldMapEdit::CancelRightDrag() {
  g_ChipUndo.m_bRightDrag = 0;
}
