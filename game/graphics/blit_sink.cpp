#include "game/graphics/blit_sink.h"

#include <string>

void BltNumber(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& strip, int sx, int sy,
               int bTransparent, int32_t nValue, int nColumns, int bCentre) {
  const std::string strDigits = std::to_string(nValue < 0 ? 0 : nValue);
  const int nDigits = static_cast<int>(strDigits.size());
  if (nDigits < nColumns) {
    const int nPad = w * (nColumns - nDigits);
    x += bCentre ? nPad / 2 : nPad;
  }
  cDrawSink& sink = DrawSink();
  for (char c : strDigits) {
    sink.Blt(dst, x, y, w, h, strip, sx + w * (c - '0'), sy, bTransparent);
    x += w;
  }
}

void BltInterlace(const cSurfaceRef& dst, int x, int y, int w, int h, int nStripe, int nShift,
                  const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical) {
  cDrawSink& sink = DrawSink();
  if (nStripe <= 0) {
    sink.Blt(dst, x, y, w, h, src, sx, sy, bTransparent);
    return;
  }
  const int nStripes = (bVertical ? w : h) / nStripe;
  for (int i = 0; i < nStripes; ++i) {
    const int nMove = i % 2 == 0 ? nShift : -nShift;
    const int nAt = i * nStripe;
    if (bVertical)
      sink.Blt(dst, x + nAt, y + nMove, nStripe, h, src, sx + nAt, sy, bTransparent);
    else
      sink.Blt(dst, x + nMove, y + nAt, w, nStripe, src, sx, sy + nAt, bTransparent);
  }
}
