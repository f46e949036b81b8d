// A character on the screen: its frame, its character effect, its mark, and
// the dying display.
#include <algorithm>

#include "game/objects/chara_base.h"
#include "game/objects/chara_effect_draw.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/stage_world.h"

namespace {

// The effect's drawing and step; an effect that is over leaves number 0.
void RunEffect(cCharaBase& c, const cSurfaceRef& target, const GraphicCell& cell, int bPaused, int bDraw) {
  const int nKind = c.m_Effect.m_nKind;
  const int nIndex = nKind >= 0 && nKind < kCharaEffectKindCount ? nKind : 0;
  if (CharaEffectProc[nIndex](c, target, cell, bPaused, bDraw)) c.StartEffect(0, 0, 0);
}

}  // namespace

void cCharaBase::Draw(const cSurfaceRef& target, int bPaused) {
  const int32_t nFrame = AnimeStep(bPaused);
  GraphicCell cell;
  if (m_Entry.m_bTransparent) {
    RunEffect(*this, target, cell, bPaused, 0);
    return;
  }
  const int32_t nBase = FrameOffset(cell);
  const int bCell = cell.Resolve(GraphicCell::kUseFacing, m_Entry.m_byGraphicKind, m_nGraphic,
                                 nFrame < 0 ? 0 : nFrame, this, nBase);
  RunEffect(*this, target, cell, bPaused, bCell);
  if (m_Entry.m_byMarkShow) {
    const int nScale = m_nBaseCellW > 0 ? std::max(m_nCellW / m_nBaseCellW, 1) : 1;
    DrawMark(target, m_rcScreen, nScale, m_Entry.m_wMark);
  }
}

void cCharaBase::RunEffectHidden(int bPaused) {
  AnimeStep(bPaused);
  RunEffect(*this, BackBufferSurface(), GraphicCell(), bPaused, 0);
}

int cCharaBase::DrawDying(const cSurfaceRef& target, int bPaused) {
  if (!m_bDyingEffectDone) {
    if (m_Effect.m_nNo != 0) Draw(target, bPaused);
    if (m_Effect.m_nNo != 0) return 0;
    m_bDyingEffectDone = 1;
    return m_nSide != 0 ? 1 : 0;
  }
  if (m_nSide != 0) return 1;
  // The player lies still for a second of unpaused frames after its effect.
  if (!bPaused) ++m_nDyingFrames;
  return m_nDyingFrames > World().m_nFrameRate ? 1 : 0;
}
