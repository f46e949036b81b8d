// The database window's first two pages: the anime sets (four animations
// and three frame offsets each, the first animation's sample settings
// standing for the set) and the free animations. Both show the animation
// under edit moving on a character graphic chosen for the sample.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "data_model/anime.h"
#include "editor/data_editors/db_page_win.h"
#include "framework/pictures/anime_seq.h"

enum : WORD {
  kIddAnimeSetPage = 212,
  kIddAnimePage = 226,
  kIdAnimeSetList = 1159,
  kIdAnimeList = 1160,
  kIdAnimeEdit = 1067,
  kIdAnimePatternEdit = 1226,
  kIdAnimeFlyShift = 1201,
  kIdAnimeInvincibleShift = 1199,
  kIdAnimeBlockShift = 1263,
  kIdAnimeSampleKind = 1254,
  kIdAnimeSampleNo = 1036,
  kIdAnimeSampleCell = 1038,
  kIdAnimePick = 1446,
  kIdAnimeSample = 1070,
};

// The animation whose pattern the pattern dialog edits, and the moving
// sample's sequence.
extern cAnime* g_pEditAnime;
extern cAnimeSeq g_PreviewSeq;

class cMemDC;

// Cell nCell (at most INT32_MAX) of the character graphic nNo of the sheet
// kind drawn at the surface's top left as the samples show it: facing left,
// with no mark and no state's shifts.
void DrawAnimeSample(cMemDC& dc, int nSheetKind, int nNo, int64_t nCell);

class cAnimeSetPage : public cDbRecordPage<cAnimeSet> {
 public:
  cAnimeSetPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  void OnIdle() override;
  void DrawSample(int nStep);
  // The selected row of the animation list (-1: none).
  int SelectedSlot();
  // The flying offset the page shows.
  int ShownFlyShift();

 protected:
  void CreatePageCtrls() override;
  void OnPageInit() override;
  int OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) override;
  cListRows* SecondRows() override;
  int SecondRightClick(POINT pt) override;
  void OnRefreshRules() override;
  void OnAfterCommand() override;
  int OnPageMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnCurrentLoaded() override;
  void OnCurrentStored() override;

 private:
  // The four animations the list shows (a set read from a file may hold
  // fewer: the current record is padded; further ones are kept as they are).
  std::vector<cAnime> m_vSlots;
  void EditPattern();
  cCtrlSet<cCtrlList<cAnime>> m_vAnimeList;
  // The set's sample settings (those of its first animation).
  uint8_t m_bySampleKind = 1;
  uint16_t m_wSampleNo = 0;
  uint16_t m_wSampleCell = 0;
  int m_bStale = 0;
};

class cAnimePage : public cDbRecordPage<cAnime> {
 public:
  cAnimePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  void OnIdle() override;
  void DrawSample(int nStep);

 protected:
  void OnPageInit() override;
  int OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) override;
  void OnRefreshRules() override;
  void OnAfterCommand() override;

 private:
  int m_bStale = 0;
};
