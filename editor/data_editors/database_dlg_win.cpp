/*
 * Opens, builds, animates and saves the database property sheet. InstallDatabaseDlg registers the
 * opener, which creates the sheet and lets OnInitDialog make the pages and the window. While the
 * sheet lives it holds the database idle slot, through which OnIdleStep draws the current page.
 * ApplyAll first moves the pages' working copies into the project objects and then writes the
 * files from those objects, so this order must stay.
 */
#include "editor/data_editors/database_dlg_win.h"

#include <new>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/data_editors/anime_pages_win.h"
#include "editor/data_editors/effect_page_win.h"
#include "editor/data_editors/kind_effect_pages_win.h"
#include "editor/data_editors/media_pages_win.h"
#include "editor/data_editors/sword_type_page_win.h"
#include "editor/data_editors/world_chip_page_win.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

const char kWorldMapFile[] = "data\\WorldMap.dat";

// Does not throw: a failed allocation ends in NoMemoryExit. The caller owns the page, and the
// sheet's destructor deletes it.
template <class TPage>
TPage* MakePage(WORD wTemplate, cWnd* pParent, cWndList* pWndList) {
  TPage* p = new (std::nothrow) TPage(wTemplate, pParent, pWndList);
  if (p == nullptr) NoMemoryExit();
  return p;
}

int OpenDatabaseDlg(cStageEditWnd& owner) {
  cDatabaseDlg* pDlg = new (std::nothrow) cDatabaseDlg(&owner, &g_WndList, &owner.m_pDatabaseDlg);
  if (pDlg == nullptr) return NoMemoryExit();
  // Stored before OnInitDialog, so the owner's member already points to the sheet while its pages
  // are built.
  owner.m_pDatabaseDlg = pDlg;
  return pDlg->OnInitDialog();
}

}  // namespace

// Each path goes on its own line below the headline; two failed files give three lines.
std::string SaveFailureText(const std::vector<std::string>& vFailed) {
  std::string str = "データベースの保存に失敗しました！";
  for (const std::string& s : vFailed) str += "\n" + s;
  return str;
}

cDatabaseDlg::cDatabaseDlg(cWnd* pParent, cWndList* pWndList, cPropSheet** ppOwner)
    : cPropSheet(1, pParent, pWndList) {
  Register<cPropSheet>(this, ppOwner);
  SetDatabaseIdle(this);
}

cDatabaseDlg::~cDatabaseDlg() {
  // The slot is given up only if this sheet still holds it; a holder that replaced it stays in
  // place.
  if (DatabaseIdle() == this) SetDatabaseIdle(nullptr);
  DeletePages(m_pAnimeSetPage, m_pAnimePage, m_pBmpCharaExcPage, m_pSwordTypePage, m_pEffectPage,
              m_pCharaEffectPage, m_pScrEffectPage, m_pPicturePage, m_pSoundPage, m_pBgmPage, m_pWorldChipPage);
}

int cDatabaseDlg::OnInitDialog() {
  // The pages get the sheet's own parent as their parent, not the sheet.
  cWnd* pParent = m_pParent;
  m_pAnimeSetPage = MakePage<cAnimeSetPage>(kIddAnimeSetPage, pParent, m_pWndList);
  m_pAnimePage = MakePage<cAnimePage>(kIddAnimePage, pParent, m_pWndList);
  m_pBmpCharaExcPage = MakePage<cBmpCharaExcPage>(kIddBmpCharaExcPage, pParent, m_pWndList);
  m_pSwordTypePage = MakePage<cSwordTypePage>(kIddSwordTypePage, pParent, m_pWndList);
  m_pEffectPage = MakePage<cEffectPage>(kIddEffectPage, pParent, m_pWndList);
  m_pCharaEffectPage = MakePage<cCharaEffectPage>(kIddCharaEffectPage, pParent, m_pWndList);
  m_pScrEffectPage = MakePage<cScrEffectPage>(kIddScrEffectPage, pParent, m_pWndList);
  m_pPicturePage = MakePage<cPicturePage>(kIddPicturePage, pParent, m_pWndList);
  m_pSoundPage = MakePage<cSoundPage>(kIddSoundPage, pParent, m_pWndList);
  m_pBgmPage = MakePage<cBgmPage>(kIddBgmPage, pParent, m_pWndList);
  m_pWorldChipPage = MakePage<cWorldChipPage>(kIddWorldChipPage, pParent, m_pWndList);
  // In tab order.
  AddPage(m_pAnimeSetPage);
  AddPage(m_pAnimePage);
  AddPage(m_pBmpCharaExcPage);
  AddPage(m_pSwordTypePage);
  AddPage(m_pEffectPage);
  AddPage(m_pCharaEffectPage);
  AddPage(m_pScrEffectPage);
  AddPage(m_pPicturePage);
  AddPage(m_pSoundPage);
  AddPage(m_pBgmPage);
  AddPage(m_pWorldChipPage);
  // On failure the pages already made stay in their members until the destructor deletes them.
  if (Create() != 1) return 0;
  SetTitle("データベース");
  return 1;
}

int cDatabaseDlg::ApplyAll() {
  // The cast requires each page passed to AddPage to derive from cDbPage. A cDbRecordPage whose
  // window was not created leaves its project list alone.
  for (cDlg* p : m_vPage) static_cast<cDbPage*>(p)->Apply();
  std::vector<int> vFailedFiles;
  std::vector<std::string> vFailed;
  // A failure here does not stop the world map from being saved, so one box can name the failed
  // files of both saves.
  if (!g_Database.Save(0, &vFailedFiles)) {
    for (int n : vFailedFiles) vFailed.push_back(cDatabase::FilePath(n));
  }
  if (!g_WorldMap.Save(kWorldMapFile)) vFailed.push_back(kWorldMapFile);
  if (vFailed.empty()) return 1;
  ErrBoxOwned(m_hSheetWnd, "%s", SaveFailureText(vFailed).c_str());
  return 0;
}

void cDatabaseDlg::OnIdleStep(int nStep) {
  // Pages 0 and 1 are the first two AddPage calls in OnInitDialog; changing the tab order means
  // changing these numbers too. Both draw their sample for the step, while other valid pages are
  // only repainted, and a negative page number matches no branch.
  const int nPage = GetCurPage();
  if (nPage == 0 && m_pAnimeSetPage != nullptr) {
    m_pAnimeSetPage->DrawSample(nStep);
  } else if (nPage == 1 && m_pAnimePage != nullptr) {
    m_pAnimePage->DrawSample(nStep);
  } else if (nPage >= 0 && static_cast<size_t>(nPage) < m_vPage.size()) {
    m_vPage[static_cast<size_t>(nPage)]->OnPaint();
  }
}

void InstallDatabaseDlg() {
  SetStageEditOpener(kOpenDatabase, &OpenDatabaseDlg);
}
