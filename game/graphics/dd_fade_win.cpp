/*
 * Moves a fade on by one step per call. DDFadeOut and DDFadeIn differ only in the angle objects
 * they hand to RunFade, which takes a strength from the angle of the running back end, draws with
 * it and advances the angle. Direct3D lays a black quad over the back buffer; DirectDraw blends
 * the palette at 8 bits and a kept copy of the picture at other depths. The angles are shared
 * globals, so progress lasts between calls.
 */
#include "game/graphics/dd_fade_win.h"

#include "game/graphics/blit_soft.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_quad_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/palette_win.h"

namespace {

// Direct3D: the black quad of nAlpha over the back buffer. -1 when the
// scene or the render target cannot be set (the step is not taken); 0
// when the vertex buffer cannot be locked (nothing drawn); 1 drawn.
int D3DFadeQuad(int nAlpha) {
  DDSURFACEDATA* lpSD = &g_BackBuffer;
  // lpSD may now be the virtual back buffer, so size and vertex buffer are taken from it, not from
  // g_BackBuffer.
  D3DVirBackSD(lpSD);
  if (lpSD->lpDT == nullptr) return -1;
  if (!D3DBeginScene() || !D3DSetRenderTarget(0, lpSD)) return -1;
  DTDATA& dt = *lpSD->lpDT;
  void* pData = nullptr;
  if (dt.lpVB == nullptr || FAILED(dt.lpVB->Lock(0, kQuadBufferSize, &pData, 0))) {
    // Once the target has been set, each way out returns to the home target, which other drawing
    // expects.
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
    return 0;
  }
  // The alpha fills the top byte and the colour stays black: 128 gives 0x80000000, about half
  // dark.
  WriteQuad(static_cast<QUADVERTEX*>(pData), 0, 0, lpSD->nWidth, lpSD->nHeight, 0, 0, lpSD->nWidth,
            lpSD->nHeight, lpSD->nTexWidth, lpSD->nTexHeight, static_cast<uint32_t>(nAlpha) << 24);
  dt.lpVB->Unlock();
  // Both operations pick the second argument, so the quad's own colour and alpha count and no
  // texture is needed.
  D3DSetQuadStates(D3DTOP_SELECTARG2, D3DTOP_SELECTARG2, nullptr);
  lpDevice->SetStreamSource(0, dt.lpVB, 0, kQuadVertexSize);
  lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
  D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
  return 1;
}

// Clamps before the cast, which alone would wrap 300 to 44; here it gives 255, and -5 gives 0.
uint8_t Byte(int n) {
  return static_cast<uint8_t>(n < 0 ? 0 : n > 255 ? 255 : n);
}

// DirectDraw: one step at weight nFactor of the kept picture or palette.
void DDFadeDraw(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue,
                const PALETTEENTRY* lpSrcPalette, int nFactor) {
  if (g_nDDBpp == 8) {
    // The range indexes 256-entry palettes and sets the count below: 10 to 20 sends 11 entries.
    if (lpPalette == nullptr || lpSrcPalette == nullptr || nFirst < 0 || nLast > 255 || nFirst > nLast)
      return;
    DDPalBlend(lpPalette, nFirst, nLast, nFactor, Byte(nRed), Byte(nGreen), Byte(nBlue), lpSrcPalette);
    if (g_lpDDPalette != nullptr)
      g_lpDDPalette->SetEntries(0, static_cast<DWORD>(nFirst), static_cast<DWORD>(nLast - nFirst + 1),
                                lpPalette + nFirst);
    return;
  }
  DDFade_UnPal(&g_BackBuffer, nFactor, Byte(nRed), Byte(nGreen), Byte(nBlue), &g_DDWork);
}

void KeepBackBuffer() {
  // The last 0 turns transparency off, so pixels in the transparent colour are copied too.
  DDBlt(&g_DDWork, 0, 0, g_BackBuffer.nWidth, g_BackBuffer.nHeight, &g_BackBuffer, 0, 0, 0);
}

bool RunFade(cFadeAngle& d3d, cFadeAngle& dd, PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed,
             int nGreen, int nBlue, double dStep, const PALETTEENTRY* lpSrcPalette, bool bFinish) {
  if (lpDTCon != nullptr) {
    // Direct3D ignores the colour and palette arguments. A result of -1 returns before Advance,
    // while 0 still moves the fade on.
    if (D3DFadeQuad(D3DFadeAlpha(d3d.Begin(dStep, bFinish))) < 0) return false;
    return d3d.Advance(dStep);
  }
  if (lpDDCon != nullptr) {
    // The picture the fade blends is the one shown when it starts.
    if (dd.AtStart() && g_nDDBpp != 8) KeepBackBuffer();
    DDFadeDraw(lpPalette, nFirst, nLast, nRed, nGreen, nBlue, lpSrcPalette,
               DDFadeFactor(dd.Begin(dStep, bFinish)));
    return dd.Advance(dStep);
  }
  // Without a display the angle still advances, so the fade progresses though nothing is drawn.
  dd.Begin(dStep, bFinish);
  return dd.Advance(dStep);
}

}  // namespace

bool DDFadeOut(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
               const PALETTEENTRY* lpSrcPalette, bool bFinish) {
  return RunFade(g_FadeOutD3D, g_FadeOutDD, lpPalette, nFirst, nLast, nRed, nGreen, nBlue, dStep,
                 lpSrcPalette, bFinish);
}

bool DDFadeIn(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
              const PALETTEENTRY* lpSrcPalette, bool bFinish) {
  // Has its own pair of angles, so a fade-in does not continue from where a fade-out stopped.
  return RunFade(g_FadeInD3D, g_FadeInDD, lpPalette, nFirst, nLast, nRed, nGreen, nBlue, dStep, lpSrcPalette,
                 bFinish);
}
