// The display side of the frame step in the program: presenting under
// Direct3D, the recovery of lost DirectDraw surfaces, and the calls of the
// drawing layer it uses.
#pragma once

#include "game/graphics/dd_restore_win.h"
#include "game/graphics/dd_surface.h"
#include "game/graphics/surface_containers.h"

class cSceneHost;

// The program's own frame-step host, also while another stands in its place.
cSceneHost& ProgramSceneHost();

// One surface back after a loss: true when it has no DirectDraw surface,
// is not lost, or was restored (a video-memory one reloaded and marked
// bLost).
bool RestoreSurface(DDSURFACEDATA* lpSD);
// Every surface of a scene's container, stopping at the first failure.
bool RestoreSurfaces(DDSurfaceVec& vSurfaces);
bool RestoreSurfaces(DDSurfaceList& lSurfaces);
// The digit surfaces: each lost one restored and, in video memory, its
// digits drawn again with font i. Always true.
bool RestoreDigitSurfaces(DDSURFACEDATA* pSurfaces, int nCount);

// DirectDraw lost-surface recovery of the frame step: 1 when nothing is
// lost or everything came back, 0 when the display cannot be restored.
int RestoreLostSurfaces();
