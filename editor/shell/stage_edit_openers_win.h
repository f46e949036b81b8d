// The other editors the stage editor window opens from its menu, each built
// by its own part, which puts its opener in place (the editor program's
// start-up, before the first stage editor window; the shell's own stage
// settings sheet and options dialog from the start). A command whose opener is missing does
// nothing.
#pragma once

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

// Puts an opener in place (null: none): the one it replaces.
StageEditOpener SetStageEditOpener(int nWhich, StageEditOpener pfnOpen);
StageEditOpener GetStageEditOpener(int nWhich);
