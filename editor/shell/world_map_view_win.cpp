// The world map editor window's view: the mouse, the idle step, the event
// popup and the painting. The map work is cWorldMapEdit's.
#include <algorithm>
#include <string>

#include "editor/shell/editor_app_win.h"
#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/world_map_canvas_win.h"
#include "editor/shell/world_map_paint.h"
#include "editor/shell/world_map_wnd_win.h"
#include "resources/world_map_ids.h"

namespace {

int MapMessage(UINT uMsg) {
  switch (uMsg) {
    case WM_LBUTTONDOWN:
      return kMapLButtonDown;
    case WM_LBUTTONUP:
      return kMapLButtonUp;
    case WM_RBUTTONDOWN:
      return kMapRButtonDown;
    case WM_RBUTTONUP:
      return kMapRButtonUp;
  }
  return kMapMouseMove;
}

}  // namespace

void cWorldMapEditWnd::UpdateMapCursor() {
  cWorldMapEdit::UpdateMapCursor(m_Mouse.nX, m_Mouse.nY, m_nViewW, m_nViewH, m_nScrollX, m_nScrollY);
}

void cWorldMapEditWnd::OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The pointer and the left button as the message found them, wherever it
  // came from, not as they are now: in a fast drag the press is handled
  // with the pointer far on and the button perhaps up again.
  TakeMouseMessage(wParam, lParam, 1, kMouseDown);
  // Off the view only a drag's moves and release come, while the view keeps
  // the mouse; a press there is no press on the map.
  const int bInView = MouseInView();
  if (!bInView && (uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN)) return;
  UpdateMapCursor();
  if (uMsg == WM_RBUTTONDOWN) m_bRightPressed = 1;
  if (uMsg == WM_RBUTTONUP) {
    m_bRightClicked = m_bRightPressed && !(wParam & MK_LBUTTON);
    m_bRightPressed = 0;
    // The menu opens on the idle step; no further message may come to
    // start it.
    if (m_bRightClicked) RequestIdleTurn();
  }
  m_Edit.OnMouse(MapMessage(uMsg), m_Mouse.bLDown, bInView);
  if (uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN) SetFocus(m_hWnd);
}

void cWorldMapEditWnd::OnIdle() {
  if (m_hWnd == nullptr || !m_bInit) return;
  if (m_bRightClicked) {
    m_bRightClicked = 0;
    if (g_ChipUndo.m_nPltKind == kChipPltEvent && GetActiveWindow() == m_hWnd) {
      m_Edit.RunEventPopup();
      OnPaint();
      return;
    }
  }
  if (!g_ChipUndo.m_bRightDrag) return;
  GetCursorPos(1, kMouseAll);
  if (MouseInView()) return;
  UpdateMapCursor();
  if (g_ChipUndo.m_bRightDragUsed) {
    if (m_Mouse.bRPressed) {
      m_Edit.CancelRightDrag();
    } else if (m_Mouse.bRReleased) {
      m_Edit.EndRightDrag();
    }
  }
  if (m_Mouse.bRDown) {
    int nX = m_nScrollX, nY = m_nScrollY;
    if (AutoScroll(nX, nY)) ReadScrollPos();
    UpdateMapCursor();
  }
  OnPaint();
}

int cWorldMapEditWnd::TrackEventPopup(const cEventPopupItems& items) {
  HMENU hMenu = m_hPopupMenu != nullptr ? GetSubMenu(m_hPopupMenu, 0) : nullptr;
  if (hMenu == nullptr) return 0;
  for (UINT nId : {kCmdEventEdit, kCmdEventCut, kCmdEventCopy, kCmdEventDelete})
    EnableMenuItem(hMenu, nId, MF_BYCOMMAND | (items.bEvent ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(hMenu, kCmdEventPaste, MF_BYCOMMAND | (items.bPaste ? MF_ENABLED : MF_GRAYED));
  return static_cast<int>(TrackPopupMenu(hMenu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                         m_Mouse.nScreenX, m_Mouse.nScreenY, 0, m_hWnd, nullptr));
}

void cWorldMapEditWnd::OnPaint() {
  HWND hView = nullptr;
  if (!PrepareMapView(*this, IDC_WORLD_VIEW, hView)) return;
  cMemDCWorldCanvas canvas(m_BackDC);
  PresentMapView(
      *this, hView,
      PaintWorldMap(canvas, cMemDCWorldCanvas::SheetSizes(), m_nViewW, m_nViewH, m_nScrollX, m_nScrollY));
}
