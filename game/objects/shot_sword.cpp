// The swing of a sword around its user, and the drawing of shots and
// swings.
#include <algorithm>

#include "data_model/database.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/play_math.h"
#include "game/objects/shot.h"
#include "game/objects/stage_world.h"

namespace {

// Graphics are numbered down the sheet; after this many rows the numbering goes on in the next
// pair of columns.
const int32_t kShotRows = 30;
// The order within a type is left, right, left copy, right copy, as the index in Draw computes it.
const int kSwordSurfaces = 4;  // per sword type

}  // namespace

// Converts the user's screen rectangle to stage dots and sets the sword against one of its sides.
// It needs a current m_rcScreen and the sword's size for this position, so UpdateSword prepares
// both first.
void cShot::SwordPlace(const cCharaBase& user, const cSwordPos& pos, int nScale) {
  const cStageWorld& world = World();
  const double sx = world.m_ScrollX.m_dPos;
  const double sy = world.m_ScrollY.m_dPos;
  const cDotRect& rc = user.m_rcScreen;
  const int32_t cx = rc.nLeft + user.m_nCellW / 2;
  const int32_t cy = rc.nTop + user.m_nCellH / 2;
  const bool bRight = user.m_nDir == 1;
  switch (pos.m_nDir) {
    case 1:  // behind
      m_nDir = bRight ? 0 : 1;
      m_dX = bRight ? sx + rc.nLeft - m_nWidth : sx + rc.nRight + 1;
      m_dY = sy + cy - m_nHeight / 2;
      break;
    case 2:  // above
      m_dX = sx + cx - m_nWidth / 2;
      m_dY = sy + rc.nTop - m_nHeight;
      break;
    case 3:  // below
      m_dX = sx + cx - m_nWidth / 2;
      m_dY = sy + rc.nBottom + 1;
      break;
    default:  // in front
      m_dX = bRight ? sx + rc.nRight + 1 : sx + rc.nLeft - m_nWidth;
      m_dY = sy + cy - m_nHeight / 2;
      break;
  }
  const double dOfsX = static_cast<double>(pos.m_nOfsX) * nScale;
  const double dOfsY = static_cast<double>(pos.m_nOfsY) * nScale;
  // Offsets are stored for a user facing left, and the flip flags mirror them for the right. With
  // an offset of -8, scale 2 and m_bFlipX set, facing right moves the sword by +16.
  m_dX += bRight && pos.m_bFlipX ? -dOfsX : dOfsX;
  m_dY += bRight && pos.m_bFlipY ? -dOfsY : dOfsY;
  HoldInStage();
  KeepInAreaY(2);
}

// Runs one step of the swing and returns 1 when it is over: the user is gone, the type has no such
// position, or the last position has run out.
int cShot::UpdateSword() {
  cCharaBase* pUser = User();
  // The serial number detects a different object behind the user's pointer.
  if (!pUser || pUser->m_nSerial != m_nUserSerial) return 1;
  const int nType = m_Param.m_byMove;
  const int nCount = SwordPosCount(nType);
  const cSwordPos* pPos = nCount > 0 ? SwordPosAt(nType, m_nSwordPos) : nullptr;
  if (!pPos) return 1;
  pUser->UpdateScreenRect();
  // Must come before SwordPlace, which turns the sword round for a position behind the user.
  m_nDir = pUser->m_nDir;
  const int nScale = std::max<int>(m_Param.m_cGiant, 1);
  // The size changes only when a position begins. The base size stays unscaled because Draw uses
  // it as the source rectangle; the cell and hit sizes carry the scale.
  if (m_nSwordStep == 0) {
    const int32_t w = SwordDots(pPos->m_nWidth);
    const int32_t h = SwordDots(pPos->m_nHeight);
    m_nBaseCellW = m_nBaseWidth = m_Hit.nBaseWidth = w;
    m_nBaseCellH = m_nBaseHeight = m_Hit.nBaseHeight = h;
    m_nCellW = m_nWidth = m_Hit.nWidth = w * nScale;
    m_nCellH = m_nHeight = m_Hit.nHeight = h * nScale;
  }
  SwordPlace(*pUser, *pPos, nScale);
  ++m_nSwordStep;
  // The count is compared after the increment: m_nTime = 2 with one substep gives 12, so the
  // thirteenth call still places this position and then moves on.
  const int64_t nSteps = int64_t{pPos->m_nTime} * 6 * std::max(World().m_nSubSteps, 1);
  if (m_nSwordStep > nSteps) {
    m_nSwordStep = 0;
    if (++m_nSwordPos >= nCount) return 1;
  }
  return 0;
}

