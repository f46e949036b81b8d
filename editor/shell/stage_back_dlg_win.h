// "背景" (template 136): one background layer of the stage settings page's
// list, edited on a copy: shown from the start, the picture or a palette
// colour with its swatch, in front of the characters, the scroll rates and
// the auto-scroll speeds. OK writes the copy into the layer and closes
// with 1; Cancel and the close box close with 0.
#pragma once

#include <windows.h>

#include "data_model/stage_parts.h"
#include "editor/shell/back_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cStageBackDlg : public cBackDlg {
 public:
  // Placed over the anchor control (the page's list).
  cStageBackDlg(cDlg* pOwner, cEdStageBack* pBack, const cCtrl* pAnchor);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The swatch in the colour the colour field shows.
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 private:
  void UpdateEnables();
  int IsChecked(WORD wId) const;

  cEdStageBack* m_pBack;
  cEdStageBack m_Work;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vColor;
  cCtrlSet<cCtrlEditVal<double>> m_vRate;
};
