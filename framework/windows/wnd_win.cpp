/*
 * Routes window messages to the object bound to the window, keeps its handle, mouse state and bars
 * current on the way, and gives the window its first place on the screen. For a plain window
 * StaticWndProc finds the object and calls its WndProc; OnMessage brings the shared state up to
 * date before its switch calls the virtual handlers, so a handler can read m_Mouse at once. The
 * earlier button values are program-wide, so whichever window updates first after a press is the
 * one that reports it. PlaceInitially does nothing until a handle is bound.
 */
#include "framework/windows/wnd_win.h"

#include "base/report.h"
#include "framework/windows/screen_place_win.h"
#include "framework/windows/wnd_list_win.h"
#include "framework/windows/wnd_prop_win.h"

namespace {

const char kWndProp[] = "DLG_CLASS";

// The buttons' down values at the previous update, and the latches that
// report a press once; program-wide, as the mouse is.
int s_bPrevLDown = 0, s_bPrevRDown = 0;
int s_bLLatch = 0, s_bRLatch = 0;

// The high bit means the button is down at this moment; the low bits are masked out, so an earlier
// press that has ended does not count.
bool KeyDown(int vk) {
  return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// The cursor's place changes only with the mouse and with activation, and
// reaches the window as one of these messages; the rest (painting, control
// colours, value notifications) refresh the buttons alone. Reading the
// place costs a round trip to the window system, dozens of times when a
// page is first drawn.
bool MouseMessage(UINT uMsg, LPARAM lParam) {
  if (uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST) return true;
  if (uMsg >= WM_NCMOUSEMOVE && uMsg <= WM_NCXBUTTONDBLCLK) return true;
  switch (uMsg) {
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
    case WM_CONTEXTMENU:
    case WM_PARENTNOTIFY:
    case WM_CAPTURECHANGED:
    case WM_MOUSEHOVER:
    case WM_MOUSELEAVE:
    case WM_NCMOUSEHOVER:
    case WM_NCMOUSELEAVE:
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
    case WM_ACTIVATEAPP:
      return true;
    case WM_NOTIFY: {
      // The common controls' clicks.
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr == nullptr) return false;
      const UINT nCode = pHdr->code;
      return nCode == NM_CLICK || nCode == NM_DBLCLK || nCode == NM_RCLICK || nCode == NM_RDBLCLK;
    }
  }
  return false;
}

}  // namespace

cWnd::cWnd() = default;

// Keeps the address, not the handle: the control may be created later, but the variable must still
// exist when PlaceInitially reads it.
cWnd::cWnd(const HWND* phAnchorCtrl, int bCenter) : m_phAnchorCtrl(phAnchorCtrl), m_bCenter(bCenter) {}

cWnd::cWnd(cWnd* pAnchorWnd, int bCenter) : m_pAnchorWnd(pAnchorWnd), m_bCenter(bCenter) {}

cWnd::cWnd(int x, int y) : m_nStoredX(x), m_nStoredY(y) {}

cWnd::~cWnd() {
  FreeToolStrips();
  // The window may outlive the object. With the property gone, StaticWndProc finds no object and
  // falls back to DefWindowProcA instead of calling a dead one. A property that now names another
  // object is left alone.
  if (m_hWnd != nullptr && FromHandle(m_hWnd) == this) RemoveWndProp(m_hWnd, kWndProp);
}

void cWnd::Init(WORD wTemplateId, HWND hParent, cWndList* pWndList) {
  m_wTemplateId = wTemplateId;
  m_hParent = hParent;
  m_pWndList = pWndList;
  m_pListEntry = this;
  // The module's own handle: the main window may not exist yet.
  m_hInst = GetModuleHandleA(nullptr);
}

void cWnd::Attach(HWND hWnd) {
  m_hWnd = hWnd;
  SetWndProp(hWnd, kWndProp, this);
}

cWnd* cWnd::FromHandle(HWND hWnd) {
  return hWnd != nullptr ? static_cast<cWnd*>(GetWndProp(hWnd, kWndProp)) : nullptr;
}

// Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet and get
// the default processing.
LRESULT CALLBACK cWnd::StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cWnd* pWnd = FromHandle(hWnd);
  if (pWnd == nullptr && uMsg == WM_NCCREATE) {
    pWnd = static_cast<cWnd*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (pWnd != nullptr) pWnd->Attach(hWnd);
  }
  if (pWnd == nullptr) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  // The binding goes first, but pWnd is already in hand, so the object still receives this last
  // message.
  if (uMsg == WM_NCDESTROY) RemoveWndProp(hWnd, kWndProp);
  return pWnd->WndProc(hWnd, uMsg, wParam, lParam);
}

LRESULT cWnd::OnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The last message of a window must not bring back the handle that
  // WM_DESTROY cleared.
  if (uMsg == WM_NCDESTROY) {
    FreeToolStrips();
    m_hWnd = nullptr;
    return 0;
  }
  // Taken from the message itself, so the handle is known during creation, before the creating
  // call has returned it.
  m_hWnd = hWnd;
  if (uMsg == WM_MOVE || uMsg == WM_CREATE || uMsg == WM_INITDIALOG) {
    // A window created hidden gets no WM_MOVE before it is shown.
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    m_ptWnd = POINT{rc.left, rc.top};
  }
  if (uMsg == WM_COMMAND) {
    if (m_bInCommand) return 0;  // a command sent from inside a command handler
    // Cleared only after OnCommand in the switch below. A return added between here and there
    // would leave it set, and every later command would be dropped.
    m_bInCommand = 1;
  }
  if (m_bTrace && uMsg != WM_GETTEXT) {
    ErrLogF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strName.c_str(), GetMsgName(uMsg),
            static_cast<unsigned>(wParam), HIWORD(wParam), LOWORD(wParam), static_cast<int>(lParam),
            static_cast<int>(HIWORD(lParam)), static_cast<int>(LOWORD(lParam)));
  }
  // The first layout waits until each bar the window asked for exists, since the bars take space
  // from the client area. A window without bars only sets the flag.
  if (!m_bFirstLayout && (!m_bToolBar || m_hToolBar != nullptr) &&
      (m_nStatusBar == 0 || m_hStatusBar != nullptr)) {
    // Set before the calls below: messages sent by moving or sizing the window come back into this
    // method and must not start the layout again.
    m_bFirstLayout = 1;
    if (m_bToolBar || m_nStatusBar != 0) {
      UpdateLayout();
      Move(m_ptWnd.x, m_ptWnd.y);
      if (m_rcInitView.right != 0 || m_rcInitView.bottom != 0)
        SetViewSize(m_rcInitView.right, m_rcInitView.bottom);
      // Its size is final only now.
      KeepOnScreen();
    }
  }
  // Runs before the switch so the handlers see this message's state. Each message is an update, so
  // a pressed or released flag lasts only until the next one.
  if (MouseMessage(uMsg, lParam)) {
    GetCursorPos(0, kMouseAll);
  } else {
    UpdateMouseButtons(kMouseAll);
  }

  switch (uMsg) {
    case WM_DESTROY:
      m_hWnd = nullptr;
      return 1;
    case WM_MOVE:
      return 1;
    case WM_SIZE:
      // The layout comes first because the status bar is placed from m_rcClient and m_nViewW: with
      // a client bottom of 400 and a bar 20 high, its top is 380. The bars are sent WM_SIZE as
      // well, so that they arrange themselves.
      UpdateLayout();
      if (m_hToolBar != nullptr) SendMessageA(m_hToolBar, WM_SIZE, wParam, lParam);
      if (m_hStatusBar != nullptr) {
        const int nHeight = GetStatusBarHeight();
        MoveWindow(m_hStatusBar, 0, m_rcClient.bottom - nHeight, m_nViewW, nHeight, TRUE);
        SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
      }
      return 1;
    case WM_ACTIVATEAPP:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint validates the update region; without it the system would keep sending WM_PAINT.
      BeginPaint(hWnd, &ps);
      OnPaint();
      EndPaint(hWnd, &ps);
      return 1;
    }
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      return 1;
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      m_bInCommand = 0;
      return 1;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return 1;
    case WM_LBUTTONDOWN:
      OnLButtonDown(wParam, lParam);
      return 1;
    case WM_LBUTTONUP:
      OnLButtonUp(wParam, lParam);
      return 1;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(wParam, lParam);
      return 1;
    case WM_RBUTTONDOWN:
      OnRButtonDown(wParam, lParam);
      return 1;
    case WM_RBUTTONUP:
      OnRButtonUp(wParam, lParam);
      return 1;
    case WM_RBUTTONDBLCLK:
      OnRButtonDblClk(wParam, lParam);
      return 1;
  }
  return 0;
}

