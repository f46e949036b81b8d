// Making and releasing the back-end side of a surface.
#pragma once

#include "game/graphics/dd_surface.h"

// Gives the surface the back-end record of the running back end when it
// has none (Direct3D: DTDATA; DirectDraw: DDSDATA; everything null); a
// record it has stays in use. The one allocator of back-end records.
void DDNewSurfaceData(DDSURFACEDATA* lpSD);

// An empty surface of the given size. DirectDraw: an off-screen plain
// surface in video memory (kDDMemVideo, falling back to system memory) or
// in system memory, with the transparent colour as its colour key when
// bColorKey is 1, filled with pixel value 0. Direct3D surfaces are not
// made here yet: false.
bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind, int nMemType,
                     int bNoTexture, int bReuse);

// Releases everything the surface holds and its back-end record, and takes
// it out of g_RestoreList; null, zeroed or released surfaces are left alone.
void DDReleaseSurface(DDSURFACEDATA* lpSD);
