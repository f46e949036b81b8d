// The base of every window object of both programs: the editor's frame and
// view windows, every dialog (cDlg derives from it) and property page, and
// the game's main window. It keeps the window's handle, its layout (client
// size, frame metrics, optional tool bar, status bar and own scroll bars),
// the mouse state of its view area, its accelerator tables and a message
// trace; OnMessage turns window messages into calls of the virtual
// operations, so a derived window overrides only what it handles.
//
// A derived window's WndProc calls OnMessage first and then handles its own
// messages; a plain top-level window calls OnMessageTop instead, which also
// calls OnCreate for WM_CREATE. The object is found from its window through
// the window property "DLG_CLASS" (Attach, FromHandle); StaticWndProc binds
// a plain window created with the object as its creation parameter.
#pragma once

#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/pictures/mem_dc_win.h"

class cWndList;

enum eWndKind { kWndPlain = 0, kWndDialog = 1, kWndPage = 2 };

// What GetCursorPos updates: bits of cMouseState::nUpdate.
enum : int { kMouseDown = 1, kMousePressed = 2, kMouseReleased = 4, kMouseAll = 7 };

struct cMouseState {
  int nX = 0, nY = 0;  // relative to the view area
  int nUpdate = kMouseAll;
  int bLDown = 0, bRDown = 0;
  int bLPressed = 0, bRPressed = 0;    // since the last update
  int bLReleased = 0, bRReleased = 0;  // since the last update
  int nScreenX = 0, nScreenY = 0;
};

// A tool bar button: the system's record and the button's tooltip text.
struct cToolButton {
  TBBUTTON tb;
  const char* pTip;
};

class cWnd {
 public:
  cWnd();
  // Placed over a control (the address of its window handle), centred on it
  // when bCenter.
  cWnd(const HWND* phAnchorCtrl, int bCenter);
  // Placed over another window, centred on it when bCenter.
  cWnd(cWnd* pAnchorWnd, int bCenter);
  // Placed at a stored screen position (clamped to the work area).
  cWnd(int x, int y);
  virtual ~cWnd();
  cWnd(const cWnd&) = delete;
  cWnd& operator=(const cWnd&) = delete;

  // Virtual operations, in slot order.
  virtual void OnIdle() {}
  virtual void OnCommand(WPARAM, LPARAM) {}
  virtual void OnMouseMove(WPARAM, LPARAM) {}
  virtual void OnLButtonDown(WPARAM, LPARAM) {}
  virtual void OnRButtonDown(WPARAM, LPARAM) {}
  virtual void OnLButtonDblClk(WPARAM, LPARAM) {}
  virtual void OnRButtonDblClk(WPARAM, LPARAM) {}
  virtual void OnLButtonUp(WPARAM, LPARAM) {}
  virtual void OnRButtonUp(WPARAM, LPARAM) {}
  virtual LRESULT WndProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
  // The framework's message processing: 1 for the messages it handles.
  virtual LRESULT OnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
  virtual void RefreshLists() {}
  // Between BeginPaint and EndPaint.
  virtual void OnPaint() {}
  virtual LRESULT OnCreate(WPARAM, LPARAM) { return 0; }

