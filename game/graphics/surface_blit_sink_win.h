// The effects' blits onto one destination from one or two sources,
// through the ordinary blits and the Direct3D sprite batch.
#pragma once

#include "game/graphics/blit_effects.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface.h"

class cSurfaceBlitSink : public cEffectBlitSink {
 public:
  cSurfaceBlitSink(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int bTrans, DDSURFACEDATA* lpBack = nullptr)
      : m_lpDest(lpDest), m_lpSrc{lpSrc, lpBack}, m_bTrans(bTrans) {}

  void Blt(int x, int y, int w, int h, int nSrc, int sx, int sy) override {
    DDBlt(m_lpDest, x, y, w, h, m_lpSrc[nSrc], sx, sy, m_bTrans);
  }
  void BltStretch(int x, int y, int w, int h, int nSrc, int sx, int sy, int sw, int sh) override {
    DDBltStretch(m_lpDest, x, y, w, h, m_lpSrc[nSrc], sx, sy, sw, sh, m_bTrans);
  }
  void BatchBegin() override { D3DBatchBegin(0); }
  void BatchFlush() override { D3DBatchFlush(); }

 private:
  DDSURFACEDATA* m_lpDest;
  DDSURFACEDATA* m_lpSrc[2];
  int m_bTrans;
};
