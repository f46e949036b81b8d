// The geometric blits of the drawing layer: a rectangle turned about a
// pivot (a Direct3D quad, or the software turn), the lens (software on
// both back ends) and the copy limited to a circle (ordinary blits in
// strips, one sprite batch in Direct3D).
#pragma once

#include "game/graphics/dd_surface.h"
#include "game/graphics/dt_color_op.h"

// The source (nSrcX, nSrcY, nWidth, nHeight) turned by nAngle degrees
// clockwise about (nPivotX, nPivotY) of it, the pivot landing on (x, y).
// False only when the software form cannot lock a surface.
bool DDBltRotate(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, int nPivotX, int nPivotY,
                 int nAngle, DDSURFACEDATA* lpSrcSD, int nSrcX, int nSrcY, int bTrans);
// The disc of nRadius about (nCenterX, nCenterY) showing the source about
// (nSrcCX, nSrcCY) magnified toward the centre (smaller nDepth is
// stronger). False for a negative radius or depth, radius 0, or a failed
// lock.
bool DDBltRadial(DDSURFACEDATA* lpDstSD, int nCenterX, int nCenterY, int nRadius, int nDepth,
                 DDSURFACEDATA* lpSrcSD, int nSrcCX, int nSrcCY, int bTrans, int bClearOutside,
                 const DTCOLOROP* lpColorOp);
// The source around (nSrcCX, nSrcCY) inside the circle and the rectangle
// of half-size nHalfW x nHalfH, copied around (nCenterX, nCenterY) in
// strips of nLineH rows. 0 without drawing for a radius or strip of 0 or
// less; otherwise 1 after the batch is drawn.
int DDBltCircle(DDSURFACEDATA* lpDstSD, int nCenterX, int nCenterY, int nHalfW, int nHalfH, int nRadius,
                int nLineH, DDSURFACEDATA* lpSrcSD, int nSrcCX, int nSrcCY, int bTrans);
