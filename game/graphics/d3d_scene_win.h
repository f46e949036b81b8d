// The Direct3D scene: opened by the first draw of a frame, closed by the
// present and by the dialog mode; and the render target the draws go to.
// In DirectDraw mode there is no device and nothing happens.
#pragma once

#include "game/graphics/dd_surface.h"

// 1 when a scene is open afterwards; 0 on failure ("BeginScene Err %x" in
// the report) or without a device.
int D3DBeginScene();
// Ends an open scene.
void D3DEndScene();
// Makes the surface render target 0: 1, or 0 when it is no render target,
// has no surface (it could not be made) or the device refuses ("SetRenderTarget
// Err %x (%s)" in the report). The first argument is ignored (callers pass 0).
int D3DSetRenderTarget(int nReserved, DDSURFACEDATA* lpSD);
