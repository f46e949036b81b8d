/*
 * Carries out the map view's drawing steps on the cMemDC given at construction, which is held by
 * reference and must outlive the canvas. Records go to the editor's graphic functions; lines and
 * outlines each bring their own pen.
 */
#include "editor/shell/stage_map_canvas_win.h"

#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_map_edit.h"

void cMemDCStageCanvas::Fill(uint32_t rgb) {
  m_DC.Fill(rgb);
}

void cMemDCStageCanvas::Block(int x, int y, const cEdBlock& block, int bSmall) {
  DrawBlockGraphic(m_DC, x, y, block, bSmall);
}

void cMemDCStageCanvas::Chara(int x, int y, const cEdChara& chara, int bSmall) {
  DrawCharaGraphic(m_DC, x, y, chara, bSmall);
}

void cMemDCStageCanvas::Item(int x, int y, const cEdItem& item, int bSmall) {
  DrawItemGraphic(m_DC, x, y, item, bSmall);
}

void cMemDCStageCanvas::Grid(int w, int h, uint32_t rgb) {
  m_DC.Grid(0, 0, w, h, kStageCellSize, kStageCellSize, rgb);
}

void cMemDCStageCanvas::Line(int x1, int y1, int x2, int y2, uint32_t rgb) {
  // Without a pen nothing is drawn, and there is none to delete.
  if (!m_DC.SetPen(PS_SOLID, 1, rgb)) return;
  m_DC.Line(x1, y1, x2, y2);
  m_DC.DeletePen();
}

void cMemDCStageCanvas::Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) {
  if (!m_DC.SetPen(PS_SOLID, nWidth, rgb)) return;
  m_DC.Rect(x, y, w, h);
  m_DC.DeletePen();
}
