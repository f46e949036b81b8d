/*
 * Runs the shared number and interlace effects on real surfaces. BltNumber and BltInterlace build
 * a short-lived adapter that remembers the two surfaces and the transparency flag, then hand it to
 * the effect. The effect calls back with coordinates alone, and the adapter adds the remembered
 * values and passes the copy to the draw sink.
 */
#include "game/graphics/blit_sink.h"

#include "game/graphics/blit_effects.h"

namespace {

// The effects' blits between one source and one destination of the draw
// sink.
class cDrawSinkEffectBlit : public cEffectBlitSink {
 public:
  cDrawSinkEffectBlit(const cSurfaceRef& dst, const cSurfaceRef& src, int bTransparent)
      : m_Dst(dst), m_Src(src), m_bTransparent(bTransparent) {}
  // The unnamed int is dropped: the adapter holds a single source, so the effect has no choice of
  // surface to make.
  void Blt(int x, int y, int w, int h, int, int sx, int sy) override {
    DrawSink().Blt(m_Dst, x, y, w, h, m_Src, sx, sy, m_bTransparent);
  }
  void BltStretch(int x, int y, int w, int h, int, int sx, int sy, int sw, int sh) override {
    DrawSink().BltStretch(m_Dst, x, y, w, h, m_Src, sx, sy, sw, sh, m_bTransparent);
  }
  void BatchBegin() override { DrawSink().BatchBegin(0); }
  void BatchFlush() override { DrawSink().BatchFlush(); }

 private:
  cSurfaceRef m_Dst;
  cSurfaceRef m_Src;
  int m_bTransparent;
};

}  // namespace

void BltNumber(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& strip, int sx, int sy,
               int bTransparent, int32_t nValue, int nColumns, int bCentre) {
  cDrawSinkEffectBlit sink(dst, strip, bTransparent);
  EffectNum(sink, x, y, w, h, sx, sy, nValue, nColumns, bCentre);
}

void BltInterlace(const cSurfaceRef& dst, int x, int y, int w, int h, int nStripe, int nShift,
                  const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical) {
  cDrawSinkEffectBlit sink(dst, src, bTransparent);
  EffectInterlace(sink, x, y, w, h, nStripe, nShift, sx, sy, bVertical);
}
