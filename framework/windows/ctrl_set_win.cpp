/*
 * Reports a control id that was not found and closes the main window, and tells from a
 * WM_COMMAND's wParam whether a given control changed.
 */
#include "framework/windows/ctrl_set_win.h"

#include "base/platform_ui.h"

void CtrlNotFound(WORD wId) {
  DebugBox("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(wId));
  PlatformCloseMainWindow(false);
}

int IsCtrlChange(int nKind, WORD wId, WPARAM wParam) {
  if (LOWORD(wParam) != wId) return 0;
  const WORD wCode = HIWORD(wParam);
  switch (nKind) {
    case kCtrlButton:
    case kCtrlCheckVal:
      return wCode == BN_CLICKED ? 1 : 0;
    case kCtrlEditVal:
    case kCtrlTextEdit:
      return wCode == EN_CHANGE ? 1 : 0;
    case kCtrlCombo:
    case kCtrlList:
      return wCode == 1 ? 1 : 0;  // CBN_SELCHANGE, LBN_SELCHANGE
  }
  // Kinds without a case above never count as changed.
  return 0;
}
