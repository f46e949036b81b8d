/*
 * Moves the player, sizes its body and hit boxes, and overrides cCharaBase's flow-frame hooks.
 * SetMoveKind picks the stage's hit ranges for walking or flying, scales them on request and
 * rebuilds the list of displayed boxes. MoveX and MoveY turn walk and knock speeds into a
 * position, then OnMoveX and OnMoveY centre the screen on the body and bound it. UpdateScreenRect
 * reads both position and scroll, so it gives the new place only when called after them. RunFlows
 * uses m_bJumpRan to decide whether a held jump key still counts.
 */
#include "game/objects/player.h"

#include <algorithm>

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/input.h"
#include "game/objects/play_digest.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

std::vector<cPlayer> g_PlayerList;

namespace {

// Unless the axis scrolls by itself, the screen centres the body, kept in
// the movable range.
void FollowCamera(cScrollAxis& a, double dBody, int32_t nSize) {
  if (a.m_bAuto) return;
  // Half the view less half the body is the gap before a centred body: view 640 and width 32 give
  // 304, so a body at 1000 puts the scroll at 696. The lower limit is applied last, so an area
  // smaller than the view rests at m_nMin.
  const double dPos = dBody - (a.m_nView / 2 - nSize / 2);
  a.m_dPos = std::max<double>(std::min<double>(dPos, a.m_nMax - a.m_nView), a.m_nMin);
}

int32_t ScreenDots(int64_t n) {
  const int64_t kLimit = 1073741824;  // 2^30
  return static_cast<int32_t>(std::clamp(n, -kLimit, kLimit));
}

}  // namespace

cPlayer::cPlayer(const cPlayer& src) : cCharaBase(src, 0) {
  CopyOwn(src);
}

cPlayer& cPlayer::operator=(const cPlayer& src) {
  CopyFromChara(src);
  return *this;
}

// The player's own fields are listed by hand; a new one has to be added here, or copies and
// assignments will not carry it over.
void cPlayer::CopyOwn(const cPlayer& src) {
  m_nJumpKeyCount = src.m_nJumpKeyCount;
  m_bJumpKeyReleased = src.m_bJumpKeyReleased;
  m_bJumpDisabled = src.m_bJumpDisabled;
  m_dSpeedFactor = src.m_dSpeedFactor;
  m_bJumpRan = src.m_bJumpRan;
  m_nPrevDir = src.m_nPrevDir;
  m_bPosSaved = src.m_bPosSaved;
  m_SavedMoveRect = src.m_SavedMoveRect;
  m_bRestorePending = src.m_bRestorePending;
  m_vTouched = src.m_vTouched;
  m_nBlockAction = src.m_nBlockAction;
  m_dBlockStrength = src.m_dBlockStrength;
  m_nBlockTimer = src.m_nBlockTimer;
  m_nFloorItemWait = src.m_nFloorItemWait;
  m_nFrameCount = src.m_nFrameCount;
  m_HitItem = src.m_HitItem;
  m_vHitShow = src.m_vHitShow;
  m_vPendingFlowChange = src.m_vPendingFlowChange;
  m_bIgnoreInput = src.m_bIgnoreInput;
  m_bIgnoreNewPress = src.m_bIgnoreNewPress;
}

void cPlayer::CopyFromChara(const cCharaBase& src) {
  cCharaBase::CopyFromChara(src);
  // A source that is not a player changes the base part only, and self-assignment skips the own
  // fields.
  if (const cPlayer* p = dynamic_cast<const cPlayer*>(&src); p && p != this) CopyOwn(*p);
}

const cInput& cPlayer::Input() const {
  const size_t n = m_Entry.m_byPlayerNo;
  return n < g_vInput.size() ? g_vInput[n] : g_vInput.at(0);
}

void cPlayer::BodySize(int nKind, int32_t& nWidth, int32_t& nHeight, int32_t& nCellOfsX,
                       int32_t& nCellOfsY) const {
  const bool bFly = nKind != kMoveWalk;
  nWidth = StageHit(bFly ? cEdStage::kHitPlayerFlyBlockW : cEdStage::kHitPlayerWalkBlockW);
  nHeight = StageHit(bFly ? cEdStage::kHitPlayerFlyBlockH : cEdStage::kHitPlayerWalkBlockH);
  const bool bBottom = StageHit(bFly ? cEdStage::kHitPosPlayerFlyBlock : cEdStage::kHitPosPlayerWalkBlock) != 0;
  // The offsets place the body in a 32-dot cell: width 20 gives 6 on the left; height 28 gives 4
  // above when it stands on the cell's bottom, 2 when centred.
  nCellOfsX = (32 - nWidth) / 2;
  nCellOfsY = bBottom ? 32 - nHeight : (32 - nHeight) / 2;
}

