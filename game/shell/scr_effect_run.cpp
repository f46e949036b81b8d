// The screen effect over the finished stage picture: the handler of the
// running effect's kind, and the end of the effect. Every handler but
// "none" and the blink copies the picture into a work surface, clears the
// back buffer to colour 16 (of a shake, only what the shifted picture
// leaves open) and draws the copy back through its kind's blit with point
// filtering.
#include <algorithm>

#include "game/graphics/draw_sink.h"
#include "game/objects/chara_base.h"
#include "game/shell/scene_stage.h"
#include "game/shell/scr_effect_proc.h"
#include "game/shell/scr_effect_values.h"

namespace {

const cScrRect kWhole = {0, 0, kScrW, kScrH};

// The centre of the hero's cell on the screen (the screen's without one).
void HeroCenter(cSceneStage& scene, double& cx, double& cy) {
  cCharaBase* pHero = scene.Hero();
  cx = pHero != nullptr ? pHero->ScreenCenterX() : kScrW / 2;
  cy = pHero != nullptr ? pHero->ScreenCenterY() : kScrH / 2;
}

void NoStep(cScrEffectState&) {}

// The common frame: the picture into work surface nWork, the fill, the
// kind's blit of the copy, then the state's frame step and its advance.
template <class Draw, class Step = void (*)(cScrEffectState&)>
int Frame(cSceneStage& scene, int bFreeze, int nWork, const cScrRect& fill, Draw draw, Step step = NoStep) {
  cDrawSink& sink = DrawSink();
  const cSurfaceRef back = BackBufferSurface();
  const cSurfaceRef work = OffScreenSurface(nWork);
  // The copy is taken before the fill because the draw reads the picture from it; filling first
  // would put colour 16 into the copy.
  sink.Blt(work, 0, 0, kScrW, kScrH, back, 0, 0, 0);
  // An empty rectangle skips the fill; ShakeUncovered gives one for an offset of 0, when the copy
  // covers the whole screen.
  if (fill.w > 0 && fill.h > 0) sink.FillRect(back, fill.x, fill.y, fill.w, fill.h, kScrBehindColor);
  sink.SetFilter(1);
  draw(sink, back, work);
  sink.ResetFilter();
  // A frozen frame is drawn but neither stepped nor advanced, and the 0 keeps RunScrEffect from
  // ending the effect.
  if (bFreeze) return 0;
  // The step follows the draw, so the frame shows the state as it stood on entry.
  step(scene.m_ScrEffect);
  return scene.m_ScrEffect.Advance();
}

// SplitStripe picks the screen side from m_nKind, not from bVertical, so the two must agree: the
// table pairs kind 4 with 0 and kind 5 with 1.
int Split(cSceneStage& scene, int bFreeze, int bVertical) {
  const cScrEffectState& s = scene.m_ScrEffect;
  return Frame(scene, bFreeze, kScrWorkA, kWhole,
               [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
                 sink.BltInterlace(back, 0, 0, kScrW, kScrH, SplitStripe(s), SatInt(ScrValue(s)), work, 0, 0,
                                   0, bVertical);
               });
}

// The blit takes the value with its fraction and the phase from m_nCount. WaveStep moves the phase
// only after the draw, so a frozen wave stands still.
int Wave(cSceneStage& scene, int bFreeze, int bVertical) {
  const cScrEffectState& s = scene.m_ScrEffect;
  return Frame(
      scene, bFreeze, kScrWorkA, kWhole,
      [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
        sink.BltWave(back, 0, 0, kScrW, kScrH, ScrParam(s, 3), ScrValue(s), s.m_nCount, ScrParam(s, 4), work,
                     0, 0, 0, bVertical);
      },
      WaveStep);
}

}  // namespace

// Indexed directly by m_nKind, so the order must follow the kind numbers.
const ScrEffectFn ScrEffectProc[kScrEffectKindCount] = {
    ScrEffectNone,   ScrEffectMove,  ScrEffectShakeX, ScrEffectShakeY, ScrEffectSplitX,
    ScrEffectSplitY, ScrEffectWaveX, ScrEffectWaveY,  ScrEffectBlink,  ScrEffectRotate,
    ScrEffectCircle, ScrEffectZoom,  ScrEffectLens,   ScrEffectMosaic,
};

