// Bitmap pictures into surfaces: the DirectDraw copy of a bitmap file
// (converted to the surface's depth, mirrored cell by cell), its reuse for
// a lost surface, the Direct3D mirror of a loaded picture and a size probe
// of bitmap files.
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

class cDibFile;

// DirectDraw: copies the bitmap file into the surface, mirrored in cells of
// nMirrorWidth x nMirrorHeight (0: that direction is not mirrored), and
// keeps the file and the cells in the record. False only when the file
// cannot be loaded or the index map (bKeepIndexMap, not at 8 bpp) cannot
// be built; a surface that cannot be locked keeps what it holds. Direct3D,
// or an empty file name: true at once.
bool CopyBitmap(DDSURFACEDATA* lpSD, const char* pFileName, int nBpp, int bKeepIndexMap, int nMirrorWidth,
                int nMirrorHeight);
// The same from a bitmap already loaded.
bool CopyBitmapFrom(DDSURFACEDATA* lpSD, const cDibFile& dib, const char* pFileName, int nBpp,
                    int bKeepIndexMap, int nMirrorWidth, int nMirrorHeight);

// DirectDraw: the surface's picture copied again from its file, with its
// cells and index map. Direct3D: true.
bool DDReloadSurface(DDSURFACEDATA* lpSD, int nBpp);

// Direct3D: every whole cell of the source, nMirrorWidth wide, flipped left
// to right into the same place of the surface (a render target is first
// cleared to the textures' transparent colour). Nothing to do with a cell
// width of 0 or with a cell height. False when either surface has no
// texture to take the pixels from or to. DirectDraw: true.
bool CreateMirror(DDSURFACEDATA* lpSD, DDSURFACEDATA* lpSource, int nMirrorWidth, int nMirrorHeight);

// Whether a bitmap file is larger than nMaxWidth x nMaxHeight: nTooLarge 1
// or 0, result 1; an unreadable file gives 0 with nTooLarge 0. Direct3D,
// which holds any size the device does: 1 with nTooLarge 0.
int DDCheckBmpSize(int32_t& nTooLarge, const char* pFileName, int nMaxWidth, int nMaxHeight);
