/*
 * Draws the collected sprites and fills in groups. The public functions record into
 * g_SpriteBatches and g_FillBatch, which are given g_DeviceBatch when they are to be drawn. For a
 * group it turns the rectangles into quads, loads them into temporary buffers, binds the
 * destination, draws, and binds the home target again. A group takes its surfaces and texture
 * operations from its first item, so its items have to agree on them.
 */
#include "game/graphics/d3d_batch_win.h"

#include <cstring>
#include <vector>

#include "base/report.h"
#include "game/graphics/blit_soft.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_quad_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/sprite_batch.h"

namespace {

// The buffers of one group, released when it has been drawn.
class cGroupBuffers {
 public:
  // Also runs after a failed Make, when one or both pointers can still be null. The device holds
  // its own reference to buffers it has bound.
  ~cGroupBuffers() {
    ReleaseCom(m_pIB);
    ReleaseCom(m_pVB);
  }

  // The quads into a managed vertex buffer, with indices 0 .. 4n - 1.
  bool Make(const std::vector<QUADVERTEX>& vQuad) {
    const UINT nQuads = static_cast<UINT>(vQuad.size() / 4);
    if (FAILED(lpDevice->CreateVertexBuffer(nQuads * kQuadBufferSize, D3DUSAGE_WRITEONLY, kQuadFVF,
                                            D3DPOOL_MANAGED, &m_pVB, nullptr))) {
      // Keeps the destructor from releasing a pointer that a failed create left behind.
      m_pVB = nullptr;
      ReportErr("CreateVertexBuffer Err");
      return false;
    }
    void* pData = nullptr;
    if (FAILED(m_pVB->Lock(0, 0, &pData, 0))) return false;
    // The vector holds 4 vertices of 28 bytes, 112 per quad, so kQuadBufferSize must not be larger
    // than that.
    std::memcpy(pData, vQuad.data(), nQuads * kQuadBufferSize);
    m_pVB->Unlock();
    // Four 16-bit indices take 8 bytes per quad. The last index is 4n - 1, so 16384 quads reach
    // the limit of 65535.
    if (FAILED(lpDevice->CreateIndexBuffer(nQuads * 8, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED,
                                           &m_pIB, nullptr))) {
      m_pIB = nullptr;
      return false;
    }
    if (FAILED(m_pIB->Lock(0, 0, &pData, 0))) return false;
    uint16_t* pIndex = static_cast<uint16_t*>(pData);
    for (UINT i = 0; i < nQuads * 4; ++i) pIndex[i] = static_cast<uint16_t>(i);
    m_pIB->Unlock();
    return true;
  }

  // One strip of two triangles per quad.
  void Draw(size_t nQuads) {
    lpDevice->SetStreamSource(0, m_pVB, 0, kQuadVertexSize);
    lpDevice->SetIndices(m_pIB);
    lpDevice->SetFVF(kQuadFVF);
    // A separate call per quad keeps neighbouring strips from being joined by stray triangles.
    // Quad 2 uses vertices and indices 8 to 11.
    for (UINT k = 0; k < nQuads; ++k)
      lpDevice->DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 0, 4 * k, 4, 4 * k, 2);
  }

 private:
  IDirect3DVertexBuffer9* m_pVB = nullptr;
  IDirect3DIndexBuffer9* m_pIB = nullptr;
};

class cDeviceBatch : public cBatchDevice {
 public:
  bool ColorKeyed(const DDSURFACEDATA* lpSrc) override {
    return lpSrc->lpDT != nullptr && lpSrc->lpDT->bColorKey;
  }

  bool DrawSprites(const D3DSPRITE* p, size_t n, bool bClearFirst) override {
    // Needs at least one sprite. Source, destination and operations are read from the first; the
    // others add just their rectangles and colours.
    DDSURFACEDATA* lpSrc = p->lpSrc;
    if (lpDevice == nullptr || lpSrc->lpDT == nullptr || lpSrc->lpDT->lpTexture == nullptr) return false;
    std::vector<QUADVERTEX> vQuad(4 * n);
    for (size_t k = 0; k < n; ++k) {
      const D3DSPRITE& s = p[k];
      WriteQuad(&vQuad[4 * k], s.x, s.y, s.w, s.h, s.sx, s.sy, s.sw, s.sh, lpSrc->nTexWidth,
                lpSrc->nTexHeight, s.dwColor);
    }
    cGroupBuffers buffers;
    // The buffers are made first, so a failure there returns before the render target has changed.
    if (!buffers.Make(vQuad) || !D3DBeginScene() || !D3DSetRenderTarget(0, p->lpDest)) return false;
    // All rectangles are cleared before the first quad is drawn. Clearing sprite by sprite would
    // wipe the parts of earlier sprites that a later one overlaps.
    if (bClearFirst) {
      std::vector<D3DRECT> vRect(n);
      for (size_t k = 0; k < n; ++k) vRect[k] = {p[k].x, p[k].y, p[k].x + p[k].w, p[k].y + p[k].h};
      D3DClearToTrans(p->lpDest, vRect.data(), static_cast<DWORD>(n));
    }
    D3DSetQuadStates(p->nColorOp, p->nAlphaOp, lpSrc->lpDT->lpTexture);
    buffers.Draw(n);
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
    return true;
  }

