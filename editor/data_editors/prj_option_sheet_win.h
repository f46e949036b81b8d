// The project options sheet "プロジェクトオプション": a modeless property
// sheet of the pages "全般" and "継承のデフォルト" over g_PrjOption, opened by
// the stage editor window's command 40062 into its project-options member.
// Apply from either page writes both pages' controls into g_PrjOption and
// saves "data\\PrjOption.dat".
#pragma once

#include "framework/windows/prop_sheet_win.h"

class cDlg;
class cPrjPage;

class cPrjOptionSheet : public cPropSheet {
 public:
  // The window list deletes the closed sheet and clears *ppOwner.
  cPrjOptionSheet(cWnd* pParent, cPropSheet** ppOwner);
  ~cPrjOptionSheet() override;

  // Makes the two pages and the sheet window: 1, or 0 when it failed.
  int Open();
  // Both pages' controls into the record (twice), then the file: 1 when
  // saved, 0 after an error box naming the file (the values stay in
  // memory, the old file is kept). Every made page hears Apply; only the
  // first one saves, so that a failure is told once.
  int Apply(const cDlg* pFrom);

 private:
  cPrjPage* m_pGeneral = nullptr;
  cPrjPage* m_pInherit = nullptr;
};

// Puts the sheet's opener in place for the stage editor window.
void InstallPrjOptionSheet();