LRESULT cWnd::OnMessageTop(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // OnMessage goes first so that OnCreate finds m_hWnd and m_ptWnd set. OnCreate's own result is
  // dropped.
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_CREATE) OnCreate(wParam, lParam);
  return r;
}

void cWnd::Enable(int bEnable) {
  if (bEnable) {
    RemoveStyle(WS_DISABLED);
  } else {
    AddStyle(WS_DISABLED);
  }
}

void cWnd::Show(int bShow) {
  if (m_hWnd != nullptr) ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

int cWnd::SetAccel(HWND hTarget, WORD wId) {
  HACCEL hAccel =
      LoadAcceleratorsA(m_hInst != nullptr ? m_hInst : GetModuleHandleA(nullptr), MAKEINTRESOURCEA(wId));
  if (hAccel == nullptr) return 0;
  m_vAccel.push_back(Accel{hAccel, hTarget});
  return 1;
}

int cWnd::GetCursorPos(int bForce, int nUpdate) {
  POINT pt = {};
  if (!::GetCursorPos(&pt)) ErrLogF("GetCursorPos失敗！");
  return TakeMousePos(pt, bForce, nUpdate);
}

int cWnd::TakeMouseMessage(WPARAM wParam, LPARAM lParam, int bForce, int nUpdate) {
  // The words are signed: while the mouse is captured it may lie left of or above the client area,
  // and 0xFFFB must become -5, not 65531.
  POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (m_hWnd != nullptr) ClientToScreen(m_hWnd, &pt);
  if (!TakeMousePos(pt, bForce, nUpdate)) return 0;
  // TakeMousePos has just stored the buttons as they are now; the down values are replaced by
  // those of the message. The pressed and released flags keep the live reading.
  if (nUpdate & kMouseDown) {
    m_Mouse.bLDown = (wParam & MK_LBUTTON) != 0 ? 1 : 0;
    m_Mouse.bRDown = (wParam & MK_RBUTTON) != 0 ? 1 : 0;
  }
  return 1;
}

int cWnd::MouseInView() const {
  return m_Mouse.nX >= 0 && m_Mouse.nX < m_nViewW && m_Mouse.nY >= 0 && m_Mouse.nY < m_nViewH ? 1 : 0;
}

// Goes from screen to client to view coordinates: client (100, 60) with the view at (0, 28) gives
// (100, 32). With bForce a point outside is stored too, possibly negative, and MouseInView tells
// the two apart.
int cWnd::TakeMousePos(POINT pt, int bForce, int nUpdate) {
  const POINT ptScreen = pt;
  if (m_hWnd != nullptr) ScreenToClient(m_hWnd, &pt);
  pt.x -= m_nViewX;
  pt.y -= m_nViewY;
  if (!bForce && (pt.x < 0 || pt.x >= m_nViewW || pt.y < 0 || pt.y >= m_nViewH)) return 0;
  m_Mouse.nX = pt.x;
  m_Mouse.nY = pt.y;
  // Where the cursor is: a pop-up menu opens there.
  m_Mouse.nScreenX = ptScreen.x;
  m_Mouse.nScreenY = ptScreen.y;
  UpdateMouseButtons(nUpdate);
  return 1;
}

// For a button read as up, down, down, up, pressed gives 0, 1, 0, 0 and released 0, 0, 0, 1. The
// latches move only with kMousePressed, so a button still held is reported by the first update
// that asks. The previous values move at every call, so a release shows only in the call that
// first sees it.
void cWnd::UpdateMouseButtons(int nUpdate) {
  const int bL = KeyDown(VK_LBUTTON), bR = KeyDown(VK_RBUTTON);
  const int bPrevL = s_bPrevLDown, bPrevR = s_bPrevRDown;
  m_Mouse.nUpdate = nUpdate;
  if (nUpdate & kMouseDown) {
    m_Mouse.bLDown = bL;
    m_Mouse.bRDown = bR;
  }
  if (nUpdate & kMousePressed) {
    m_Mouse.bLPressed = bL && !s_bLLatch;
    m_Mouse.bRPressed = bR && !s_bRLatch;
    s_bLLatch = bL;
    s_bRLatch = bR;
  }
  if (nUpdate & kMouseReleased) {
    m_Mouse.bLReleased = bPrevL && !bL;
    m_Mouse.bRReleased = bPrevR && !bR;
  }
  s_bPrevLDown = bL;
  s_bPrevRDown = bR;
}

void cWnd::TrackPopup(HMENU hMenu) {
  // Opens at the stored place, not where the cursor is by now. The choice arrives at m_hWnd as
  // WM_COMMAND.
  TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_Mouse.nScreenX, m_Mouse.nScreenY, 0, m_hWnd, nullptr);
}

