// The anime pattern dialog "アニメパターン" (template 221): the frames of
// the animation in g_pEditAnime, each a cell counted from the animation's
// start cell, a time in tenths of a second and the command flag. OK
// writes the frames into the animation; Cancel leaves it as it was.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "data_model/anime.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

enum : WORD { kIddAnimePattern = 221 };

class cAnimePatternDlg : public cDlg {
 public:
  // nFlyShift: the cells the sample moves on (the set page's flying
  // offset for its flying slots, else 0); bFromSet: opened from the set
  // page, where the command flag has no use.
  cAnimePatternDlg(cWnd* pParent, cWndList* pWndList, const cCtrl* pAnchor, int bFromSet, int nFlyShift);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 private:
  cAnime* m_pAnime;
  int m_bFromSet;
  int m_nFlyShift;
  std::vector<cAnimeFrame> m_vWork;
  cAnimeFrame m_Cur;
  cCtrlSet<cCtrlList<cAnimeFrame>> m_vList;
  cCtrlSet<cCtrlEditVal<uint32_t>> m_vEdit;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
};
