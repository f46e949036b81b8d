/*
 * Keeps one maker function per side window record and passes messages from side windows to their
 * parent, the stage editor window. A maker must be set before it can be fetched; an empty slot or
 * a number out of range yields null.
 */
#include "editor/shell/side_wnd_win.h"

#include "data_model/edit_config.h"

namespace {

// Indexed by the record number itself, so slot 0 exists but is not used.
SideWndMaker g_pfnMaker[kWndCharaGroup + 1] = {};

bool IsSideRecord(int nWnd) {
  return nWnd >= kWndCommonBlock && nWnd <= kWndCharaGroup;
}

}  // namespace

void cSideWnd::ToStageEditor(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (m_lpParentClass != nullptr && m_lpParentClass->m_hWnd != nullptr)
    SendMessageA(m_lpParentClass->m_hWnd, uMsg, wParam, lParam);
}

int cSideWnd::ForwardStageCommand(WORD wId) {
  static const WORD kForwarded[] = {40003, 40004, 40005, 40006, 40010, 40011, 40133};
  for (WORD w : kForwarded) {
    if (w != wId) continue;
    // The result is 1 even when there is no parent window and the message is dropped.
    ToStageEditor(WM_COMMAND, wId, 0);
    return 1;
  }
  return 0;
}

SideWndMaker SetSideWndMaker(int nWnd, SideWndMaker pfnMake) {
  if (!IsSideRecord(nWnd)) return nullptr;
  SideWndMaker pfnOld = g_pfnMaker[nWnd];
  g_pfnMaker[nWnd] = pfnMake;
  return pfnOld;
}

SideWndMaker GetSideWndMaker(int nWnd) {
  return IsSideRecord(nWnd) ? g_pfnMaker[nWnd] : nullptr;
}

int SideWndKind(int nWnd) {
  switch (nWnd) {
    case kWndCommonBlock:
    case kWndStageBlock:
      return 0;
    case kWndCommonChara:
    case kWndStageChara:
    case kWndCharaGroup:
      return 1;
    case kWndCommonItem:
    case kWndStageItem:
      return 2;
  }
  return -1;
}