void cPlayer::Setup(int32_t nSerial, cEdChara& entry, double x, double y) {
  // This changes the caller's entry itself; a scale of 0 would multiply the sizes to nothing.
  if (entry.m_byGiant == 0) entry.m_byGiant = 1;
  Reset(&entry, x, y, 0);
  int32_t nW, nH, nOfsX, nOfsY;
  BodySize(kMoveWalk, nW, nH, nOfsX, nOfsY);
  Init(nSerial, m_Entry.m_byControl, m_Entry.m_byPlayerNo, m_Entry.m_byForce, m_Entry.m_wGraphicNo, nullptr,
       0, nOfsX, nOfsY, nW, nH, 32, 32, 1, kMoveWalk, 0);
  SetMoveKind(m_Entry.m_byFly, 0, 0, 0);
  SetScale(m_Entry.m_byGiant, 1, 1);
  m_nDir = m_Entry.m_bRight;
  m_nPrevDir = m_nDir;
  m_bPosSaved = m_bRestorePending = 0;
  m_bJumpBlocked = 0;
  m_dSpeedFactor = 4.0 / std::max(World().m_nSubSteps, 1);
  m_bJumpDisabled = 0;
  m_nJumpKeyCount = 0;
  m_bJumpKeyReleased = 1;
  m_nBlockAction = 0;
  m_dBlockStrength = 0.0;
  m_nBlockTimer = 0;
  m_nFrameCount = 0;
  // Built again because the list holds copies of the sizes, and the one SetMoveKind made predates
  // SetScale.
  BuildHitBoxList();
  m_vTouched.clear();
  SetFlows(m_Entry.m_vFlow, 0, -1);
}

void cPlayer::SetMoveKind(int nKind, int bApplyScale, int bSave, int bRestoreLater) {
  const int nOld = m_Entry.m_byFly;
  m_Entry.m_byFly = static_cast<uint8_t>(nKind);
  cObj::SetMoveKind(nKind);
  if (bSave) {
    m_bPosSaved = 1;
    m_SavedMoveRect = {m_dX, m_dY, m_dRight, m_dBottom};
  }
  if (nKind != nOld) {
    m_nChangeCount = 2;
    if (bRestoreLater) m_bRestorePending = 1;
    // Ending flight clears the walk, knock and current speeds, so no flying motion carries into
    // the walk. A change to any other kind starts in the air unless m_bOld817 is set.
    if (nOld != kMoveWalk && nKind == kMoveWalk) {
      m_dVX = m_dVY = m_dWalkX = m_dWalkY = 0.0;
      m_dKnockX = m_dKnockY = m_dPrevKnockY = 0.0;
    } else if (nKind != kMoveWalk && !g_SystemData.m_bOld817) {
      m_bAirborne = 1;
      m_nFallCount = World().m_nSubSteps8;
    }
  }
  // Sizes start from the stage's unscaled ranges each time, so repeated changes do not multiply
  // the scale twice.
  BodySize(nKind, m_nBaseWidth, m_nBaseHeight, m_nBaseCellOfsX, m_nBaseCellOfsY);
  m_nWidth = m_nBaseWidth;
  m_nHeight = m_nBaseHeight;
  m_nCellOfsX = m_nBaseCellOfsX;
  m_nCellOfsY = m_nBaseCellOfsY;
  m_nCellW = m_nBaseCellW = 32;
  m_nCellH = m_nBaseCellH = 32;
  const bool bFly = m_bFly != 0;
  switch (m_Entry.m_byBodyHitRange) {
    case 0:
      SetCharaHitBox(StageHit(bFly ? cEdStage::kHitPosPlayerFlyChara : cEdStage::kHitPosPlayerWalkChara),
                     StageHit(bFly ? cEdStage::kHitPlayerFlyCharaW : cEdStage::kHitPlayerWalkCharaW),
                     StageHit(bFly ? cEdStage::kHitPlayerFlyCharaH : cEdStage::kHitPlayerWalkCharaH));
      break;
    case 1:
      SetCharaHitBox(0, StageHit(cEdStage::kHitPlayerShotW), StageHit(cEdStage::kHitPlayerShotH));
      break;
    case 2:
      SetCharaHitBox(0, StageHit(cEdStage::kHitPlayerShotCharaW), StageHit(cEdStage::kHitPlayerShotCharaH));
      break;
    default:
      SetCharaHitBox(0, 32, 32);
      break;
  }
  CentreHitBox(m_HitShot, StageHit(cEdStage::kHitPlayerShotW), StageHit(cEdStage::kHitPlayerShotH), m_nCellOfsX,
               m_nCellOfsY);
  CentreHitBox(m_HitItem, StageHit(cEdStage::kHitPlayerItemW), StageHit(cEdStage::kHitPlayerItemH), m_nCellOfsX,
               m_nCellOfsY);
  // At scale 2 a 20 x 28 body at offset 6, 4 becomes 40 x 56 at 12, 8 in a 64-dot cell. The
  // m_nBase fields keep the unscaled values.
  if (bApplyScale) {
    const int s = m_Entry.m_byGiant;
    m_nWidth *= s;
    m_nHeight *= s;
    m_nCellOfsX *= s;
    m_nCellOfsY *= s;
    m_nCellW *= s;
    m_nCellH *= s;
    for (cHitBox* h : {&m_HitChara, &m_HitShot, &m_HitItem}) ScaleHitBox(*h, s);
  }
  BuildHitBoxList();
}

