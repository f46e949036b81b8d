// Pixel work on loaded pictures, on any PixelView: mirroring within cells,
// the mask picture of transparent drawing, and blackening the transparent
// colour.
#pragma once

#include <cstdint>

#include "framework/pictures/pixel_view.h"

// Mirrors the picture in place within its cells, whole cells only, from the
// top left. Both sizes above 0: every nCellW x nCellH cell is turned by half
// a turn; only nCellW: every full-height column of cells is mirrored left to
// right; only nCellH: every full-width row of cells top to bottom. A size of
// 0 or less leaves that direction alone.
void MirrorCells(const PixelView& v, int32_t nCellW, int32_t nCellH);

// Fills mask (of the picture's size and format) from the picture: Index8
// pixels become 255 where they equal byTransIndex and byMaskIndex
// elsewhere; colour pixels become white where their blue, green and red
// equal trans and black elsewhere (the fourth byte is copied).
void BuildMask(const PixelView& pic, const PixelView& mask, uint8_t byTransIndex, uint8_t byMaskIndex,
               const BmpColor& trans);

// Colour pictures: every pixel of the transparent colour becomes black (the
// fourth byte stays), so that it adds nothing when drawn over its mask.
void BlackenTransparent(const PixelView& pic, const BmpColor& trans);
