// What the single Direct3D blits and the batches share around drawing
// quads: the transparent colour a destination is cleared to and the
// texture stage states of a textured quad.
#pragma once

#include <d3d9.h>

#include <cstdint>

#include "game/graphics/blit_soft.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface.h"

// The transparent colour of the destination's kind as an 8-bit-per-channel
// ARGB value (the device's Clear reads no other form): dwTransBack for the
// back buffer, dwTransTex for any other surface.
uint32_t D3DTransColorOf(const DDSURFACEDATA* lpDest);
// Clears rectangles of the current render target (lpDest) to its
// transparent colour, so that an opaque copy of a colour-keyed source
// leaves it where the source is see-through. Only at 16 and 32 bpp.
void D3DClearToTrans(const DDSURFACEDATA* lpDest, const D3DRECT* pRects, DWORD nCount);
// Stage 0 for a textured quad: colour and alpha operations over the
// texture and the vertex colour; the texture and the quad vertex format.
void D3DSetQuadStates(int nColorOp, int nAlphaOp, IDirect3DTexture9* pTexture);
// Writes the quad of (x, y, w, h) showing (sx, sy, sw, sh) of a texture of
// nTexW x nTexH into the surface's own vertex buffer; false when it cannot
// be locked.
bool D3DWriteOwnQuad(DTDATA& dt, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nTexW,
                     int nTexH, uint32_t dwColor);
// Draws the surface's own quad with the stage states in force.
void D3DDrawOwnQuad(DTDATA& dt);

// One quad of the source's texture onto the destination: fill writes the
// four vertices into the source's own vertex buffer, then the scene, the
// destination as render target, states() for stage 0, the texture, the
// draw and the home target. False when it could not be drawn.
template <class Fill, class States>
bool D3DDrawSourceQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, Fill fill, States states) {
  DTDATA& src = *lpSrc->lpDT;
  void* pData = nullptr;
  if (src.lpVB == nullptr || FAILED(src.lpVB->Lock(0, kQuadBufferSize, &pData, 0))) return false;
  fill(static_cast<QUADVERTEX*>(pData));
  src.lpVB->Unlock();
  if (!D3DBeginScene() || !D3DSetRenderTarget(0, lpDest)) return false;
  states();
  lpDevice->SetTexture(0, src.lpTexture);
  D3DDrawOwnQuad(src);
  return D3DSetRenderTarget(0, lpDTCon->lpHomeTarget) != 0;
}
