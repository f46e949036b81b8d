// The system settings sheet "システムの設定": a modeless property sheet of
// nine pages over the project's system data, opened by the stage editor
// window's command 40122 into its system-sheet member. Apply writes every
// created page's controls into g_SystemData and saves "data\\System.dat".
#pragma once

#include "framework/windows/prop_sheet_win.h"

class cSysPage;

class cSystemSheet : public cPropSheet {
 public:
  // The window list deletes the closed sheet and clears *ppOwner.
  cSystemSheet(cWnd* pParent, cPropSheet** ppOwner);
  ~cSystemSheet() override;

  // Makes the nine pages and the sheet window: 1, or 0 when it failed.
  int Open();
  // The controls of every created page into the data (twice, so values
  // that depend on each other settle), then the file: 1 when saved, 0
  // after an error box naming the file (the values stay in memory).
  int Apply();

 private:
  cSysPage* m_pGeneral = nullptr;
  cSysPage* m_pMode = nullptr;
  cSysPage* m_pStockSound = nullptr;
  cSysPage* m_pStatus = nullptr;
  cSysPage* m_pTerm = nullptr;
  cSysPage* m_pIni = nullptr;
  cSysPage* m_pCompat1 = nullptr;
  cSysPage* m_pCompat2 = nullptr;
  cSysPage* m_pCompat3 = nullptr;
};

// Puts the sheet's opener in place for the stage editor window.
void InstallSystemSheet();