void cSceneStage::RunScrEffect(int bFreeze) {
  if (m_ScrEffect.m_nNo == 0) return;
  const int32_t nKind = m_ScrEffect.m_nKind;
  // A kind outside the table, such as -1, runs ScrEffectNone. That handler answers 0 every time,
  // so the picture is left alone and m_nNo stays set.
  const ScrEffectFn pfn = nKind >= 0 && nKind < kScrEffectKindCount ? ScrEffectProc[nKind] : ScrEffectNone;
  if (!pfn(*this, bFreeze)) return;
  // With m_nNo at 0, later calls return at once until an effect is set again.
  m_ScrEffect.m_nNo = 0;
  DrawSink().SetVirtualBack(0);
}

int ScrEffectNone(cSceneStage&, int) {
  cDrawSink& sink = DrawSink();
  if (sink.DisplayMode().bDirect3D && sink.VirtualBackOn()) sink.SetVirtualBack(0);
  return 0;
}

int ScrEffectMove(cSceneStage& scene, int bFreeze) {
  int32_t x = 0;
  int32_t y = 0;
  MoveOffset(scene.m_ScrEffect, x, y);
  return Frame(scene, bFreeze, kScrWorkA, kWhole,
               [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
                 sink.Blt(back, x, y, kScrW, kScrH, work, 0, 0, 0);
               });
}

int ScrEffectShakeX(cSceneStage& scene, int bFreeze) {
  // The same x feeds the fill and the blit, so strip and shift match: at 5 the fill takes columns
  // 0 to 5 and the copy then covers column 5 again.
  const int32_t x = ShakeOffset(scene.m_ScrEffect);
  return Frame(
      scene, bFreeze, kScrWorkA, ShakeUncovered(x),
      [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
        sink.Blt(back, x, 0, kScrW, kScrH, work, 0, 0, 0);
      },
      ShakeStep);
}

int ScrEffectShakeY(cSceneStage& scene, int bFreeze) {
  // ShakeUncovered describes only the strips of a sideways shift, so this handler fills the whole
  // screen and the copy covers all but the opened rows.
  const int32_t y = ShakeOffset(scene.m_ScrEffect);
  return Frame(
      scene, bFreeze, kScrWorkA, kWhole,
      [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
        sink.Blt(back, 0, y, kScrW, kScrH, work, 0, 0, 0);
      },
      ShakeStep);
}

int ScrEffectSplitX(cSceneStage& scene, int bFreeze) {
  return Split(scene, bFreeze, 0);
}

int ScrEffectSplitY(cSceneStage& scene, int bFreeze) {
  return Split(scene, bFreeze, 1);
}

int ScrEffectWaveX(cSceneStage& scene, int bFreeze) {
  return Wave(scene, bFreeze, 0);
}

int ScrEffectWaveY(cSceneStage& scene, int bFreeze) {
  return Wave(scene, bFreeze, 1);
}

// Only the background layers while the toggle is 0, the whole picture
// while it is 1.
int ScrEffectBlink(cSceneStage& scene, int bFreeze) {
  if (scene.m_ScrEffect.m_bToggle == 0) {
    scene.DrawBacks(0);
    scene.DrawBacks(1);
  }
  // This handler does not go through Frame, so it keeps the same order itself: draw, stop if
  // frozen, step, advance.
  if (bFreeze) return 0;
  BlinkStep(scene.m_ScrEffect);
  return scene.m_ScrEffect.Advance();
}

int ScrEffectRotate(cSceneStage& scene, int bFreeze) {
  const int32_t nAngle = SatInt(ScrValue(scene.m_ScrEffect));
  return Frame(scene, bFreeze, kScrWorkB, kWhole,
               [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
                 // The screen centre (320, 240) is passed for both the back buffer and the copy,
                 // so the picture turns in place.
                 sink.BltRotate(back, kScrW / 2, kScrH / 2, kScrW, kScrH, kScrW / 2, kScrH / 2, nAngle, work,
                                0, 0, 0);
               });
}

