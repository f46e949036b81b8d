// The glyph caches' surfaces and blits.
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/font_layout.h"

bool cFastFont::Create(int32_t nKind, int32_t nCellWidth, int32_t nCellHeight, int32_t nColumns,
                       int32_t nRows) {
  // A second Create would lose the old surface without this: Init empties the glyph list but
  // leaves m_SD alone.
  Release();
  Init(nKind, nCellWidth, nCellHeight, nColumns, nRows);
  // The size comes from the fields, where Init has raised negative counts to 0.
  return DDCreateSurface(&m_SD, m_nColumns * m_nCellWidth, m_nRows * m_nCellHeight, 1, kDDMemVideo,
                         DTMEMORYTYPE_VIDEO_RT, 0, 0);
}

void cFastFont::Release() {
  DDReleaseSurface(&m_SD);
  m_vGlyph.clear();
  m_nCount = 0;
}

void cFastFont::DrawChar(DDSURFACEDATA* lpDest, int x, int y, uint8_t c, int bTrans) {
  DDBlt(lpDest, x, y, m_nCellWidth, m_nCellHeight, &m_SD, CellX(c), CellY(c), bTrans);
}

int cFastFont::DrawFull(DDSURFACEDATA* lpDest, int x, int y, const char* pChar, int bTrans) {
  // A character not yet in the cache draws nothing and gives 0; adding it is LayoutText's work.
  const int32_t nCell = Find(pChar);
  if (nCell < 0) return 0;
  DDBlt(lpDest, x, y, m_nCellWidth, m_nCellHeight, &m_SD, CellX(nCell), CellY(nCell), bTrans);
  return 1;
}
