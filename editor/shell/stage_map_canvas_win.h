// The stage map view's drawing steps (editor/shell/stage_map_paint.h) onto
// a GDI surface: record graphics from the editor's picture sheets, lines
// and outlines with pens of the given width and colour.
#pragma once

#include "editor/shell/stage_map_paint.h"
#include "framework/pictures/mem_dc_win.h"

class cMemDCStageCanvas : public cStageMapCanvas {
 public:
  explicit cMemDCStageCanvas(cMemDC& dc) : m_DC(dc) {}

  void Fill(uint32_t rgb) override;
  void Block(int x, int y, const cEdBlock& block, int bSmall) override;
  void Chara(int x, int y, const cEdChara& chara, int bSmall) override;
  void Item(int x, int y, const cEdItem& item, int bSmall) override;
  void Grid(int w, int h, uint32_t rgb) override;
  void Line(int x1, int y1, int x2, int y2, uint32_t rgb) override;
  void Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) override;

 private:
  cMemDC& m_DC;
};
