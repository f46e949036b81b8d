#include "editor/shell/map_view_ctrl_win.h"

#include "framework/wnd_win.h"

namespace {

const char kViewProcProp[] = "QV_MAP_VIEW_PROC";

LRESULT CALLBACK ViewProc(HWND hView, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC pfnOld = reinterpret_cast<WNDPROC>(GetPropA(hView, kViewProcProp));
  HWND hOwner = GetParent(hView);
  // WM_MOUSEMOVE to WM_RBUTTONDBLCLK.
  if (uMsg >= WM_MOUSEMOVE && uMsg <= WM_RBUTTONDBLCLK) {
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    MapWindowPoints(hView, hOwner, &pt, 1);
    return SendMessageA(hOwner, uMsg, wParam, MAKELPARAM(pt.x, pt.y));
  }
  switch (uMsg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hView, &ps);
      EndPaint(hView, &ps);
      if (cWnd* pOwner = cWnd::FromHandle(hOwner)) pOwner->OnPaint();
      return 0;
    }
    case WM_NCDESTROY:
      RemovePropA(hView, kViewProcProp);
      SetWindowLongPtrA(hView, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
      break;
  }
  return pfnOld != nullptr ? CallWindowProcA(pfnOld, hView, uMsg, wParam, lParam)
                           : DefWindowProcA(hView, uMsg, wParam, lParam);
}

}  // namespace

void AttachMapView(HWND hView) {
  if (hView == nullptr || GetPropA(hView, kViewProcProp) != nullptr) return;
  const LONG_PTR pfnOld = GetWindowLongPtrA(hView, GWLP_WNDPROC);
  SetPropA(hView, kViewProcProp, reinterpret_cast<HANDLE>(pfnOld));
  SetWindowLongPtrA(hView, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ViewProc));
}
