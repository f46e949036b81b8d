// The Direct3D frame state: what the drawing layer keeps between draws.
// Without a Direct3D context every call answers neutrally.
#pragma once

#include <windows.h>

#include <cstdint>

// Adjusts a surface size to what the device accepts as a texture (powers
// of two, square), by the device's caps.
void D3DTexSize(int32_t& nWidth, int32_t& nHeight);
// 1 when the device holds textures of this size; each side that does not
// fit writes its report line, and gives 0.
int D3DCheckTexSize(int32_t nWidth, int32_t nHeight);

#include "game/graphics/dd_surface.h"

// Switches the virtual back buffer on (1) or off (0). Switching it off
// copies it onto the back buffer first; the home render target follows.
void D3DSetVirBack(int bOn);
// While the virtual back buffer is on, a pointer to g_BackBuffer becomes
// g_VirBackBuffer (1); otherwise 0 and the pointer stays.
int D3DVirBackSD(DDSURFACEDATA*& lpSD);
// A surface drawn from a mirror source becomes that source.
void D3DMirrorSD(DDSURFACEDATA*& lpSD);
// A surface as a Direct3D draw reaches it: its mirror source, then the
// virtual back buffer for the back buffer while it is on. D3DMapPair maps
// both surfaces of a draw.
void D3DMapSD(DDSURFACEDATA*& lpSD);
void D3DMapPair(DDSURFACEDATA*& lpDest, DDSURFACEDATA*& lpSrc);
// The surface holds a Direct3D surface to draw on or read from.
bool D3DHasSurface(const DDSURFACEDATA* lpSD);
// Copies the source whole and opaque to (0, 0) of the destination.
void D3DFlushVirBack(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc);
// Flushes the virtual back buffer, paces the frame at nRate when vertical
// sync is off (with bShowFps, the debug figures in the single-byte glyph
// cells of font nFont, when it has them), ends the scene and presents: 1 presented (or no Direct3D),
// 0 the device is lost (a full-screen window is then minimised).
int D3DPresent(int nRate, int bShowFps, int nFont);

// The per-draw settings of textured quads, set around a few draws; the
// resets give -1 (opaque white), 4 (MODULATE) and 2 (SELECTARG1).
void D3DSetBlendMode(DWORD dwColor);
void D3DResetBlendMode();
void D3DSetColorOp(int nOp);
void D3DResetColorOp();
void D3DSetFilter(int nOp);
void D3DResetFilter();