int ScrEffectCircle(cSceneStage& scene, int bFreeze) {
  const cScrEffectState& s = scene.m_ScrEffect;
  double dx = 0;
  double dy = 0;
  HeroCenter(scene, dx, dy);
  const int32_t cx = SatInt(dx);
  const int32_t cy = SatInt(dy);
  int32_t nHalfW = 0;
  int32_t nHalfH = 0;
  CircleHalfSizes(cx, cy, nHalfW, nHalfH);
  return Frame(scene, bFreeze, kScrWorkA, kWhole,
               [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
                 sink.BltCircle(back, cx, cy, nHalfW, nHalfH, SatInt(ScrValue(s)), ScrParam(s, 3), work, cx,
                                cy, 0);
               });
}

int ScrEffectZoom(cSceneStage& scene, int bFreeze) {
  double cx = 0;
  double cy = 0;
  HeroCenter(scene, cx, cy);
  cScrRect src;
  cScrRect dst;
  ZoomRects(ScrValue(scene.m_ScrEffect), cx, cy, src, dst);
  return Frame(scene, bFreeze, kScrWorkA, kWhole,
               [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
                 // A factor of 0, or one so small that a side truncates to 0, gives an empty
                 // target; the blit is skipped and only colour 16 shows.
                 if (dst.w > 0 && dst.h > 0)
                   sink.BltStretch(back, dst.x, dst.y, dst.w, dst.h, work, src.x, src.y, src.w, src.h, 0);
               });
}

int ScrEffectLens(cSceneStage& scene, int bFreeze) {
  const cScrEffectState& s = scene.m_ScrEffect;
  double dx = 0;
  double dy = 0;
  HeroCenter(scene, dx, dy);
  // Parameters 3 and 4 move the lens away from the hero's centre; the radius is measured from the
  // moved point, which may lie off the screen.
  dx += ScrParam(s, 3);
  dy += ScrParam(s, 4);
  const int32_t nRadius = LensRadius(dx, dy);
  cDrawSink& sink = DrawSink();
  const cSurfaceRef work = OffScreenSurface(kScrWorkB);
  int32_t nWidth = kScrW;
  int32_t nHeight = kScrH;
  sink.SurfaceSize(work, nWidth, nHeight);
  const int32_t nSide = LensClearSide(nRadius, sink.DisplayMode().nBpp);
  // This clear must precede Frame, whose copy then overwrites the top left 640 x 480; done after
  // the copy it would wipe the picture. On a larger surface the cleared area beyond the copy stays
  // 0. The side is cut to the surface: centre (320, 240) gives radius 452, and at 16 bits a side
  // of 1808.
  sink.FillRect(work, 0, 0, std::min(nSide, std::max(nWidth, kScrW)),
                std::min(nSide, std::max(nHeight, kScrH)), 0);
  const int32_t cx = SatInt(dx);
  const int32_t cy = SatInt(dy);
  return Frame(scene, bFreeze, kScrWorkB, kWhole,
               [&](cDrawSink& to, const cSurfaceRef& back, const cSurfaceRef& from) {
                 to.BltRadial(back, cx, cy, nRadius, SatInt(ScrValue(s)), from, cx, cy, 0);
               });
}

int ScrEffectMosaic(cSceneStage& scene, int bFreeze) {
  const cScrEffectState& s = scene.m_ScrEffect;
  return Frame(scene, bFreeze, kScrWorkB, kWhole,
               [&](cDrawSink& sink, const cSurfaceRef& back, const cSurfaceRef& work) {
                 // Truncation can bring a value below 1 down to 0, so the block size is held at 1
                 // or more.
                 sink.BltBlockAlpha(back, 0, 0, kScrW, kScrH, std::max(SatInt(ScrValue(s)), 1), work, 0, 0,
                                    0);
               });
}
