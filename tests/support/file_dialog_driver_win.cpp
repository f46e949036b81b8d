// <dlgs.h> needs the types of <windows.h> first.
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <dlgs.h>

#include "tests/support/file_dialog_driver_win.h"

namespace qvtest {

namespace {

struct FindInfo {
  const char* pTitle;
  bool bTree;
  HWND hFound;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
  FindInfo* pInfo = reinterpret_cast<FindInfo*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(hWnd, &pid);
  char szClass[16] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (pid != GetCurrentProcessId() || lstrcmpA(szClass, "#32770") != 0 || !IsWindowVisible(hWnd)) return TRUE;
  if (pInfo->bTree) {
    if (FindWindowExA(hWnd, nullptr, "SysTreeView32", nullptr) == nullptr) return TRUE;
  } else {
    char szTitle[256] = {};
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    if (lstrcmpA(szTitle, pInfo->pTitle) != 0) return TRUE;
  }
  pInfo->hFound = hWnd;
  return FALSE;
}

struct TextInfo {
  const char* pText;
  bool bFound;
};

BOOL CALLBACK FindChildText(HWND hWnd, LPARAM lParam) {
  TextInfo* pInfo = reinterpret_cast<TextInfo*>(lParam);
  char szText[MAX_PATH] = {};
  GetWindowTextA(hWnd, szText, sizeof(szText));
  if (lstrcmpiA(szText, pInfo->pText) == 0) pInfo->bFound = true;
  return !pInfo->bFound;
}

}  // namespace

std::thread DriveFileDialog(const char* pTitle, std::string strName, int nButton, std::string strShown,
                            int nShownWaitMs, std::string* pSeenName) {
  return std::thread([=] {
    FindInfo info = {pTitle, pTitle == nullptr, nullptr};
    const DWORD dwStart = GetTickCount();
    while (info.hFound == nullptr && GetTickCount() - dwStart < kHangMs) {
      EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&info));
      if (info.hFound == nullptr) Sleep(20);
    }
    if (info.hFound == nullptr) return;
    // Answered once the loop serves the dialog, after its own start.
    SendMessageA(info.hFound, WM_NULL, 0, 0);
    // Wine's browser now and then takes no selection at all: its tree has
    // no selected item once it is up and never gets one later, so the text
    // is not waited for (the caller tries again).
    HWND hTree = info.bTree ? FindWindowExA(info.hFound, nullptr, "SysTreeView32", nullptr) : nullptr;
    const bool bNoSelection = hTree != nullptr && SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0) == 0;
    // The text must stay for a while: under load the browser may still be
    // filling its tree, and that can move the selection once more.
    for (int i = 0, nSteady = 0; !strShown.empty() && !bNoSelection && i < nShownWaitMs / 20 && nSteady < 15;
         ++i) {
      TextInfo shown = {strShown.c_str(), false};
      EnumChildWindows(info.hFound, FindChildText, reinterpret_cast<LPARAM>(&shown));
      nSteady = shown.bFound ? nSteady + 1 : 0;
      Sleep(20);
    }
    HWND hEdit = GetDlgItem(info.hFound, edt1);
    if (hEdit == nullptr) {
      HWND hCombo = GetDlgItem(info.hFound, cmb13);
      hEdit = hCombo ? FindWindowExA(hCombo, nullptr, "Edit", nullptr) : nullptr;
      if (hEdit == nullptr) hEdit = hCombo;
    }
    if (pSeenName != nullptr) {
      char szSeen[MAX_PATH] = {};
      if (hEdit != nullptr) GetWindowTextA(hEdit, szSeen, sizeof(szSeen));
      *pSeenName = szSeen;
    }
    if (!strName.empty()) SendMessageA(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strName.c_str()));
    PostMessageA(info.hFound, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(info.hFound, nButton)));
  });
}

}  // namespace qvtest