void cShot::Draw(const cSurfaceRef& target, int bHold) {
  if (m_Param.m_bTransparent) return;
  const cDotRect& rc = m_rcScreen;
  const int nScale = std::max<int>(m_Param.m_cGiant, 1);
  const bool bEnlarged = nScale > 1;
  if (m_bShot) {
    // A held drawing reads the frame without advancing it, so the animation stands still.
    const int32_t nFrame = bHold ? m_Anime.Seq.GetFrame() : m_Anime.Seq.Step();
    if (m_nGraphic < 0) return;
    const cSurfaceRef src =
        OffScreenSurface(AltSheetIndex(kOffScreenShot + (m_nDir == 1 ? 1 : 0), bEnlarged));
    // Each graphic has its frames side by side, two columns apart from the next group. Graphic 65
    // lies in row 5, with its frames from column 4 on.
    const int64_t sx = (int64_t{m_nGraphic / kShotRows} * 2 + nFrame) * kShotCell;
    const int64_t sy = int64_t{m_nGraphic % kShotRows} * kShotCell;
    if (!SurfaceHasPoint(src, sx, sy)) return;
    if (bEnlarged) {
      DrawSink().BltStretch(target, rc.nLeft, rc.nTop, m_nCellW, m_nCellH, src, static_cast<int>(sx),
                            static_cast<int>(sy), kShotCell, kShotCell, 1);
    } else {
      DrawSink().Blt(target, rc.nLeft, rc.nTop, kShotCell, kShotCell, src, static_cast<int>(sx),
                     static_cast<int>(sy), 1);
    }
    return;
  }
  if (SwordPosCount(m_Param.m_byMove) == 0) return;
  const cSwordPos* pPos = SwordPosAt(m_Param.m_byMove, m_nSwordPos);
  if (!pPos) return;
  // Enlarged swings read the copies, unless stretching reads the video
  // memory (DirectDraw with "DD_VideoStretch").
  const cDisplayMode mode = DrawSink().DisplayMode();
  const bool bCopy = bEnlarged && !(!mode.bDirect3D && mode.bVideoStretch);
  // For example, type 3 facing right and read from the copy gives 12 + 1 + 2 = 15. An index past
  // the end of the list draws nothing.
  const int64_t nIndex = int64_t{m_Param.m_byMove} * kSwordSurfaces + (m_nDir == 1 ? 1 : 0) + (bCopy ? 2 : 0);
  const std::vector<cSurfaceRef>& vSurface = World().m_vSwordSurface;
  if (nIndex >= static_cast<int64_t>(vSurface.size())) return;
  const cSurfaceRef& src = vSurface[static_cast<size_t>(nIndex)];
  const int32_t sx = SwordDots(pPos->m_nSrcX);
  const int32_t sy = SwordDots(pPos->m_nSrcY);
  if (!SurfaceHasPoint(src, sx, sy)) return;
  // Only the target size is enlarged; the source stays the unscaled base cell.
  if (bEnlarged) {
    DrawSink().BltStretch(target, rc.nLeft, rc.nTop, m_nCellW, m_nCellH, src, sx, sy, m_nBaseCellW,
                          m_nBaseCellH, 1);
  } else {
    DrawSink().Blt(target, rc.nLeft, rc.nTop, m_nBaseCellW, m_nBaseCellH, src, sx, sy, 1);
  }
}
