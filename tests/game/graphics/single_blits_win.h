// A blit sink that draws every strip of an effect with its own blit, the
// reference the batched effects are checked against.
#pragma once

#include "game/graphics/blit_effects.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"

namespace qvtest {

class cSingleBlits : public cEffectBlitSink {
 public:
  cSingleBlits(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int bTrans)
      : m_lpDest(lpDest), m_lpSrc(lpSrc), m_bTrans(bTrans) {}
  void Blt(int x, int y, int w, int h, int, int sx, int sy) override {
    DDBlt(m_lpDest, x, y, w, h, m_lpSrc, sx, sy, m_bTrans);
  }
  void BltStretch(int x, int y, int w, int h, int, int sx, int sy, int sw, int sh) override {
    DDBltStretch(m_lpDest, x, y, w, h, m_lpSrc, sx, sy, sw, sh, m_bTrans);
  }
  void BatchBegin() override {}
  void BatchFlush() override {}

 private:
  DDSURFACEDATA* m_lpDest;
  DDSURFACEDATA* m_lpSrc;
  int m_bTrans;
};

}  // namespace qvtest
