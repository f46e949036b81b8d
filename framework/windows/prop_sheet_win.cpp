#include "framework/windows/prop_sheet_win.h"

#include <algorithm>

#include "base/report.h"
#include "framework/windows/dlg_template.h"
#include "framework/windows/screen_place_win.h"
#include "framework/windows/wnd_prop_win.h"

double g_dSheetRateX = 1.0;
double g_dSheetRateY = 1.0;

namespace {

// The sheet whose PropertySheet call runs: its callback learns the window.
thread_local cPropSheet* t_pCreating = nullptr;

bool IsPageSwitch(UINT uMsg, LPARAM lParam) {
  if (uMsg == PSM_SETCURSEL || uMsg == PSM_SETCURSELID) return true;
  return uMsg == WM_NOTIFY && lParam != 0 &&
         reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(TCN_SELCHANGE);
}

// The page a switch hid may keep the keyboard focus (a sheet opened on a
// later page leaves it on the first page's first control). A key typed
// then goes to a control nobody sees, and the dialog navigation, looking
// for the control whose mnemonic it is, walks the visible controls in a
// circle that never reaches it again: the focus goes to the tabs.
void KeepFocusShown(HWND hSheet) {
  HWND hFocus = GetFocus();
  if (hFocus == nullptr || !IsChild(hSheet, hFocus) || IsWindowVisible(hFocus)) return;
  HWND hTab = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0));
  SetFocus(hTab != nullptr ? hTab : hSheet);
}

// The sheet's own procedure, as the system made it; kept in the process
// (wnd_prop_win.h), since the system's subclass helpers look their chain up
// from the window server on every message the sheet gets.
const char kSheetProcProp[] = "QV_SHEET_PROC";

LRESULT CALLBACK SwitchPaintProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The page size of a sheet cut to the work area (FitSheetToWorkArea):
// width and height in the two halves, 0 for a sheet that was not cut.
const char kPageSizeProp[] = "QV_SHEET_PAGE_SIZE";

bool IsPageWnd(HWND hWnd) {
  char szClass[16] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  return lstrcmpA(szClass, "#32770") == 0;
}

// A page the sheet made after it was cut gets the cut size too.
void FitShownPage(HWND hSheet) {
  const uintptr_t nSize = reinterpret_cast<uintptr_t>(GetWndProp(hSheet, kPageSizeProp));
  if (nSize == 0) return;
  HWND hPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  RECT rc = {};
  if (hPage == nullptr || !GetWindowRect(hPage, &rc)) return;
  const int w = std::min<int>(rc.right - rc.left, static_cast<int>(nSize & 0xFFFF));
  const int h = std::min<int>(rc.bottom - rc.top, static_cast<int>(nSize >> 16));
  if (w != rc.right - rc.left || h != rc.bottom - rc.top)
    SetWindowPos(hPage, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CallSheetProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  WNDPROC pfn = reinterpret_cast<WNDPROC>(GetWndProp(hWnd, kSheetProcProp));
  if (pfn == nullptr) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  return IsWindowUnicode(hWnd) ? CallWindowProcW(pfn, hWnd, uMsg, wParam, lParam)
                               : CallWindowProcA(pfn, hWnd, uMsg, wParam, lParam);
}

void SubclassSheet(HWND hWnd) {
  const LONG_PTR proc = reinterpret_cast<LONG_PTR>(&SwitchPaintProc);
  const LONG_PTR old = IsWindowUnicode(hWnd) ? SetWindowLongPtrW(hWnd, GWLP_WNDPROC, proc)
                                             : SetWindowLongPtrA(hWnd, GWLP_WNDPROC, proc);
  SetWndProp(hWnd, kSheetProcProp, reinterpret_cast<void*>(old));
}

// A page switch hides one page and shows another: the sheet and all their
// controls are painted here in one go, before the switch returns, rather
// than one control per message, each of which costs a round trip to the
// window system.
LRESULT CALLBACK SwitchPaintProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = CallSheetProc(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_NCDESTROY) {
    // The window's last message: nothing follows it through this procedure.
    RemoveWndProp(hWnd, kSheetProcProp);
    RemoveWndProp(hWnd, kPageSizeProp);
  } else if (IsPageSwitch(uMsg, lParam)) {
    FitShownPage(hWnd);
    KeepFocusShown(hWnd);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  return r;
}

}  // namespace