void cWnd::PlaceInitially() {
  if (m_hWnd == nullptr) return;
  RECT rcSelf;
  ::GetClientRect(m_hWnd, &rcSelf);
  // An anchor window wins over an anchor control, and either one over a stored position.
  HWND hAnchor = m_pAnchorWnd != nullptr     ? m_pAnchorWnd->m_hWnd
                 : m_phAnchorCtrl != nullptr ? *m_phAnchorCtrl
                                             : nullptr;
  int x, y;
  if (hAnchor != nullptr) {
    RECT rc;
    ::GetWindowRect(hAnchor, &rc);
    x = rc.left;
    y = rc.top;
    if (m_bCenter) {
      RECT rcAnchor;
      ::GetClientRect(hAnchor, &rcAnchor);
      // An anchor 800 wide and a window 300 wide shift x by 400 - 150 = 250.
      x += rcAnchor.right / 2 - rcSelf.right / 2;
      y += rcAnchor.bottom / 2 - rcSelf.bottom / 2;
    }
    // A place derived from an anchor is not stored; a stored one, below, is written back as
    // clamped.
    MoveClamped(x, y, false);
  } else if (m_nStoredX != kNoPosition && m_nStoredY != kNoPosition) {
    MoveClamped(m_nStoredX, m_nStoredY, true);
  }
  // Where the system put it, on the screen; a window beside its parent off
  // the parent (again once a deferred layout gave it its own size).
  KeepOnScreen();
}

void cWnd::MoveClamped(int x, int y, bool bStore) {
  const cScreenPoint pt = ScreenPlaceFor(m_hWnd, x, y, nullptr);
  if (bStore) {
    m_nStoredX = pt.nX;
    m_nStoredY = pt.nY;
  }
  Move(pt.nX, pt.nY);
}

HWND cWnd::BesideWnd() const {
  return m_bBesideParent ? m_hParent : nullptr;
}

void cWnd::KeepOnScreen() {
  if (m_hWnd == nullptr) return;
  RECT rc;
  ::GetWindowRect(m_hWnd, &rc);
  const cScreenPoint pt = ScreenPlaceFor(m_hWnd, rc.left, rc.top, BesideWnd());
  // Moves only when the place differs, which spares a window already well placed the move and its
  // messages.
  if (pt.nX != rc.left || pt.nY != rc.top) Move(pt.nX, pt.nY);
}
