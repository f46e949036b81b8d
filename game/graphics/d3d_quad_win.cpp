/*
 * Prepares and draws textured quads on the device, and clears rectangles to a surface's
 * transparent colour. D3DWriteOwnQuad fills the surface's vertex buffer and unlocks it before
 * D3DDrawOwnQuad draws from it; the stage states and the texture must be set by then. The state
 * and draw functions use lpDevice unchecked, so the caller must have a device.
 */
#include "game/graphics/d3d_quad_win.h"

#include "game/graphics/blit_soft.h"
#include "game/graphics/dd_display_win.h"

uint32_t D3DTransColorOf(const DDSURFACEDATA* lpDest) {
  if (lpDTCon == nullptr) return 0;
  return lpDest == &g_BackBuffer ? lpDTCon->dwTransBack : lpDTCon->dwTransTex;
}

void D3DClearToTrans(const DDSURFACEDATA* lpDest, const D3DRECT* pRects, DWORD nCount) {
  // With a count of 0 and no rectangles, Clear would wipe the whole target, so an empty list stops
  // here.
  if (lpDevice == nullptr || nCount == 0 || (g_nDDBpp != 16 && g_nDDBpp != 32)) return;
  lpDevice->Clear(nCount, pRects, D3DCLEAR_TARGET, D3DTransColorOf(lpDest), 1.0f, 0);
}

void D3DSetQuadStates(int nColorOp, int nAlphaOp, IDirect3DTexture9* pTexture) {
  lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, static_cast<DWORD>(nColorOp));
  lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, static_cast<DWORD>(nAlphaOp));
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  lpDevice->SetTexture(0, pTexture);
  lpDevice->SetFVF(kQuadFVF);
}

bool D3DWriteOwnQuad(DTDATA& dt, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nTexW,
                     int nTexH, uint32_t dwColor) {
  void* pData = nullptr;
  if (dt.lpVB == nullptr || FAILED(dt.lpVB->Lock(0, kQuadBufferSize, &pData, 0))) return false;
  WriteQuad(static_cast<QUADVERTEX*>(pData), x, y, w, h, sx, sy, sw, sh, nTexW, nTexH, dwColor);
  dt.lpVB->Unlock();
  return true;
}

void D3DDrawOwnQuad(DTDATA& dt) {
  lpDevice->SetStreamSource(0, dt.lpVB, 0, kQuadVertexSize);
  lpDevice->SetFVF(kQuadFVF);
  // Two triangles share the strip's four vertices.
  lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}
