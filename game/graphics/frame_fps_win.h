// The frame-due test of the Direct3D present on the system clock.
#pragma once

#include "game/graphics/dd_surface.h"

// True without Direct3D, at rate 0, or when the frame is due (then
// counted). With bShow and a font picture (cells of nCellW x nCellH, one
// per character code) it keeps the debug figures and draws their text.
bool FrameFpsDebug(int nRate, int bShow, DDSURFACEDATA* pFont, int nCellW = 8, int nCellH = 16);
