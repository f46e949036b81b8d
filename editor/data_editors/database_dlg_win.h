// The database window "データベース": a modeless property sheet whose pages
// edit working copies of the project's database lists; OK or Apply copies
// every shown page's copy back and saves the database files and the world
// map, Cancel keeps the project as it was. The stage editor window's
// command 40063 opens it into its database-window member.
#pragma once

#include <string>
#include <vector>

#include "editor/shell/editor_app_win.h"
#include "framework/windows/prop_sheet_win.h"

class cDbPage;
class cAnimeSetPage;
class cAnimePage;
class cSwordTypePage;
class cEffectPage;
class cCharaEffectPage;
class cScrEffectPage;
class cBmpCharaExcPage;
class cPicturePage;
class cSoundPage;
class cBgmPage;
class cWorldChipPage;

class cDatabaseDlg : public cPropSheet, public iDatabaseIdle {
 public:
  // The window list deletes the closed sheet and clears *ppOwner.
  cDatabaseDlg(cWnd* pParent, cWndList* pWndList, cPropSheet** ppOwner);
  ~cDatabaseDlg() override;

  // Makes the pages and the sheet window: 1, or 0 when it failed.
  int OnInitDialog();
  // Every page's copy into the project, then the files: 1 when all were
  // saved; else 0 after an error box naming the files that failed (the
  // project objects hold the edits all the same).
  int ApplyAll();

  // iDatabaseIdle: the animation pages' samples, other pages repainted.
  int GetCurPage() override { return cPropSheet::GetCurPage(); }
  void OnIdleStep(int nStep) override;

  cAnimeSetPage* m_pAnimeSetPage = nullptr;
  cAnimePage* m_pAnimePage = nullptr;
  cSwordTypePage* m_pSwordTypePage = nullptr;
  cEffectPage* m_pEffectPage = nullptr;
  cCharaEffectPage* m_pCharaEffectPage = nullptr;
  cScrEffectPage* m_pScrEffectPage = nullptr;
  cBmpCharaExcPage* m_pBmpCharaExcPage = nullptr;
  cPicturePage* m_pPicturePage = nullptr;
  cSoundPage* m_pSoundPage = nullptr;
  cBgmPage* m_pBgmPage = nullptr;
  cWorldChipPage* m_pWorldChipPage = nullptr;
};

// The files a save did not write, as the error box lists them.
std::string SaveFailureText(const std::vector<std::string>& vFailed);

// Puts the window's opener in place for the stage editor window.
void InstallDatabaseDlg();
