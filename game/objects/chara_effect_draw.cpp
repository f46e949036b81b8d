#include "game/objects/chara_effect_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/objects/chara_base.h"
#include "game/objects/graphic_cell.h"

namespace {

// Parameter slots of the effect record beyond the time, start and end.
enum : int { kParam3 = 3, kParam4 = 4 };
const double kSqrt2 = 1.4142135623730951;

// Where and how large the character's cell is drawn.
struct cPlace {
  int x, y, w, h;  // on the target, scaled
  int cs;          // the cell's side on its sheet
  bool bScaled;
};

cPlace PlaceOf(const cCharaBase& c, const GraphicCell& cell) {
  cPlace p;
  p.x = c.m_rcScreen.nLeft;
  p.y = c.m_rcScreen.nTop;
  p.w = c.m_nCellW;
  p.h = c.m_nCellH;
  p.cs = cell.CellSize();
  p.bScaled = p.w != p.cs || p.h != p.cs;
  return p;
}

cSurfaceRef Work() {
  return OffScreenSurface(g_WorkSurfaces.nEffectWork);
}

// An effect blit of the cell onto the target at its place and size.
cEffectBlt CellBlt(const cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int32_t nKind) {
  const cPlace p = PlaceOf(c, cell);
  cEffectBlt e;
  e.nKind = nKind;
  e.dst = target;
  e.x = p.x;
  e.y = p.y;
  e.w = p.w;
  e.h = p.h;
  e.src = p.bScaled ? cell.m_StretchSurface : cell.m_Surface;
  e.sx = cell.m_nSrcX;
  e.sy = cell.m_nSrcY;
  e.sw = p.cs;
  e.sh = p.cs;
  e.dValue = c.m_Effect.m_dValue;
  e.bColorMod = cell.m_bColorMod;
  e.nModColor = static_cast<uint32_t>(cell.m_nModColor);
  return e;
}

// The same blit reading the character drawn at its scaled size into the
// cleared work surface first (the kinds that cannot scale while they
// transform).
cEffectBlt WorkBlt(const cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int32_t nKind) {
  cEffectBlt e = CellBlt(c, target, cell, nKind);
  const cPlace p = PlaceOf(c, cell);
  if (!p.bScaled) return e;
  cDrawSink& sink = DrawSink();
  sink.FillRect(Work(), 0, 0, p.w, p.h, 0);
  sink.BltStretch(Work(), 0, 0, p.w, p.h, cell.m_StretchSurface, cell.m_nSrcX, cell.m_nSrcY, p.cs, p.cs, 1);
  e.src = Work();
  e.sx = 0;
  e.sy = 0;
  e.sw = p.w;
  e.sh = p.h;
  return e;
}

// The cell as it is: stretched when scaled, modulated when asked.
void DrawPlain(const cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell) {
  if (cell.m_bColorMod) {
    DrawSink().BltEffect(CellBlt(c, target, cell, cEffectBlt::kModulate));
    return;
  }
  const cPlace p = PlaceOf(c, cell);
  if (p.bScaled)
    DrawSink().BltStretch(target, p.x, p.y, p.w, p.h, cell.m_StretchSurface, cell.m_nSrcX, cell.m_nSrcY, p.cs,
                          p.cs, 1);
  else
    DrawSink().Blt(target, p.x, p.y, p.cs, p.cs, cell.m_Surface, cell.m_nSrcX, cell.m_nSrcY, 1);
}

int StepAfter(cCharaBase& c, int bPaused) {
  return bPaused ? 0 : c.m_Effect.Step();
}

// The blinking kinds' counter: the flag flips each time it reaches the
// record's interval.
void CountBlink(cCharaBase& c, int bPaused) {
  if (bPaused) return;
  const int32_t nInterval = std::max(c.m_Effect.m_nParam[1], 1);
  if (++c.m_Effect.m_nCount >= nInterval) {
    c.m_Effect.m_nCount = 0;
    c.m_bBlink = !c.m_bBlink;
  }
}

int EffectNone(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) DrawPlain(c, target, cell);
  // A damaged record of kind "none" still ends after its time, so that a
  // death effect of it ends.
  return c.m_Effect.m_nNo != 0 ? StepAfter(c, bPaused) : 0;
}

// The kinds that are one effect blit of the cell (a scaled character's
// read from the work surface, as they cannot stretch).
template <int32_t nKind, int bVertical>
int EffectBlit(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) {
    cEffectBlt e = WorkBlt(c, target, cell, nKind);
    e.bVertical = bVertical;
    e.nParam[0] = c.m_Effect.m_nParam[kParam3];
    e.nParam[1] = c.m_Effect.m_nParam[kParam4];
    DrawSink().BltEffect(e);
  }
  return StepAfter(c, bPaused);
}

int EffectBlink(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw && c.m_bBlink) DrawPlain(c, target, cell);
  CountBlink(c, bPaused);
  return StepAfter(c, bPaused);
}

int EffectRotateB(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) DrawSink().BltEffect(WorkBlt(c, target, cell, cEffectBlt::kRotate));
  return StepAfter(c, bPaused);
}

