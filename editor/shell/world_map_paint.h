// What the world map editor's view shows, as drawing steps for a canvas: the
// background colour and picture, the chips of the visible cells, the event
// markers with their world numbers, the grid, the brush or drag frame and
// the status text. The window's canvas draws them into its surface
// (editor/shell/world_map_canvas_win.h); tests record them.
#pragma once

#include <cstdint>
#include <string>

#include "framework/pictures/pack_rgb.h"

const uint32_t kWorldGridRgb = PackRgb(255, 255, 255);
const uint32_t kWorldMarkerRgb = PackRgb(255, 255, 0);
const uint32_t kWorldBrushRgb = PackRgb(128, 0, 255);
const uint32_t kWorldDragRgb = PackRgb(255, 0, 128);
// A marker is a shrunk event cell, drawn at this offset in its map cell.
const int kWorldMarkerSize = 16;
const int kWorldMarkerDx = 15;
const int kWorldMarkerDy = 1;

// The sizes of the three pictures the view draws from, in pixels.
struct cWorldSheetSizes {
  int nBackW = 0, nBackH = 0;
  int nChipW = 0, nChipH = 0;
  int nEventW = 0, nEventH = 0;
};

class cWorldMapCanvas {
 public:
  virtual ~cWorldMapCanvas() = default;
  // The whole view in one colour.
  virtual void Fill(uint32_t rgb) = 0;
  // A w x h piece of the background picture from (sx, sy) to (x, y).
  virtual void BackImage(int x, int y, int w, int h, int sx, int sy) = 0;
  // The 32 x 32 chip picture cell at (sx, sy), its transparent colour left
  // out.
  virtual void Chip(int x, int y, int sx, int sy) = 0;
  // The 32 x 32 event picture cell at (sx, sy) shrunk to a 16 x 16 marker,
  // drawn opaque.
  virtual void Marker(int x, int y, int sx, int sy) = 0;
  // White text on a transparent background.
  virtual void Text(int x, int y, const std::string& strText) = 0;
  // Lines every 32 pixels over w x h and a last line at its right and
  // bottom edge, one pixel wide.
  virtual void Grid(int w, int h, uint32_t rgb) = 0;
  // An outline nWidth pixels wide.
  virtual void Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) = 0;
};

// Draws g_WorldMap as the editor shows it in a view of nViewW x nViewH
// scrolled to cell (nScrollX, nScrollY), with the map cursor and the brush
// or drag of g_ChipUndo. The background is the project palette's colour of
// the map's colour index, black for an index beyond the palette. Cells
// without a chip, and chips and markers whose picture cell lies outside its
// picture, draw nothing. The result is the status bar's text.
std::string PaintWorldMap(cWorldMapCanvas& canvas, const cWorldSheetSizes& sheets, int nViewW, int nViewH,
                          int nScrollX, int nScrollY);