  bool DrawFills(const D3DFILLITEM* p, size_t n) override {
    if (lpDevice == nullptr) return false;
    std::vector<QUADVERTEX> vQuad(4 * n);
    // With a texture size of 1 x 1 a 20 x 10 fill gets u up to 20 and v up to 10. The colour does
    // not depend on them, since the stage below selects the diffuse argument.
    for (size_t k = 0; k < n; ++k)
      WriteQuad(&vQuad[4 * k], p[k].x, p[k].y, p[k].w, p[k].h, 0, 0, p[k].w, p[k].h, 1, 1, p[k].dwColor);
    cGroupBuffers buffers;
    if (!buffers.Make(vQuad) || !D3DBeginScene() || !D3DSetRenderTarget(0, p->lpSD)) return false;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    lpDevice->SetTexture(0, g_WorkSD.lpDT != nullptr ? g_WorkSD.lpDT->lpTexture : nullptr);
    buffers.Draw(n);
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
    return true;
  }
};

cDeviceBatch g_DeviceBatch;

}  // namespace

void D3DBatchBegin(int bMerge) {
  if (lpDTCon != nullptr) g_SpriteBatches.Begin(bMerge);
}

void D3DBatchClearFlag() {
  D3DSPRITEBATCH* b = lpDTCon != nullptr ? g_SpriteBatches.Current() : nullptr;
  if (b != nullptr) b->bCollect = 0;
}

void D3DBatchSetFlag() {
  D3DSPRITEBATCH* b = lpDTCon != nullptr ? g_SpriteBatches.Current() : nullptr;
  if (b != nullptr) b->bCollect = 1;
}

void D3DBatchDraw(DDSURFACEDATA* lpSD) {
  if (lpDTCon == nullptr) return;
  // D3DBltStretch replaces a source by its mirror source before adding the sprite, so the surface
  // named here is replaced likewise to find those sprites.
  D3DMirrorSD(lpSD);
  g_SpriteBatches.Band(lpSD, false, 0, 0);
}

void D3DBatchDrawAt(DDSURFACEDATA* lpSD, int x, int y) {
  if (lpDTCon == nullptr) return;
  D3DMirrorSD(lpSD);
  g_SpriteBatches.Band(lpSD, true, x, y);
}

void D3DBatchFlush() {
  if (lpDTCon != nullptr) g_SpriteBatches.Flush(g_DeviceBatch);
}

void D3DBatchRelease() {
  if (lpDTCon != nullptr) g_FillBatch.Release();
}

void D3DBatchCreate() {
  if (lpDTCon != nullptr) g_FillBatch.Create(g_DeviceBatch);
}

void D3DBatchReleaseAll() {
  // Does not test lpDTCon, so the batches can be emptied even when there is no context.
  g_SpriteBatches.Clear();
  g_FillBatch = D3DFILLBATCH();
}

bool D3DBatchAddSprite(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int x, int y, int nWidth, int nHeight,
                       int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans) {
  if (lpDTCon == nullptr) return false;
  D3DSPRITE s = {};
  s.lpDest = lpDest;
  s.lpSrc = lpSrc;
  s.x = x;
  s.y = y;
  s.w = nWidth;
  s.h = nHeight;
  s.sx = nSrcX;
  s.sy = nSrcY;
  s.sw = nSrcWidth;
  s.sh = nSrcHeight;
  s.bTrans = bTrans;
  // The colour and operations are copied now because callers set them around a few draws and may
  // have reset them before the flush.
  s.dwColor = lpDTCon->dwBlendColor;
  s.nColorOp = lpDTCon->nColorOp;
  s.nAlphaOp = lpDTCon->nAlphaOp;
  return g_SpriteBatches.Add(s);
}

bool D3DBatchAddFill(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor) {
  // False, also without a context, leaves the fill to the caller, which then draws it at once.
  return lpDTCon != nullptr && g_FillBatch.Add({lpSD, x, y, nWidth, nHeight, dwColor});
}
