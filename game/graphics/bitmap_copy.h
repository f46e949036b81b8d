// The pixel work of loading a picture into a surface: the copy of a
// bitmap's rows into a locked surface, mirrored cell by cell when the
// picture is a sheet of frames, with 24- and 32-bit colours converted to
// 16-bit pixels; the cells the system's own conversion copies; and the
// flip of every cell from one surface into another.
//
// Every copy covers only the rows and columns that both the bitmap and the
// surface hold, so a file that changed size since the surface was made
// never writes past either.
#pragma once

#include <cstdint>
#include <vector>

#include "game/graphics/surface_view.h"

// Where position nPos goes when cells of nCell pixels are mirrored in
// place: nCell * (nPos / nCell + 1) - nPos % nCell - 1; unchanged for a
// cell size of 0 or less.
int32_t MirrorInCell(int32_t nPos, int32_t nCell);

// The transparent colour of 24- and 32-bit pictures copied onto 16 bits:
// its blue, green and red bytes and the surface pixel that stands for it.
struct BitmapColorKey {
  uint8_t b = 0, g = 0, r = 0;
  uint32_t dwPixel = 0;
};

// 8-bit bitmap onto an 8-bit surface: every palette index to its mirrored
// position (cells nCellW wide and nCellH high; 0 leaves a direction alone).
// A row whose next column maps outside the copied area ends there, and a
// row that maps outside it ends the copy.
void CopyBitmapIndex8(const BitmapView& src, const SurfaceView& dst, int32_t nCellW, int32_t nCellH);

// The 16-bit pixel of a colour in the surface's layout. The transparent
// colour gives the key's pixel; any other colour that would give it is
// stored one step off in blue (down at blue's maximum, else up), so that
// it stays visible.
uint32_t ColorTo16(uint8_t b, uint8_t g, uint8_t r, const DDPIXELLAYOUT& layout, const BitmapColorKey& key);

// 24- or 32-bit bitmap onto a 16-bit surface, converted with ColorTo16 and
// mirrored as CopyBitmapIndex8 does. Other depths copy nothing.
void CopyBitmapTo16(const BitmapView& src, const SurfaceView& dst, int32_t nCellW, int32_t nCellH,
                    const BitmapColorKey& key);

// One stretched copy of the system's conversion path: a negative
// destination size mirrors that direction.
struct CellBlit {
  int32_t nDstX, nDstY, nDstW, nDstH;
  int32_t nSrcX, nSrcY, nSrcW, nSrcH;
};

// The copies that bring a picture of nWidth x nHeight onto a surface
// mirrored in its cells: one per whole cell (with both sizes), per whole
// column of cells (width only) or per whole row of cells (height only), or
// one unmirrored copy of the whole picture without cells. What lies beyond
// the last whole cell is not copied.
std::vector<CellBlit> MirrorCellBlits(int32_t nWidth, int32_t nHeight, int32_t nCellW, int32_t nCellH);

// Every whole cell of src (nCellW wide, src's full height) flipped left to
// right into the same place of dst, within what dst holds. Both views must
// have the same depth; nothing is copied otherwise.
void CopyCellsMirroredX(const SurfaceView& dst, const SurfaceView& src, int32_t nCellW);