// The saved position is put back on the first call with a nonzero counter; clearing the pending
// flag keeps later calls from pulling the player back again.
int cPlayer::RestoreAfterChange() {
  if (m_nChangeCount == 0) return 0;
  if (m_bRestorePending && m_bPosSaved) {
    m_bRestorePending = 0;
    m_dX = m_SavedMoveRect.dX;
    m_dY = m_SavedMoveRect.dY;
    m_dRight = m_SavedMoveRect.dRight;
    m_dBottom = m_SavedMoveRect.dBottom;
  }
  return m_nChangeCount > 0 ? 1 : 0;
}

void cPlayer::UpdateScreenRect() {
  const cScrollAxis& sx = World().m_ScrollX;
  const cScrollAxis& sy = World().m_ScrollY;
  // With automatic scroll both numbers are cut to whole dots before subtracting, otherwise the
  // difference is cut: position 100.5, scroll 50.75 and offset 0 give 50 in the first case, 49 in
  // the second.
  const int64_t nLeft = sx.m_bAuto ? int64_t{TruncPos(m_dX)} - TruncPos(sx.m_dPos) - m_nCellOfsX
                                   : TruncPos(m_dX - sx.m_dPos - m_nCellOfsX);
  const int64_t nTop = sy.m_bAuto ? int64_t{TruncPos(m_dY)} - TruncPos(sy.m_dPos) - m_nCellOfsY
                                  : TruncPos(m_dY - sy.m_dPos - m_nCellOfsY);
  m_rcScreen.nLeft = ScreenDots(nLeft);
  m_rcScreen.nTop = ScreenDots(nTop);
  m_rcScreen.nRight = ScreenDots(int64_t{m_rcScreen.nLeft} + m_nCellW - 1);
  m_rcScreen.nBottom = ScreenDots(int64_t{m_rcScreen.nTop} + m_nCellH - 1);
}

int cPlayer::IsNotTouching(int32_t nSerial) const {
  return std::find(m_vTouched.begin(), m_vTouched.end(), nSerial) == m_vTouched.end() ? 1 : 0;
}

void cPlayer::ForgetTouch(int32_t nSerial) {
  m_vTouched.erase(std::remove(m_vTouched.begin(), m_vTouched.end(), nSerial), m_vTouched.end());
}

void cPlayer::ScaleHookX(int nNew) {
  for (cHitBox* h : {&m_HitChara, &m_HitShot, &m_HitItem}) ScaleHitBox(*h, nNew);
  OnMoveX();
  OnMoveY();
}

void cPlayer::UpdateRectX() {
  for (cHitBox* h : {&m_HitChara, &m_HitShot, &m_HitItem}) BoxFollowX(*h, m_dX);
}

void cPlayer::UpdateRectY() {
  for (cHitBox* h : {&m_HitChara, &m_HitShot, &m_HitItem}) BoxFollowY(*h, m_dY);
}

