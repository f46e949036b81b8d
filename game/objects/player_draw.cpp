// The player's hit-range display and its sight overlay.
#include <algorithm>

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/objects/player.h"
#include "game/objects/stage_world.h"

namespace {

// Eight display colours take four palette entries each, 208 to 239, so the blink's 0 to 3 stays
// inside one colour.
const int kShowColorBase = 208;
const int kShowColorStep = 4;
const int kShowColors = 8;
const int32_t kBlinkPeriod = 32;

// The palette entry of a display colour index; an index outside 0..7 takes
// the nearest end.
int32_t ShowColor(int32_t nIndex) {
  // Index 3 gives 220; index 9 is limited to 7 and gives 236.
  return kShowColorBase + kShowColorStep * std::clamp(nIndex, 0, kShowColors - 1);
}

// A source start that keeps a window of nView inside a picture of nSize;
// 0 for a picture smaller than the window.
int32_t ClampWindow(int64_t nPos, int32_t nSize, int32_t nView) {
  // A 1000-dot picture and a 640-dot window allow starts from 0 to 360, so 500 becomes 360.
  return static_cast<int32_t>(std::clamp<int64_t>(nPos, 0, std::max(nSize - nView, 0)));
}

}  // namespace

// The entries are copies, so this has to run again after a box, the body size or the scale
// changes. It also starts each blink at 0.
void cPlayer::BuildHitBoxList() {
  const int32_t* pHit = World().m_nHit;
  const auto entry = [&](int32_t nType, int nShow, int nColor, const cHitBox* pBox) {
    cHitBoxShow s;
    s.nType = nType;
    s.nMode = pHit[nShow];
    s.nColor = ShowColor(pHit[nColor]);
    if (pBox) {
      s.nOfsX = pBox->nOfsX;
      s.nOfsY = pBox->nOfsY;
      s.nWidth = pBox->nWidth;
      s.nHeight = pBox->nHeight;
    } else {
      s.nWidth = m_nWidth;
      s.nHeight = m_nHeight;
    }
    return s;
  };
  m_vHitShow = {entry(cHitBoxShow::kBody, cEdStage::kHitShowBlock, cEdStage::kHitColorBlock, nullptr),
                entry(cHitBoxShow::kItem, cEdStage::kHitShowItem, cEdStage::kHitColorItem, &m_HitItem),
                entry(cHitBoxShow::kChara, cEdStage::kHitShowChara, cEdStage::kHitColorChara, &m_HitChara),
                entry(cHitBoxShow::kShot, cEdStage::kHitShowShot, cEdStage::kHitColorShot, &m_HitShot)};
  // Larger areas come first so that smaller boxes are drawn over them; equal ones keep the order
  // body, item, character, shot.
  std::stable_sort(m_vHitShow.begin(), m_vHitShow.end(), [](const cHitBoxShow& a, const cHitBoxShow& b) {
    return int64_t{a.nWidth} * a.nHeight > int64_t{b.nWidth} * b.nHeight;
  });
}

void cPlayer::DrawHitBoxes(const cSurfaceRef& target, int bPaused) {
  Draw(target, bPaused);
  cDrawSink& sink = DrawSink();
  const bool bCycled = sink.DisplayMode().nBpp == 8 && g_SystemData.m_bColorAnim;
  for (cHitBoxShow& s : m_vHitShow) {
    if (s.nMode == 1 || s.nMode == 2) {
      const int x = m_rcScreen.nLeft + m_nCellOfsX + (s.nType == cHitBoxShow::kBody ? 0 : s.nOfsX);
      const int y = m_rcScreen.nTop + m_nCellOfsY + (s.nType == cHitBoxShow::kBody ? 0 : s.nOfsY);
      // Outside the colour-animated 8-bit mode the blink count picks the entry: 0 to 7 adds 0, 24
      // to 31 adds 3.
      const int c = bCycled ? s.nColor : s.nColor + s.nBlink / 8;
      if (s.nMode == 2) {
        sink.FillRect(target, x, y, s.nWidth, s.nHeight, c);
      } else if (s.nWidth > 0 && s.nHeight > 0) {
        sink.FillRect(target, x, y, s.nWidth, 1, c);
        sink.FillRect(target, x, y + s.nHeight - 1, s.nWidth, 1, c);
        sink.FillRect(target, x, y, 1, s.nHeight, c);
        sink.FillRect(target, x + s.nWidth - 1, y, 1, s.nHeight, c);
      }
    }
    // Hidden boxes count too, so the four stay in step.
    if (++s.nBlink >= kBlinkPeriod) s.nBlink = 0;
  }
}

void cPlayer::DrawSight(const cSurfaceRef& target, const cSurfaceRef& sight) const {
  const int nKind = m_Entry.m_byVisionShape;
  if (nKind == 0) return;
  int32_t nW = 0;
  int32_t nH = 0;
  if (!DrawSink().SurfaceSize(sight, nW, nH)) return;
  // Lays the picture's centre on the cell's centre: width 1280, cell 32 and screen left 100 start
  // at 524. For shapes 2 and 4 the centre moves ahead: with sight 100 and sign 1 the start is 440.
  int64_t sx = int64_t{nW} / 2 - m_nCellW / 2 - m_rcScreen.nLeft;
  if (nKind == 2 || nKind == 4)
    sx += int64_t{FacingSign()} * (m_nCellW / 2) - int64_t{FacingSign()} * m_nSight;
  const int64_t sy = int64_t{nH} / 2 - m_nCellH / 2 - m_rcScreen.nTop;
  DrawSink().Blt(target, 0, 0, 640, 480, sight, ClampWindow(sx, nW, 640), ClampWindow(sy, nH, 480), 1);
}
