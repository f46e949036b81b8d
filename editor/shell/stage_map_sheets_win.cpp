/*
 * Holds one opener function per sheet kind in a table that starts empty; kinds outside 0..2 are
 * refused before the table is indexed.
 */
#include "editor/shell/stage_map_sheets_win.h"

namespace {

MapSheetOpener g_pfnOpener[3] = {};

}  // namespace

MapSheetOpener SetMapSheetOpener(int nKind, MapSheetOpener pfnOpen) {
  if (nKind < 0 || nKind > 2) return nullptr;
  const MapSheetOpener pfnOld = g_pfnOpener[nKind];
  g_pfnOpener[nKind] = pfnOpen;
  return pfnOld;
}

int OpenMapSheet(int nKind, cWnd* pParent) {
  if (nKind < 0 || nKind > 2 || g_pfnOpener[nKind] == nullptr) return 0;
  return g_pfnOpener[nKind](pParent);
}