  // OnMessage, then OnCreate for WM_CREATE: the processing of a plain
  // top-level window.
  LRESULT OnMessageTop(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

  void Init(WORD wTemplateId, HWND hParent, cWndList* pWndList);
  void SetLayout(int nViewW, int nViewH, int nMinW, int nMinH, int nMaxW, int nMaxH, DWORD dwStyle, int bMenu,
                 int bToolBar, int nStatusBar, DWORD dwExStyle, int nOwnScroll);
  void UpdateLayout();
  void CalcLayout();
  void Move(int x, int y);
  void SetViewRect(int x, int y, int nViewW, int nViewH);
  void SetViewSize(int nViewW, int nViewH);
  // The outer rectangle centred on the desktop.
  void CenterOnDesktop();
  void GetWndRect(POINT& pt) const;
  void GetClientRect(RECT& rc) const;
  int GetToolBarHeight() const;
  int GetStatusBarHeight() const;
  int GetMaxClientWidth() const { return m_rcMaxView.right + m_nInX; }
  int GetMaxClientHeight() const { return m_rcMaxView.bottom + m_nInY; }
  void OnGetMinMaxInfo(MINMAXINFO* pInfo) const;
  void AddStyle(DWORD dwBits);
  void RemoveStyle(DWORD dwBits);
  void Enable(int bEnable);
  void Show(int bShow);
  // Loads accelerator table wId and translates it for this window while
  // this window is active and hTarget (this window or one of its controls)
  // has the focus: 1, or 0 when the table cannot be loaded.
  int SetAccel(HWND hTarget, WORD wId);
  void AddToolButtons(const cToolButton* pButtons, int nCount);
  void AddToolButtonsFromFile(const cToolButton* pButtons, int nCount, const char* pPath);
  // A tooltip for one tool bar button (nIndex -1: the last button), a tool
  // of the window's one tooltip window.
  void AddToolTip(const cToolButton& button, int nIndex);
  // That tooltip window, made on first use (null when it cannot be made).
  HWND ToolTipWnd();
  // Updates the mouse state: 1, or 0 when the cursor is outside the view
  // area and bForce is 0 (nothing changes then).
  int GetCursorPos(int bForce, int nUpdate);
  // The same with the pointer at a screen point.
  int TakeMousePos(POINT ptScreen, int bForce, int nUpdate);
  // The same from a mouse message of this window (client coordinates in
  // lParam, the buttons in wParam): where the pointer and the buttons were
  // when the message was posted, which in a fast drag is not where they
  // are when it is handled.
  int TakeMouseMessage(WPARAM wParam, LPARAM lParam, int bForce, int nUpdate);
  // Whether the mouse state's pointer lies over the view area.
  int MouseInView() const;
  void UpdateMouseButtons(int nUpdate);
  void TrackPopup(HMENU hMenu);
  void PlaceInitially();

  // Binds the object to its window under "DLG_CLASS".
  void Attach(HWND hWnd);
  static cWnd* FromHandle(HWND hWnd);
  // The window procedure of a plain window class whose windows are created
  // with their object as the creation parameter: binds at WM_NCCREATE, then
  // hands every message to the object's WndProc (which calls DefWindowProc
  // for what it leaves).
  static LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

  int m_nKind = kWndPlain;
  HWND m_hWnd = nullptr;
  HINSTANCE m_hInst = nullptr;
  WORD m_wTemplateId = 0;
  HWND m_hParent = nullptr;
  HWND m_hSheet = nullptr;  // a property page's sheet window
  WNDPROC m_pfnProc = nullptr;
  cWnd* m_pListEntry = nullptr;
  cWndList* m_pWndList = nullptr;
  cMemDC m_MemDC;   // the window's surface
  cMemDC m_BackDC;  // and its back buffer
  POINT m_ptWnd = {};
  int m_nViewX = 0, m_nViewY = 0, m_nViewW = 0, m_nViewH = 0;
  cMouseState m_Mouse;
  cMouseState m_PrevMouse;
  int m_bRightArmed = 0;
  RECT m_rcInitView = {};
  RECT m_rcClient = {};
  RECT m_rcMinView = {}, m_rcMaxView = {};
  RECT m_rcOuter = {};
  DWORD m_dwStyle = 0;
  int m_bMenu = 0;
  int m_bToolBar = 0;
  int m_nStatusBar = 0;
  DWORD m_dwExStyle = 0;
  int m_nOwnScroll = 0;  // bits: 1 horizontal, 2 vertical
  HWND m_hToolBar = nullptr, m_hStatusBar = nullptr;
  HWND m_hToolTip = nullptr;  // the tool bar's tooltips; owned by this window
  // The tool bar's pictures loaded from files; freed with the window (its
  // children, the tool bar among them, are gone by then).
  std::vector<HBITMAP> m_vToolStrips;
  // Frame widths, their totals, the space taken inside the client area by
  // the bars, and its totals.
  int m_nFrameL = 0, m_nFrameR = 0, m_nFrameT = 0, m_nFrameB = 0, m_nFrameX = 0, m_nFrameY = 0;
  int m_nInL = 0, m_nInR = 0, m_nInT = 0, m_nInB = 0, m_nInX = 0, m_nInY = 0;
  struct Accel {
    HACCEL hAccel;
    HWND hTarget;
  };
  std::vector<Accel> m_vAccel;
  int m_bInit = 0;
  int m_bFirstLayout = 0;
  int m_bInCommand = 0;
  std::string m_strName;
  int m_bTrace = 0;
  int m_nStoredX = kNoPosition, m_nStoredY = kNoPosition;
  const HWND* m_phAnchorCtrl = nullptr;
  cWnd* m_pAnchorWnd = nullptr;
  int m_bCenter = 0;

  // 1 when the window's place comes from a rule that puts it beside its
  // parent window (a palette): it is kept off the parent's rectangle.
  int m_bBesideParent = 0;

  static const int kNoPosition = -1000;

  // Brings the window onto the work area from where it stands, the least
  // move (framework/windows/screen_place.h).
  void KeepOnScreen();

 private:
  void CalcInside();
  void FreeToolStrips();
  void MoveClamped(int x, int y, bool bStore);
  HWND BesideWnd() const;
};

// The name of a window message for the trace: the first name of that value
// in the table of 192 Windows messages, else its value in decimal (in one
// program-wide buffer that the next call overwrites).
const char* GetMsgName(UINT uMsg);