// Without Direct3D a scaled character is rotated at its cell size into a
// square work area big enough for every angle, which is then stretched
// over the scaled cell.
int EffectRotateA(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  const cPlace p = PlaceOf(c, cell);
  if (DrawSink().DisplayMode().bDirect3D || !p.bScaled) return EffectRotateB(c, target, cell, bPaused, bDraw);
  if (bDraw) {
    const int nSide = static_cast<int>(std::lround(p.cs * kSqrt2));
    DrawSink().FillRect(Work(), 0, 0, nSide, nSide, 0);
    cEffectBlt e = CellBlt(c, Work(), cell, cEffectBlt::kRotate);
    e.src = cell.m_Surface;
    e.x = (nSide - p.cs) / 2;
    e.y = (nSide - p.cs) / 2;
    e.w = e.h = p.cs;
    DrawSink().BltEffect(e);
    const int nOut = static_cast<int>(std::lround(p.w * kSqrt2));
    DrawSink().BltStretch(target, p.x + p.w / 2 - nOut / 2, p.y + p.h / 2 - nOut / 2, nOut, nOut, Work(), 0,
                          0, nSide, nSide, 1);
  }
  return StepAfter(c, bPaused);
}

// Stretched by e = value - 32 dots ((value - 32) x scale / 2 for a scaled
// character), centred on the cell.
int EffectZoom(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) {
    const cPlace p = PlaceOf(c, cell);
    const int nScale = std::max(p.w / std::max(p.cs, 1), 1);
    const double dE = p.bScaled ? (c.m_Effect.m_dValue - 32.0) * nScale / 2.0 : c.m_Effect.m_dValue - 32.0;
    const int e = static_cast<int>(std::clamp(dE, -65536.0, 65536.0));
    const int w = p.w + e;
    const int h = p.h + e;
    const cEffectBlt src = WorkBlt(c, target, cell, cEffectBlt::kModulate);
    if (w > 0 && h > 0) {
      if (cell.m_bColorMod) {
        cEffectBlt m = src;
        m.x = p.x - e / 2;
        m.y = p.y - e / 2;
        m.w = w;
        m.h = h;
        DrawSink().BltEffect(m);
      } else {
        DrawSink().BltStretch(target, p.x - e / 2, p.y - e / 2, w, h, src.src, src.sx, src.sy, src.sw, src.sh,
                              1);
      }
    }
  }
  return StepAfter(c, bPaused);
}

// A lens over the sprite drawn into the cleared work surface: centred on the
// cell moved by the record's offsets (times the scale).
int EffectLens(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) {
    const cPlace p = PlaceOf(c, cell);
    const int nScale = std::max(p.w / std::max(p.cs, 1), 1);
    DrawSink().FillRect(Work(), 0, 0, p.w, p.h, 0);
    DrawSink().BltStretch(Work(), 0, 0, p.w, p.h, p.bScaled ? cell.m_StretchSurface : cell.m_Surface,
                          cell.m_nSrcX, cell.m_nSrcY, p.cs, p.cs, 1);
    const int dx = c.m_Effect.m_nParam[kParam3] * nScale;
    const int dy = c.m_Effect.m_nParam[kParam4] * nScale;
    cEffectBlt e = CellBlt(c, target, cell, cEffectBlt::kRadial);
    e.src = Work();
    e.sx = e.sy = 0;
    e.sw = p.w;
    e.sh = p.h;
    e.nParam[0] = p.w / 2 + dx;
    e.nParam[1] = p.h / 2 + dy;
    e.nParam[2] = static_cast<int>(kSqrt2 * (std::max(std::abs(dx), std::abs(dy)) + p.w / 2));
    if (p.bScaled) e.dValue *= nScale;
    DrawSink().BltEffect(e);
  }
  return StepAfter(c, bPaused);
}

int EffectHalf(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) {
    if (c.m_bBlink)
      DrawPlain(c, target, cell);
    else
      DrawSink().BltEffect(WorkBlt(c, target, cell, cEffectBlt::kHalf));
  }
  CountBlink(c, bPaused);
  return StepAfter(c, bPaused);
}

int EffectColor(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  if (bDraw) {
    cEffectBlt e = WorkBlt(c, target, cell, cEffectBlt::kAlphaEx);
    e.nParam[0] = c.m_Effect.m_nParam[kParam3];
    DrawSink().BltEffect(e);
  }
  return StepAfter(c, bPaused);
}

}  // namespace

const CharaEffectFn CharaEffectProc[kCharaEffectKindCount] = {
    EffectNone,                              // 0
    EffectBlit<cEffectBlt::kSplit, 0>,       // 1 破裂
    EffectBlit<cEffectBlt::kInterlace, 0>,   // 2 分割（横）
    EffectBlit<cEffectBlt::kInterlace, 1>,   // 3 分割（縦）
    EffectBlit<cEffectBlt::kWave, 0>,        // 4 波（横）
    EffectBlit<cEffectBlt::kWave, 1>,        // 5 波（縦）
    EffectBlink,                             // 6 点滅
    EffectRotateA,                           // 7 回転A
    EffectRotateB,                           // 8 回転B
    EffectBlit<cEffectBlt::kFold, 0>,        // 9 回転（奥）
    EffectBlit<cEffectBlt::kCircle, 0>,      // 10 円
    EffectZoom,                              // 11 拡大
    EffectLens,                              // 12 レンズ
    EffectColor,                             // 13 色変化
    EffectHalf,                              // 14 半透明
    EffectBlit<cEffectBlt::kBlockAlpha, 0>,  // 15 モザイク
    EffectBlit<cEffectBlt::kBlock, 0>,       // 16 ぼかし
};
