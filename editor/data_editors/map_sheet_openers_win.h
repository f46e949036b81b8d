// The data sheets the stage map view opens on a placed object, put in place
// for the editor program (editor/shell/stage_map_sheets_win.h). The stage
// palette window of the kind holds the sheet the map opened, as it holds
// its own; a new one replaces it.
#pragma once

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "framework/windows/wnd_list_win.h"

class cWnd;

// The openers of the kinds whose sheets exist (blocks, characters, items).
void InstallMapSheetOpeners();

// Deletes the sheet *ppHeld holds, then makes a new modeless one owned by
// pParent, held there (the window list clears it once the sheet is
// closed), and opens it: 1 when it is open.
template <class TSheet>
int ReopenDataSheet(TSheet** ppHeld, cWnd* pParent) {
  SafeDelete(*ppHeld);
  *ppHeld = new (std::nothrow) TSheet(1, pParent, &g_WndList, ppHeld);
  if (*ppHeld == nullptr) return NoMemoryExit();
  return (*ppHeld)->Open();
}
