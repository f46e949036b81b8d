// Tool bar buttons and their tooltips of a cWnd. The derived window creates
// the tool bar (m_hToolBar); these fill it.
#include "framework/windows/wnd_win.h"

namespace {

// Adds the buttons one by one, each image index moved past the images that
// were there before (separators keep theirs), each with its tooltip.
void AddButtons(cWnd& wnd, const cToolButton* pButtons, int nCount, LRESULT nFirstImage) {
  for (int i = 0; i < nCount; ++i) {
    TBBUTTON tb = pButtons[i].tb;
    if (!(tb.fsStyle & TBSTYLE_SEP)) tb.iBitmap += static_cast<int>(nFirstImage);
    SendMessageA(wnd.m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&tb));
    wnd.AddToolTip(pButtons[i], -1);
  }
}

// The strips' pictures stand on the static grey (192, 192, 192) of the
// classic button face. The tool bar takes its own face colour for clear
// (the mask of each image): that grey becomes it, so the pictures show
// without a grey box and, disabled, as a greyed shape rather than a square.
void MapButtonFace(HBITMAP hBmp) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  DIBSECTION ds = {};
  if (GetObjectA(hBmp, sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBits != nullptr &&
      (ds.dsBm.bmBitsPixel == 24 || ds.dsBm.bmBitsPixel == 32)) {
    // A strip of true colours: its pixels themselves.
    const int nStep = ds.dsBm.bmBitsPixel / 8;
    for (int y = 0; y < ds.dsBm.bmHeight; ++y) {
      BYTE* p = static_cast<BYTE*>(ds.dsBm.bmBits) + static_cast<size_t>(y) * ds.dsBm.bmWidthBytes;
      for (int x = 0; x < ds.dsBm.bmWidth; ++x, p += nStep) {
        if (p[0] == 192 && p[1] == 192 && p[2] == 192) {
          p[0] = GetBValue(face);
          p[1] = GetGValue(face);
          p[2] = GetRValue(face);
        }
      }
    }
    return;
  }
  HDC hDC = CreateCompatibleDC(nullptr);
  if (hDC == nullptr) return;
  HGDIOBJ hOld = SelectObject(hDC, hBmp);
  RGBQUAD table[256];
  const UINT nColors = GetDIBColorTable(hDC, 0, 256, table);
  for (UINT i = 0; i < nColors; ++i) {
    if (table[i].rgbRed == 192 && table[i].rgbGreen == 192 && table[i].rgbBlue == 192) {
      table[i].rgbRed = GetRValue(face);
      table[i].rgbGreen = GetGValue(face);
      table[i].rgbBlue = GetBValue(face);
    }
  }
  if (nColors > 0) SetDIBColorTable(hDC, 0, nColors, table);
  SelectObject(hDC, hOld);
  DeleteDC(hDC);
}

}  // namespace

void cWnd::AddToolButtons(const cToolButton* pButtons, int nCount) {
  if (m_hToolBar == nullptr) return;
  TBADDBITMAP ab = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  const LRESULT nFirst = SendMessageA(m_hToolBar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&ab));
  AddButtons(*this, pButtons, nCount, nFirst);
}

void cWnd::AddToolButtonsFromFile(const cToolButton* pButtons, int nCount, const char* pPath) {
  if (m_hToolBar == nullptr || nCount <= 0) return;
  // A bitmap loaded from a file is never shared: the window owns it. The tool
  // bar may load it again into its image list (a new image size), so it lives
  // until the tool bar is gone.
  HBITMAP hBmp = static_cast<HBITMAP>(
      LoadImageA(nullptr, pPath, IMAGE_BITMAP, nCount * 16, 15, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (hBmp == nullptr) return;
  MapButtonFace(hBmp);
  m_vToolStrips.push_back(hBmp);
  TBADDBITMAP ab = {nullptr, reinterpret_cast<UINT_PTR>(hBmp)};
  const LRESULT nFirst = SendMessageA(m_hToolBar, TB_ADDBITMAP, nCount, reinterpret_cast<LPARAM>(&ab));
  AddButtons(*this, pButtons, nCount, nFirst);
}

void cWnd::FreeToolStrips() {
  for (HBITMAP hBmp : m_vToolStrips) DeleteObject(hBmp);
  m_vToolStrips.clear();
}

HWND cWnd::ToolTipWnd() {
  // One tooltip window serves every button: each window of its own cost
  // milliseconds to make and to destroy, and the windows that hold a tool bar
  // are made anew often. The one made before is used only while it is still
  // this window's own.
  if (m_hToolTip != nullptr && IsWindow(m_hToolTip) && GetWindow(m_hToolTip, GW_OWNER) == m_hWnd)
    return m_hToolTip;
  m_hToolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInst, nullptr);
  return m_hToolTip;
}

void cWnd::AddToolTip(const cToolButton& button, int nIndex) {
  if (m_hToolBar == nullptr) return;
  HWND hTip = ToolTipWnd();
  if (hTip == nullptr) return;
  if (nIndex < 0) nIndex = static_cast<int>(SendMessageA(m_hToolBar, TB_BUTTONCOUNT, 0, 0)) - 1;
  TOOLINFOA ti = {};
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  ti.uFlags = TTF_SUBCLASS;
  ti.hwnd = m_hToolBar;
  ti.uId = reinterpret_cast<UINT_PTR>(button.pTip);
  ti.hinst = m_hInst;
  ti.lpszText = const_cast<char*>(button.pTip);
  SendMessageA(m_hToolBar, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ti.rect));
  SendMessageA(hTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}