int cPlayer::OnMoveX() {
  FollowCamera(World().m_ScrollX, m_dX, m_nWidth);
  return KeepInAreaX(m_bFly ? 0 : 1);
}

int cPlayer::OnMoveY() {
  FollowCamera(World().m_ScrollY, m_dY, m_nHeight);
  return KeepInAreaY(m_bFly ? 0 : 1);
}

int cPlayer::MoveX() {
  // A knock replaces walking until it is 0 again; the two are not added.
  if (m_dKnockX != 0.0) {
    m_dVX = m_dKnockX;
  } else if (m_dWalkX != 0.0) {
    ApplyFriction(m_dWalkX, m_bFrictionX);
    if (m_nBlockTimer > 0 && m_nBlockAction == kBlockIce) {
      const int32_t m = std::max(World().m_nSubSteps, 1);
      // Ice adds a braking step that shrinks to 0 as the strength nears 1. With four sub-steps,
      // factor 1.0 and strength 0.5 it is 0.5 / 4 / 60, about 0.0021.
      MoveToZero(m_dWalkX, (1.0 - m_dBlockStrength) * m_dSpeedFactor / m / 60.0);
    }
    m_dVX += m_dWalkX;
  }
  const double dLimit = World().m_dSpeedLimitStep;
  m_dVX = std::clamp(m_dVX, -dLimit, dLimit);
  m_dX += m_dVX;
  OnMoveX();
  return 0;
}

int cPlayer::MoveY() {
  // Runs first, since the test below depends on the merged m_dKnockY. Walking passes mode 2 and
  // ignores m_dWalkY, which only flight adds.
  MergeKnockY();
  int nMode = m_bFly ? 0 : 2;
  if (m_dKnockY == 0.0 && m_bFly) {
    ApplyFriction(m_dWalkY, m_bFrictionY);
    m_dVY += m_dWalkY;
  }
  const int r = StepY(nMode);
  OnMoveY();
  if (!m_bFly && (r == kAreaBottomMargin || r == kAreaClampedBottom)) return 7;
  return r;
}

void cPlayer::FlowFrameScroll() {
  if (!g_SystemData.m_bOld212) {
    cCharaBase::FlowFrameScroll();
    return;
  }
  const cStageWorld& world = World();
  if (m_bFly) {
    m_dVX = world.m_ScrollX.m_bAtEdge ? 0.0 : world.m_ScrollX.m_dRate;
    m_dVY = world.m_ScrollY.m_bAtEdge ? 0.0 : world.m_ScrollY.m_dRate;
  } else {
    m_dVX = 0.0;
  }
}

void cPlayer::FlowFrameBegin(int bChangeEnded) {
  m_bJumpRan = 0;
  if (bChangeEnded) m_bRestorePending = 0;
}

int cPlayer::FlowFrameEndsOnRemove() const {
  return 0;
}

void cPlayer::FlowFrameBeforeRemovals() {
  std::vector<cEdCmd> vPending;
  // Swapped out first: commands queued while these run land in the emptied list and wait for the
  // next call, and the vector being walked stays untouched.
  vPending.swap(m_vPendingFlowChange);
  for (cEdCmd& cmd : vPending) CmdFlowChange(*this, cmd, 1);
}

void cPlayer::FlowFrameAfterGroups() {
  ++m_nFrameCount;
}

int cPlayer::RunFlows(int bDeathOnly) {
  const int r = FlowFrame(bDeathOnly);
  // Jump sets the flag unless it returns early, as it does in flight, so a frame without a working
  // jump command restarts the key count.
  if (!m_bJumpRan) ResetJumpKey();
  return r;
}

void cPlayer::ResetJumpKey() {
  m_nJumpKeyCount = 0;
  m_bJumpKeyReleased = 1;
  m_bJumpBlocked = 0;
}

void cPlayer::AddToDigest(cPlayDigest& digest) const {
  cCharaBase::AddToDigest(digest);
  digest.AddI32(m_nJumpKeyCount);
  digest.AddI32(m_bJumpKeyReleased);
  digest.AddI32(m_nFrameCount);
  digest.AddI32(m_nBlockAction);
  digest.AddI32(m_nBlockTimer);
  digest.AddI32(m_bAirborne);
  digest.AddI32(m_bJumping);
  // Only the number of touched objects enters the digest, not their serials.
  digest.AddI32(static_cast<int32_t>(m_vTouched.size()));
}
