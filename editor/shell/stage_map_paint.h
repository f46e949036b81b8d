// What the stage editor's map view shows, as drawing steps for a canvas:
// black, the block, character and item layers of the visible cells, the
// grid, the centre lines of a 640 x 480 screen, the scroll limits, and the
// cursor with the line and rectangle previews. The window's canvas draws
// them into its surface (editor/shell/stage_map_canvas_win.h); tests
// record them. Painting only looks: no cell gets a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/pictures/pack_rgb.h"

class cEdBlock;
class cEdChara;
class cEdItem;

const uint32_t kStageGridRgb = PackRgb(255, 255, 255);
const uint32_t kStageCentreRgb = PackRgb(255, 64, 32);
const uint32_t kStageLimitRgb = PackRgb(32, 255, 64);
const uint32_t kStageCursorRgb = PackRgb(128, 0, 255);
const uint32_t kStageSelectRgb = PackRgb(255, 0, 128);

class cStageMapCanvas {
 public:
  virtual ~cStageMapCanvas() = default;
  // The whole view in one colour.
  virtual void Fill(uint32_t rgb) = 0;
  // A record's graphic in the 32 x 32 cell at (x, y); bSmall: in the cell's
  // top-right quarter.
  virtual void Block(int x, int y, const cEdBlock& block, int bSmall) = 0;
  virtual void Chara(int x, int y, const cEdChara& chara, int bSmall) = 0;
  virtual void Item(int x, int y, const cEdItem& item, int bSmall) = 0;
  // Lines every 32 pixels over w x h and a last line at its right and
  // bottom edge, one pixel wide.
  virtual void Grid(int w, int h, uint32_t rgb) = 0;
  // A line one pixel wide from (x1, y1) up to, not including, (x2, y2).
  virtual void Line(int x1, int y1, int x2, int y2, uint32_t rgb) = 0;
  // An outline nWidth pixels wide.
  virtual void Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) = 0;
};

// Brush element nIndex at (x, y): with Shift the block, character and item
// elements on top of each other, else the current kind's; the item small.
// A missing element draws nothing.
void DrawBrushCell(cStageMapCanvas& canvas, int x, int y, size_t nIndex, int bShift);

// Draws g_Stage as the editor shows it in a view of nViewW x nViewH
// scrolled to cell (nScrollX, nScrollY), with the map cursor and the tool's
// cursor or preview (bLDown: the left button is held). With no stage open
// the view is black and the result empty; otherwise the result is the
// status bar's text.
std::string PaintStageMap(cStageMapCanvas& canvas, int nViewW, int nViewH, int nScrollX, int nScrollY,
                          int bShift, int bLDown);
