// The digit text on the display (the cells: digit_text.h).
#pragma once

#include "base/report.h"
#include "game/graphics/dd_surface.h"

// Draws the text with cells of nCellW x nCellH from the font picture, the
// first character's top left at (x, y), wrapping at the display width;
// in Direct3D inside a batch of its own.
void DDBltText(DDSURFACEDATA* lpDest, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpFont,
               const char* pText);
// The same with a printf text of at most 255 bytes.
void DDBltTextF(DDSURFACEDATA* lpDest, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpFont,
                const char* pFormat, ...) QV_PRINTF(7, 8);
