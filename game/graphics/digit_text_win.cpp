/*
 * Draws digit text by splitting it into cells and copying each from the font picture with
 * transparency on, all between one batch begin and its flush.
 */
#include "game/graphics/digit_text_win.h"

#include <cstdarg>

#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/digit_text.h"

void DDBltText(DDSURFACEDATA* lpDest, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpFont,
               const char* pText) {
  D3DBatchBegin(0);
  for (const DIGITCELL& c : DigitTextCells(pText, x, y, nCellW, nCellH, g_nDDWidth))
    DDBlt(lpDest, c.x, c.y, nCellW, nCellH, lpFont, c.sx, c.sy, 1);
  D3DBatchFlush();
}

void DDBltTextF(DDSURFACEDATA* lpDest, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpFont,
                const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  // The string owns the cut text until DDBltText returns, so the pointer passed below stays good.
  const std::string strText = FormatDigitText(pFormat, args);
  va_end(args);
  DDBltText(lpDest, x, y, nCellW, nCellH, lpFont, strText.c_str());
}
