// The range display of distance conditions.
#include <cstdint>

#include "data_model/cond.h"
#include "data_model/system_data.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/chara_base.h"
#include "game/objects/distance_cond.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/stage_world.h"

int32_t g_nDistRangeFrame = 0;

namespace {

// Palette entries 208 to 239: four shades of each of the eight colours.
const int kRangePalette = 208;
// Larger circles are drawn on a small square and stretched (DirectDraw).
const int kSquareRadius = 64;
const int64_t kMaxCircle = 32768;

// Under an 8-bit screen with the colour animation the palette cycles the
// shades itself.
bool PaletteAnimates() {
  return DrawSink().DisplayMode().nBpp == 8 && g_SystemData.m_bColorAnim;
}

// A line across the screen at an edge; one wholly off the target is left
// out.
void DrawEdgeLine(const cSurfaceRef& target, int64_t nEdge, int bVertical, int nColor) {
  if (bVertical) {
    if (nEdge >= 0 && nEdge < kScreenH)
      DrawSink().FillRect(target, 0, static_cast<int>(nEdge), kScreenW, 1, nColor);
  } else if (nEdge >= 0 && nEdge < kScreenW) {
    DrawSink().FillRect(target, static_cast<int>(nEdge), 0, 1, kScreenH, nColor);
  }
}

void DrawRangeCircle(const cSurfaceRef& target, int64_t cx, int64_t cy, int64_t r, int nColor) {
  if (r < 0 || r > kMaxCircle) return;
  cDrawSink& sink = DrawSink();
  if (sink.DisplayMode().bDirect3D || r <= kSquareRadius) {
    sink.DrawCircle(target, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(r), nColor);
    return;
  }
  // The stretched square must touch the screen.
  if (cx + r <= 0 || cx - r >= kScreenW || cy + r <= 0 || cy - r >= kScreenH) return;
  const cSurfaceRef work = OffScreenSurface(g_WorkSurfaces.nStretchWork);
  const int nSide = 2 * kSquareRadius + 1;
  sink.FillRect(work, 0, 0, nSide, nSide, 0);
  sink.DrawCircle(work, kSquareRadius, kSquareRadius, kSquareRadius, nColor);
  sink.BltStretch(target, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(2 * r),
                  static_cast<int>(2 * r), work, 0, 0, nSide, nSide, 1);
}

// The distance conditions of a list, each to DrawDistanceRange.
void DrawCondRanges(cCharaBase& chara, const cSurfaceRef& target, const std::vector<cCond>& vCond) {
  for (const cCond& cond : vCond) {
    if (cond.m_byKind == kCondDistance) chara.DrawDistanceRange(target, cond, g_nDistRangeFrame);
  }
}

// One pass over the characters on screen: appearance conditions
// (bFlows 0) or the conditions of every flow (1); lists marked "once"
// that have held are left out.
void DrawRangePass(const cStageWorld& world, const cSurfaceRef& target, int bFlows) {
  for (const std::list<cCharaBase*>& list : world.m_FactionCharas) {
    for (cCharaBase* pChara : list) {
      if (!pChara || pChara->m_bDead || !pChara->IsOnScreen()) continue;
      if (!bFlows) {
        const cEdChara& e = pChara->m_Entry;
        if (!(e.m_bCondOnce && pChara->m_byAppeared)) DrawCondRanges(*pChara, target, e.m_vCond);
        continue;
      }
      for (const cFlowRun& run : pChara->m_vRun) {
        if (!run.m_pFlow || (run.m_pFlow->m_bCondOnce && run.m_bCondMet)) continue;
        DrawCondRanges(*pChara, target, run.m_pFlow->m_vCond);
      }
    }
  }
}

}  // namespace

void DrawDistanceRanges(const cSurfaceRef& target) {
  DrawDistanceRanges(target, World());
}

void DrawDistanceRanges(const cSurfaceRef& target, const cStageWorld& world) {
  if (!PaletteAnimates()) g_nDistRangeFrame = (g_nDistRangeFrame + 1) % 32;
  cDrawSink& sink = DrawSink();
  for (int bFlows = 0; bFlows < 2; ++bFlows) {
    sink.D3DBatchRelease();
    DrawRangePass(world, target, bFlows);
    sink.D3DBatchCreate();
  }
}

int cCharaBase::DrawDistanceRange(const cSurfaceRef& target, const cCond& cond, int32_t nCounter) {
  const int nShow = cond.m_byLeftType;
  if (nShow == 0 || (nShow == 2 && !World().m_bTestPlay)) return 0;
  if (!m_bActive) {
    if (!cond.m_byRightType) return 0;
    UpdateScreenRect();
  }
  if (!cond.m_byRightSubject && m_Entry.m_bTransparent) return 0;

  // A colour beyond 7 from a file would reach past the eight colours.
  const int nColorNo = cond.m_byStatus > 7 ? 7 : cond.m_byStatus;
  int nColor = kRangePalette + 4 * nColorNo;
  if (!PaletteAnimates()) nColor += (nCounter & 31) / 8;

  const int32_t nDist = DistanceOf(cond);
  const cDotRect& rc = m_rcScreen;
  cDistReach reach;
  if (cond.m_byAxis == kDistCircle) {
    DrawRangeCircle(target, int64_t{rc.nLeft} + m_nCellW / 2, int64_t{rc.nTop} + m_nCellH / 2, nDist, nColor);
  } else if (DistanceReach(cond.m_byAxis, m_nDir == 1, nDist, reach)) {
    int64_t nNear = 0;
    int64_t nFar = 0;
    JudgeRange(nNear, nFar, reach.bVertical ? rc.nTop : rc.nLeft, reach.bVertical ? m_nCellH : m_nCellW,
               reach.nBefore, reach.nAfter, reach.bBoth);
    DrawEdgeLine(target, nNear, reach.bVertical, nColor);
    DrawEdgeLine(target, nFar, reach.bVertical, nColor);
  }
  return 1;
}
