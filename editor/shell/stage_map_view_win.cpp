// The stage editor window's map view: the mouse, wheel and keys of the map,
// its idle step and its painting. The map tools themselves work over the
// stage in cStageMapEdit (editor/shell/stage_map_edit.h); this file reads
// the window's mouse, keys and scroll bars for them and draws the view.
#include <algorithm>
#include <string>

#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_map_canvas_win.h"
#include "editor/shell/stage_map_edit.h"
#include "editor/shell/stage_map_paint.h"
#include "editor/shell/stage_map_sheets_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

namespace {

// What the map tools ask of the window.
class cWndMapHost : public cStageMapHost {
 public:
  explicit cWndMapHost(cStageEditWnd& wnd) : m_Wnd(wnd) {}
  void PushUndo(int nMask) override { m_Wnd.PushUndo(nMask); }
  void RefreshPalettes() override { m_Wnd.RefreshPalettes(); }
  void SetWaitCursor(int bWait) override { SetCursor(LoadCursorA(nullptr, bWait ? IDC_WAIT : IDC_ARROW)); }
  void OpenDataSheet(int nKind) override {
    EnableWndList(g_WndList, 0);
    // Without a sheet to close, nothing would enable the windows again.
    if (!OpenMapSheet(nKind, &m_Wnd)) EnableWndList(g_WndList, 1);
  }

 private:
  cStageEditWnd& m_Wnd;
};

int MapMessage(UINT uMsg) {
  switch (uMsg) {
    case WM_LBUTTONDOWN:
      return kStageLButtonDown;
    case WM_LBUTTONUP:
      return kStageLButtonUp;
    case WM_LBUTTONDBLCLK:
      return kStageLButtonDblClk;
    case WM_RBUTTONDOWN:
      return kStageRButtonDown;
    case WM_RBUTTONUP:
      return kStageRButtonUp;
    case WM_RBUTTONDBLCLK:
      return kStageRButtonDblClk;
  }
  return kStageMouseMove;
}

int ShiftHeld() {
  return GetKeyState(VK_SHIFT) < 0 ? 1 : 0;
}

}  // namespace

void cStageEditWnd::UpdateMapCursor() {
  cStageMapEdit::UpdateCursorCell(m_Mouse.nX, m_Mouse.nY, m_nViewW, m_nViewH, m_nScrollX, m_nScrollY);
}

void cStageEditWnd::OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (!g_StageEdit.g_bStageOpen) return;
  // The pointer and the left button as the message found them, wherever it
  // came from, not as they are now: in a fast drag the press is handled
  // with the pointer far on, and a move queued before a press must not
  // stamp ahead of the press's undo snapshot.
  TakeMouseMessage(wParam, lParam, 1, kMouseDown);
  // Off the view only a drag's moves and release come, while the view keeps
  // the mouse; a press there is no press on the map.
  const int bInView = MouseInView();
  if (!bInView && uMsg != WM_MOUSEMOVE && uMsg != WM_LBUTTONUP && uMsg != WM_RBUTTONUP) return;
  UpdateMapCursor();
  cWndMapHost host(*this);
  cStageMapEdit(host).OnMouse(MapMessage(uMsg), m_Mouse.bLDown, ShiftHeld(), bInView);
  if (uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN) SetFocus(m_hWnd);
}

void cStageEditWnd::OnKeyDown(WPARAM wKey) {
  if (!g_StageEdit.g_bStageOpen) return;
  cWndMapHost host(*this);
  cStageMapEdit(host).OnKeyDown(static_cast<int>(wKey), ShiftHeld());
}

void cStageEditWnd::OnWheel(WPARAM wParam, LPARAM lParam) {
  if (!g_StageEdit.g_bStageOpen) return;
  int nDx = 0, nDy = 0;
  const int bCtrl = (LOWORD(wParam) & MK_CONTROL) != 0;
  cStageMapEdit::WheelScroll(static_cast<uint32_t>(wParam), g_Stage.m_nWheelDir, bCtrl, nDx, nDy);
  if (nDx != 0 && m_ScrollH.m_hWnd != nullptr) m_ScrollH.SetPos(m_ScrollH.GetPos() + nDx);
  if (nDy != 0 && m_ScrollV.m_hWnd != nullptr) m_ScrollV.SetPos(m_ScrollV.GetPos() + nDy);
  ReadScrollPos();
  // The map moved under a resting pointer: the cursor is the cell now under
  // it (the wheel's point is on the screen).
  if (TakeMousePos(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, 0,
                   kMouseDown))
    UpdateMapCursor();
}

void cStageEditWnd::OnIdle() {
  if (m_hWnd == nullptr || !g_StageEdit.g_bStageOpen || !g_StageEdit.m_bSelecting) return;
  GetCursorPos(1, kMouseAll);
  if (MouseInView()) return;
  UpdateMapCursor();
  cStageButtons b;
  b.bLDown = m_Mouse.bLDown;
  b.bLPressed = m_Mouse.bLPressed;
  b.bLReleased = m_Mouse.bLReleased;
  b.bRDown = m_Mouse.bRDown;
  b.bRPressed = m_Mouse.bRPressed;
  b.bRReleased = m_Mouse.bRReleased;
  cWndMapHost host(*this);
  if (cStageMapEdit(host).OnDragOutside(b, ShiftHeld())) {
    int nX = m_nScrollX, nY = m_nScrollY;
    if (AutoScroll(nX, nY)) ReadScrollPos();
  }
  OnPaint();
}

void cStageEditWnd::OnPaint() {
  HWND hView = nullptr;
  if (!PrepareMapView(*this, IDC_STAGE_VIEW, hView)) return;
  cMemDCStageCanvas canvas(m_BackDC);
  PresentMapView(
      *this, hView,
      PaintStageMap(canvas, m_nViewW, m_nViewH, m_nScrollX, m_nScrollY, ShiftHeld(), m_Mouse.bLDown));
}
