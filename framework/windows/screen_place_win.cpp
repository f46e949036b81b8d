/*
 * Takes window and work-area rectangles from the system, lets PlaceOnWorkArea choose the corner,
 * and moves a window only when that corner differs from its present one.
 */
#include "framework/windows/screen_place_win.h"

namespace {

cScreenRect FromRect(const RECT& rc) {
  return {rc.left, rc.top, rc.right, rc.bottom};
}

}  // namespace

cScreenRect ScreenWorkArea() {
  // Preset to the whole primary screen, which remains the answer if the query below fails.
  RECT rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
  return FromRect(rc);
}

cScreenRect ScreenRectOf(HWND hWnd) {
  RECT rc = {};
  if (hWnd != nullptr) GetWindowRect(hWnd, &rc);
  return FromRect(rc);
}

cScreenPoint ScreenPlaceFor(HWND hWnd, int x, int y, HWND hBeside) {
  const cScreenRect rc = ScreenRectOf(hWnd);
  const cScreenRect rcWanted = {x, y, x + rc.Width(), y + rc.Height()};
  // The owner's place counts even while it is still hidden: it opens its
  // side windows before it shows itself.
  const cScreenRect rcBeside = ScreenRectOf(hBeside);
  // A null hBeside gives an empty rectangle, which counts as no owner.
  const bool bBeside = rcBeside.Width() > 0 && rcBeside.Height() > 0;
  return PlaceOnWorkArea(rcWanted, ScreenWorkArea(), bBeside ? &rcBeside : nullptr);
}

bool KeepWindowOnScreen(HWND hWnd, HWND hBeside) {
  if (hWnd == nullptr) return false;
  const cScreenRect rc = ScreenRectOf(hWnd);
  // With a work area from 0 to 1920, a 300 wide window at 1800 gets 1620.
  const cScreenPoint pt = ScreenPlaceFor(hWnd, rc.nLeft, rc.nTop, hBeside);
  if (pt.nX == rc.nLeft && pt.nY == rc.nTop) return false;
  SetWindowPos(hWnd, nullptr, pt.nX, pt.nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}
