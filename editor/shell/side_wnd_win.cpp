#include "editor/shell/side_wnd_win.h"

#include "data_model/edit_config.h"

namespace {

SideWndMaker g_pfnMaker[kWndCharaGroup + 1] = {};

bool IsSideRecord(int nWnd) {
  return nWnd >= kWndCommonBlock && nWnd <= kWndCharaGroup;
}

}  // namespace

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
