/*
 * Paints the set's first canvas in one project palette colour, provided its window and back buffer
 * exist and the number fits the table.
 */
#include "editor/shell/palette_swatch_win.h"

#include "framework/pictures/bmp_palette.h"

void ShowPaletteSwatch(cCtrlSet<cCtrlCanvas>& swatches, int64_t nColor) {
  if (!swatches.m_bCreated || nColor < 0 || nColor > 255) return;
  cCtrlCanvas& swatch = swatches.At(0);
  if (swatch.m_hWnd == nullptr || swatch.m_BackDC.m_hDC == nullptr) return;
  swatch.m_BackDC.FillRgb(g_ProjectPalette[nColor]);
  swatch.Flip();
}
