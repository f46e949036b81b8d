// The world map view's drawing steps (editor/shell/world_map_paint.h) onto a
// GDI surface, from the editor's world map sheets: the background (23), the
// chips (24) and the event pictures (25).
#pragma once

#include "editor/shell/world_map_paint.h"
#include "framework/pictures/mem_dc_win.h"

class cMemDCWorldCanvas : public cWorldMapCanvas {
 public:
  explicit cMemDCWorldCanvas(cMemDC& dc) : m_DC(dc) {}

  // The sizes of the three sheets as loaded.
  static cWorldSheetSizes SheetSizes();

  void Fill(uint32_t rgb) override;
  void BackImage(int x, int y, int w, int h, int sx, int sy) override;
  void Chip(int x, int y, int sx, int sy) override;
  void Marker(int x, int y, int sx, int sy) override;
  void Text(int x, int y, const std::string& strText) override;
  void Grid(int w, int h, uint32_t rgb) override;
  void Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) override;

 private:
  cMemDC& m_DC;
};
