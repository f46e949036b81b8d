// The other editors the stage editor window opens from its menu, each built
// by its own part, which puts its opener in place (the editor program's
// start-up, before the first stage editor window; the shell's own stage
// settings sheet, options dialog and bitmap converter from the start). A
// command whose opener is missing does nothing.
#pragma once

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_list_win.h"

class cStageEditWnd;

enum : int {
  kOpenStageSettings,  // 40013, modeless sheet into m_pStageSettingSheet
  kOpenDatabase,       // 40063, modeless into m_pDatabaseDlg
  kOpenWorldMap,       // 40064, modeless into m_pWorldMapEditWnd, hiding and disabling the list
  kOpenSystem,         // 40122, modeless sheet into m_pSystemSheet
  kOpenPrjOption,      // 40062, modeless sheet into m_pPrjOptionSheet
  kOpenStageOption,    // 40085, modal, made, run and deleted in m_pStageOptionDlg
  kOpenBmpConvert,     // 40061, modal, made, run and deleted in m_pBmpConvertDlg
  kOpenerCount
};

// A modeless opener makes its window into the owner's member (the old one
// is deleted before) and opens it: 1 when it is open. A modal one runs its
// dialog: 1 when it ran.
using StageEditOpener = int (*)(cStageEditWnd& owner);

// A modal opener's run: the dialog, made with (owner window, window
// list), goes into the owner's member, runs with the window list disabled
// and is deleted. 1 (the out-of-memory exit when it cannot be made).
template <class TDlg, class TSlot>
int RunModalInto(cWnd* pOwner, TSlot*& pSlot) {
  SafeDelete(pSlot);
  TDlg* pDlg = new (std::nothrow) TDlg(pOwner, &g_WndList);
  if (pDlg == nullptr) return NoMemoryExit();
  pSlot = pDlg;
  pDlg->DoModal(kRunDisableList);
  SafeDelete(pSlot);
  return 1;
}

// Puts an opener in place (null: none): the one it replaces.
StageEditOpener SetStageEditOpener(int nWhich, StageEditOpener pfnOpen);
StageEditOpener GetStageEditOpener(int nWhich);