void FitSheetToWorkArea(HWND hSheet) {
  const cScreenRect rcWork = ScreenWorkArea();
  const cScreenRect rc = ScreenRectOf(hSheet);
  const int nOverX = std::max(0, rc.Width() - rcWork.Width());
  const int nOverY = std::max(0, rc.Height() - rcWork.Height());
  if (nOverX == 0 && nOverY == 0) return;
  // The pages' right and bottom parts go, the tabs with them; the buttons
  // below and at the right move in. The pages are laid out from the top
  // left with room to spare at the right and the bottom.
  int nPageW = 0, nPageH = 0;
  for (HWND h = GetWindow(hSheet, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
    RECT rcChild = {};
    GetWindowRect(h, &rcChild);
    MapWindowPoints(nullptr, hSheet, reinterpret_cast<POINT*>(&rcChild), 2);
    const int w = rcChild.right - rcChild.left, ht = rcChild.bottom - rcChild.top;
    const bool bPage = IsPageWnd(h);
    if (bPage || h == reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0))) {
      SetWindowPos(h, nullptr, 0, 0, std::max(1, w - nOverX), std::max(1, ht - nOverY),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (bPage) {
        nPageW = std::max(1, w - nOverX);
        nPageH = std::max(1, ht - nOverY);
      }
    } else {
      SetWindowPos(h, nullptr, rcChild.left - nOverX, rcChild.top - nOverY, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  SetWindowPos(hSheet, nullptr, 0, 0, rc.Width() - nOverX, rc.Height() - nOverY,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (nPageW > 0)
    SetWndProp(
        hSheet, kPageSizeProp,
        reinterpret_cast<void*>(static_cast<uintptr_t>(nPageW) | static_cast<uintptr_t>(nPageH) << 16));
}

bool ScalePageTemplate(std::vector<uint8_t>& vTemplate) {
  cDlgTemplateHead head;
  if (!ReadDlgTemplateHead(vTemplate.data(), vTemplate.size(), head)) return false;
  if (g_dSheetRateX != 1.0) {
    for (const std::string& strLine : DlgTemplateTrace(vTemplate.data(), vTemplate.size()))
      ErrLogF("%s", strLine.c_str());
  }
  return ScaleDlgTemplate(vTemplate.data(), vTemplate.size(), g_dSheetRateX, g_dSheetRateY);
}

cPropSheet::cPropSheet(int nRunKind, cWnd* pParent, cWndList* pWndList)
    : m_bModeless(nRunKind != 0 ? 1 : 0),
      m_hParent(pParent != nullptr ? pParent->m_hWnd : nullptr),
      m_pParent(pParent),
      m_pWndList(pWndList) {}

cPropSheet::~cPropSheet() {
  // A derived sheet destroyed its window before its pages; a sheet without
  // pages of its own goes here.
  DestroySheetWindow();
  m_vPageHandle.clear();
  m_vTemplate.clear();
  if (m_pSelf != nullptr && m_pWndList != nullptr && !m_pWndList->RemoveSheet(m_pSelf))
    ErrBox("ウインドウの破棄に失敗！");
  m_vPage.clear();
  m_vWithSheet.clear();
}

void cPropSheet::AddPage(cDlg* pPage, int bWithSheet) {
  if (pPage == nullptr) return;
  m_vPage.push_back(pPage);
  m_vWithSheet.push_back(bWithSheet);
}

void cPropSheet::DestroySheetWindow() {
  HWND hSheet = m_hSheetWnd;
  m_hSheetWnd = nullptr;
  if (hSheet != nullptr && IsWindow(hSheet)) DestroyWindow(hSheet);
}

bool cPropSheet::MakePages(HINSTANCE hInst) {
  m_vPageHandle.clear();
  m_vTemplate.assign(m_vPage.size(), std::vector<uint8_t>());
  for (size_t i = 0; i < m_vPage.size(); ++i) {
    cDlg* pPage = m_vPage[i];
    HRSRC hRes =
        FindResourceA(hInst, MAKEINTRESOURCEA(pPage->m_wTemplateId), MAKEINTRESOURCEA(5));  // RT_DIALOG
    HGLOBAL hData = hRes != nullptr ? LoadResource(hInst, hRes) : nullptr;
    const void* pData = hData != nullptr ? LockResource(hData) : nullptr;
    const DWORD dwSize = hRes != nullptr ? SizeofResource(hInst, hRes) : 0;
    if (pData == nullptr || dwSize == 0) {
      Report("PropSheet : ダイアログ %u が見つかりません", pPage->m_wTemplateId);
      return false;
    }
    std::vector<uint8_t>& v = m_vTemplate[i];
    v.assign(static_cast<const uint8_t*>(pData), static_cast<const uint8_t*>(pData) + dwSize);
    if (!ScalePageTemplate(v)) {
      Report("PropSheet : ダイアログ %u のテンプレートが壊れています", pPage->m_wTemplateId);
      return false;
    }
    PROPSHEETPAGEA psp = {};
    psp.dwSize = PROPSHEETPAGEA_V1_SIZE;
    psp.dwFlags = PSP_DLGINDIRECT | (m_vWithSheet[i] ? PSP_PREMATURE : 0);
    psp.hInstance = hInst;
    psp.pResource = reinterpret_cast<const DLGTEMPLATE*>(v.data());
    psp.pfnDlgProc = cDlg::StaticPageProc;
    psp.lParam = reinterpret_cast<LPARAM>(pPage);
    HPROPSHEETPAGE hPage = CreatePropertySheetPageA(&psp);
    if (hPage == nullptr) return false;
    m_vPageHandle.push_back(hPage);
  }
  return true;
}

void cPropSheet::Failed() {
  for (HPROPSHEETPAGE h : m_vPageHandle) DestroyPropertySheetPage(h);
  m_vPageHandle.clear();
  ErrBoxText("ウインドウの生成に失敗！");
  if (m_hParent != nullptr) PostMessageA(m_hParent, WM_CLOSE, 0, 0);
}

INT_PTR cPropSheet::Create() {
  if (m_hSheetWnd != nullptr) return 0;
  for (cDlg* pPage : m_vPage) {
    pPage->m_bModeless = m_bModeless;
    pPage->m_pSheet = this;
    pPage->m_lpParentClass = m_pParent;
  }
  HINSTANCE hInst = m_hParent != nullptr
                        ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_hParent, GWLP_HINSTANCE))
                        : GetModuleHandleA(nullptr);
  if (m_vPage.empty() || !MakePages(hInst)) {
    Failed();
    return m_bModeless ? 0 : -1;
  }
  PROPSHEETHEADERA psh = {};
  psh.dwSize = PROPSHEETHEADERA_V1_SIZE;
  psh.dwFlags = PSH_USECALLBACK | (m_bModeless ? PSH_MODELESS : 0);
  psh.hwndParent = m_hParent;
  psh.hInstance = hInst;
  psh.nPages = static_cast<UINT>(m_vPageHandle.size());
  psh.nStartPage = 0;
  psh.phpage = m_vPageHandle.data();
  psh.pfnCallback = PropSheetCallback;
  cPropSheet* pOuter = t_pCreating;
  t_pCreating = this;
  const INT_PTR r = PropertySheetA(&psh);
  t_pCreating = pOuter;
  if (!m_bModeless) {
    // The modal run is over, its window gone.
    m_hSheetWnd = nullptr;
    for (cDlg* pPage : m_vPage) pPage->m_hSheet = nullptr;
    return r;
  }
  m_hSheetWnd = reinterpret_cast<HWND>(r);
  if (m_hSheetWnd == nullptr) {
    // The system destroys the pages it was given.
    m_vPageHandle.clear();
    ErrBoxText("ウインドウの生成に失敗！");
    if (m_hParent != nullptr) PostMessageA(m_hParent, WM_CLOSE, 0, 0);
    return 0;
  }
  for (cDlg* pPage : m_vPage) pPage->m_hSheet = m_hSheetWnd;
  // The system opens it at its parent's corner, which may be near the
  // screen's right or bottom edge; a sheet larger than a small screen is
  // cut to it first.
  FitSheetToWorkArea(m_hSheetWnd);
  KeepWindowOnScreen(m_hSheetWnd);
  // Drawn whole at once, as on a page switch.
  RedrawWindow(m_hSheetWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return 1;
}

int CALLBACK cPropSheet::PropSheetCallback(HWND hWnd, UINT uMsg, LPARAM) {
  if (uMsg == PSCB_INITIALIZED) {
    // No help button.
    SetWindowLongPtrA(hWnd, GWL_EXSTYLE, GetWindowLongPtrA(hWnd, GWL_EXSTYLE) & ~WS_EX_CONTEXTHELP);
    SubclassSheet(hWnd);
    if (cPropSheet* p = t_pCreating) {
      p->m_hSheetWnd = hWnd;
      for (cDlg* pPage : p->m_vPage) pPage->m_hSheet = hWnd;
    }
  }
  return 0;
}

int cPropSheet::GetCurPage() const {
  if (m_hSheetWnd == nullptr) return -1;
  HWND hTab = reinterpret_cast<HWND>(SendMessageA(m_hSheetWnd, PSM_GETTABCONTROL, 0, 0));
  return hTab != nullptr ? static_cast<int>(SendMessageA(hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

void cPropSheet::SetCurPage(int nIndex) {
  // By index alone: no page handle.
  if (m_hSheetWnd != nullptr) SendMessageA(m_hSheetWnd, PSM_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

void cPropSheet::RefreshCurPage() {
  const int n = GetCurPage();
  if (n < 0 || n >= static_cast<int>(m_vPage.size())) return;
  cDlg* pPage = m_vPage[static_cast<size_t>(n)];
  // A sheet closed with OK keeps its tabs but shows no page any more.
  const HWND hShown = reinterpret_cast<HWND>(SendMessageA(m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
  if (pPage->m_hWnd != nullptr && pPage->m_hWnd == hShown) pPage->OnPaint();
}

void cPropSheet::SetTitle(const char* pTitle) {
  if (m_hSheetWnd != nullptr) SetWindowTextA(m_hSheetWnd, pTitle);
}
