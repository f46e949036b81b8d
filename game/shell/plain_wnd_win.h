// The game's main window object: a plain stand-in for the framework's window
// base until the game's window is built on it. It keeps the window's handle,
// lays the window out for a client area of a given size and forwards the
// messages of its class to the procedure it is bound to.
#pragma once

#include <windows.h>

class cPlainWnd {
 public:
  // The class procedure: the bound procedure's result, DefWindowProc before
  // the object is bound.
  static LRESULT CALLBACK ClassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

  // Stores a layout of a client area nClientW x nClientH at (x, y) with that
  // style and computes the outer size.
  void SetLayout(int nClientW, int nClientH, int x, int y, DWORD dwStyle);
  // Creates the window of a registered class with the stored layout.
  bool Create(HINSTANCE hInst, const char* pClass, const char* pTitle);
  // Centres the outer rectangle on the desktop.
  void CenterOnDesktop();
  // From now on the class procedure hands every message to pfnProc.
  void Bind(WNDPROC pfnProc);
  // Clears the handle once the window is destroyed.
  void Forget() { m_hWnd = nullptr; }

  HWND Handle() const { return m_hWnd; }
  int OuterWidth() const { return m_nOuterW; }
  int OuterHeight() const { return m_nOuterH; }

 private:
  HWND m_hWnd = nullptr;
  WNDPROC m_pfnProc = nullptr;
  DWORD m_dwStyle = 0;
  int m_nX = 0, m_nY = 0;
  int m_nOuterW = 0, m_nOuterH = 0;
};

// The one main window of the game.
extern cPlainWnd g_GameWnd;
