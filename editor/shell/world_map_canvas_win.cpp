/*
 * Carries out the painter's drawing steps on a memory DC, taking pictures from the shared
 * g_EditBmp sheets; clipping against the sheets is left to the caller, which gets their sizes from
 * SheetSizes.
 */
#include "editor/shell/world_map_canvas_win.h"

#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/world_map_edit.h"

// Read from the sheets at each call, so the sizes have to be fetched again after a sheet is
// reloaded.
cWorldSheetSizes cMemDCWorldCanvas::SheetSizes() {
  cWorldSheetSizes s;
  s.nBackW = g_EditBmp[kEditSheetWorldBack].m_nWidth;
  s.nBackH = g_EditBmp[kEditSheetWorldBack].m_nHeight;
  s.nChipW = g_EditBmp[kEditSheetWorldChip].m_nWidth;
  s.nChipH = g_EditBmp[kEditSheetWorldChip].m_nHeight;
  s.nEventW = g_EditBmp[kEditSheetWorldEvent].m_nWidth;
  s.nEventH = g_EditBmp[kEditSheetWorldEvent].m_nHeight;
  return s;
}

void cMemDCWorldCanvas::Fill(uint32_t rgb) {
  m_DC.Fill(rgb);
}

void cMemDCWorldCanvas::BackImage(int x, int y, int w, int h, int sx, int sy) {
  m_DC.Blt(x, y, w, h, g_EditBmp[kEditSheetWorldBack], sx, sy, 1);
}

// The last argument is 0 here but 1 for the background and the markers: a chip leaves out its
// transparent colour so that the background shows through.
void cMemDCWorldCanvas::Chip(int x, int y, int sx, int sy) {
  m_DC.Blt(x, y, kMapCellSize, kMapCellSize, g_EditBmp[kEditSheetWorldChip], sx, sy, 0);
}

void cMemDCWorldCanvas::Marker(int x, int y, int sx, int sy) {
  m_DC.StretchBlt(x, y, kWorldMarkerSize, kWorldMarkerSize, g_EditBmp[kEditSheetWorldEvent], sx, sy,
                  kMapCellSize, kMapCellSize, 1);
}

void cMemDCWorldCanvas::Text(int x, int y, const std::string& strText) {
  m_DC.Text(x, y, strText.c_str(), RGB(255, 255, 255), TRANSPARENT);
}

void cMemDCWorldCanvas::Grid(int w, int h, uint32_t rgb) {
  m_DC.Grid(0, 0, w, h, kMapCellSize, kMapCellSize, rgb);
}

void cMemDCWorldCanvas::Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) {
  // Without a pen nothing is drawn. The pen lives for one frame only, so DeletePen must follow
  // each successful SetPen.
  if (!m_DC.SetPen(PS_SOLID, nWidth, rgb)) return;
  m_DC.Rect(x, y, w, h);
  m_DC.DeletePen();
}
