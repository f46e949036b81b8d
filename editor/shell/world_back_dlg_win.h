// "ワールドマップの設定" (template 153): the world map's size, the start
// cell, the background colour with its swatch and the background picture.
// The controls hold the values until OK, which writes them into g_WorldMap,
// resizes the map, loads a named picture into the background sheet and
// tells the world map editor to take the new size. Run modally: 1 after
// OK, 0 otherwise.
#pragma once

#include <windows.h>

#include <cstdint>

#include "editor/shell/back_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cWorldBackDlg : public cBackDlg {
 public:
  // pParent: the world map editor window.
  explicit cWorldBackDlg(cWnd* pParent);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The swatch in the colour the colour field shows.
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // Applied to the map only on OK.
  int32_t m_nNewWidth = 0;
  int32_t m_nNewHeight = 0;

 private:
  void Apply();

  cCtrlSet<cCtrlEditVal<int32_t>> m_vSize;
  cCtrlSet<cCtrlEditVal<uint32_t>> m_vEdit;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};
