/*
 * Takes a character from its palette entry through activation and movement to the codes that mean
 * its removal. Setup copies the entry by way of Reset and derives body, hit boxes, skipped axes
 * and flows from that copy, so the later methods read m_Entry and not the palette. TestOnScreen
 * has to run over a group's members before TestActive does, because a mark set by one member lets
 * the others act. MoveX and MoveY turn knock and walk speeds into a step and translate its area
 * result.
 */
#include "game/objects/chara.h"

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/play_digest.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

cChara::cChara(const cChara& src, int bScratch) : cCharaBase(src, bScratch) {
  CopyOwn(src);
}

void cChara::CopyOwn(const cChara& src) {
  m_bOnScreenAct = src.m_bOnScreenAct;
  m_bActiveTick = src.m_bActiveTick;
  m_DropItem = src.m_DropItem;
  m_nIconTimer = src.m_nIconTimer;
  m_bSkipX = src.m_bSkipX;
  m_bSkipY = src.m_bSkipY;
  m_bActivated = src.m_bActivated;
}

// A source that is not a cChara has no such fields to give, so this character then keeps its own
// drop item and activation state.
void cChara::CopyFromChara(const cCharaBase& src) {
  cCharaBase::CopyFromChara(src);
  if (const cChara* p = dynamic_cast<const cChara*>(&src); p && p != this) CopyOwn(*p);
}

cItem* cChara::GetDropItem() {
  return &m_DropItem;
}

void cChara::Setup(int32_t nSerial, cEdChara& entry, const cItem* pDropItem, double x, double y,
                   int16_t sClone) {
  // This changes the palette entry itself, and must come before Reset, which copies the entry into
  // m_Entry.
  if (entry.m_byGiant == 0) entry.m_byGiant = 1;
  Reset(&entry, x, y, sClone);
  const bool bFly = m_Entry.m_byFly != kMoveWalk;
  int32_t nW = 32;
  int32_t nH = 32;
  int32_t nOfsX = 0;
  int32_t nOfsY = 0;
  if (!m_Entry.m_bBlock) {
    nW = StageHit(bFly ? cEdStage::kHitEnemyFlyBlockW : cEdStage::kHitEnemyWalkBlockW);
    nH = StageHit(bFly ? cEdStage::kHitEnemyFlyBlockH : cEdStage::kHitEnemyWalkBlockH);
    const bool bBottom = StageHit(bFly ? cEdStage::kHitPosEnemyFlyBlock : cEdStage::kHitPosEnemyWalkBlock) != 0;
    // The body is centred in the 32-dot cell or stands on its bottom. A body of 24 x 28 gets the x
    // offset 4 and the y offset 4 at the bottom, or 2 when centred.
    nOfsX = (32 - nW) / 2;
    nOfsY = bBottom ? 32 - nH : (32 - nH) / 2;
  }
  Init(nSerial, m_Entry.m_byControl, m_Entry.m_byPlayerNo, m_Entry.m_byForce, m_Entry.m_wGraphicNo, nullptr,
       0, nOfsX, nOfsY, nW, nH, 32, 32, m_Entry.m_bRight, m_Entry.m_byFly, sClone);
  const int32_t nShotW = StageHit(cEdStage::kHitEnemyShotW);
  const int32_t nShotH = StageHit(cEdStage::kHitEnemyShotH);
  // A character that is a block starts with an empty body hit box and a shot box filling the whole
  // cell; the stage's hit ranges are not used for it.
  if (m_Entry.m_bBlock) {
    m_HitChara = cHitBox();
    m_HitShot = cHitBox();
    m_HitShot.nWidth = m_HitShot.nBaseWidth = 32;
    m_HitShot.nHeight = m_HitShot.nBaseHeight = 32;
  } else {
    switch (m_Entry.m_byBodyHitRange) {
      case 0:
        SetCharaHitBox(StageHit(bFly ? cEdStage::kHitPosEnemyFlyChara : cEdStage::kHitPosEnemyWalkChara),
                       StageHit(bFly ? cEdStage::kHitEnemyFlyCharaW : cEdStage::kHitEnemyWalkCharaW),
                       StageHit(bFly ? cEdStage::kHitEnemyFlyCharaH : cEdStage::kHitEnemyWalkCharaH));
        break;
      case 1:
        SetCharaHitBox(0, nShotW, nShotH);
        break;
      case 2:
        SetCharaHitBox(0, StageHit(cEdStage::kHitEnemyShotCharaW), StageHit(cEdStage::kHitEnemyShotCharaH));
        break;
      default:
        SetCharaHitBox(0, m_nCellW, m_nCellH);
        break;
    }
    CentreHitBox(m_HitShot, nShotW, nShotH, m_nCellOfsX, m_nCellOfsY);
  }
  // The boxes above are laid out at scale 1, so the palette scale is applied only once they are in
  // place.
  SetScale(m_Entry.m_byGiant, 1, 1);
  m_bActiveTick = 0;
  m_nIconTimer = 0;
  if (pDropItem) {
    m_DropItem = *pDropItem;
  } else {
    m_DropItem.m_Item.m_wGraphicNo = 0;
  }
  // Range 1 leaves out y, 2 leaves out x and 3 both; another value tests both axes.
  m_bSkipX = m_Entry.m_byActRange == 2 || m_Entry.m_byActRange == 3;
  m_bSkipY = m_Entry.m_byActRange == 1 || m_Entry.m_byActRange == 3;
  m_bActivated = 0;
  m_Anime.Seq.Set(bFly ? 0 : 1, 1);
  SetFlows(m_Entry.m_vFlow, 0, -1);
}

void cChara::SetCellPos(int nColumn, int nRow) {
  const cStageWorld& world = World();
  m_dX = (nColumn + world.m_ScrollX.m_nMargin) * 32.0 + m_nBaseCellOfsX + 0.5;
  m_dY = (nRow + world.m_ScrollY.m_nMargin) * 32.0 + m_nBaseCellOfsY;
  const int nScale = m_Entry.m_byGiant;
  // The body grows to the right of m_dX, so half of the extra width is taken off to keep it
  // centred on the cell: scale 2 with a base width of 32 moves it 16 dots left.
  if (nScale != 1) m_dX -= (nScale - 1) * (m_nBaseWidth / 2);
  AdjustPosOnScale(nScale, 1, 1);
  OnMoveX();
  OnMoveY();
}

void cChara::ScaleHookX(int nNew) {
  // A block's boxes both follow the scaled body exactly, so they take its current size and nNew is
  // not needed.
  if (m_Entry.m_bBlock) {
    for (cHitBox* h : {&m_HitChara, &m_HitShot}) {
      h->nOfsX = h->nOfsY = 0;
      h->nWidth = m_nWidth;
      h->nHeight = m_nHeight;
    }
  } else {
    ScaleHitBox(m_HitChara, nNew);
    ScaleHitBox(m_HitShot, nNew);
  }
  OnMoveX();
  OnMoveY();
}

void cChara::UpdateRectX() {
  BoxFollowX(m_HitChara, m_dX);
  BoxFollowX(m_HitShot, m_dX);
}

void cChara::UpdateRectY() {
  BoxFollowY(m_HitChara, m_dY);
  BoxFollowY(m_HitShot, m_dY);
}

int cChara::OnMoveX() {
  return KeepInAreaX(2);
}

int cChara::OnMoveY() {
  return KeepInAreaY(2);
}

int cChara::MoveX() {
  // A knock replaces the velocity outright. While it lasts the walk speed is neither added nor
  // worn down by friction, so walking resumes afterwards with the speed it had.
  if (m_dKnockX != 0.0) {
    m_dVX = m_dKnockX;
  } else if (m_dWalkX != 0.0) {
    ApplyFriction(m_dWalkX, m_bFrictionX);
    m_dVX += m_dWalkX;
  }
  int r = StepX(2);
  OnMoveX();
  return r == kAreaClamped ? kMoveGone : r;
}

int cChara::MoveY() {
  MergeKnockY();
  // Only flyers walk vertically. The knock is merged first because this test depends on what is
  // left of it.
  if (m_dKnockY == 0.0 && m_bFly && m_dWalkY != 0.0) {
    ApplyFriction(m_dWalkY, m_bFrictionY);
    m_dVY += m_dWalkY;
  }
  const int r = StepY(2);
  OnMoveY();
  // A flyer is gone at either end of the area. For a walker only the bottom counts, and already at
  // the margin; being clamped at the top passes through as an ordinary result, so a high jump does
  // not remove it.
  if (m_bFly) return r == kAreaClamped || r == kAreaClampedBottom ? kMoveGoneY : r;
  return r == kAreaBottomMargin || r == kAreaClampedBottom ? kMoveFallen : r;
}

int cChara::RunFlows(int bDeathOnly) {
  return FlowFrame(bDeathOnly);
}

// Called repeatedly for one command: it waits while the character is busy, starts the jump once,
// then watches for the landing. w.bBegun tells the last stage from the first two, and m_nRemain =
// 0 ends the command.
void cChara::Jump(cCmdRun* pRun) {
  if (!pRun) return;
  cCmdRun& run = *pRun;
  cCmdWork& w = run.m_Work;
  const bool bBusy = m_bAirborne || m_bJumpBlocked || m_bKnocked;
  // Under this switch a busy character simply skips the call, without counting a wait, and the
  // landing does not end the command here.
  if (g_SystemData.m_bOld747) {
    if (bBusy || m_nFallCount) return;
    w.bBegun = 1;
    if (run.m_pCmd) World().Services().PlayDbSE(run.m_pCmd->m_wSound);
  } else if (w.bBegun) {
    if (IsOnGround()) {
      m_bJumpBlocked = m_bKnocked = 0;
      run.m_nRemain = 0;
    }
    return;
  } else {
    const bool bWaitFall = g_SystemData.m_bOld844Enemy ? m_nFallCount != 0 : m_bJumping != 0;
    if (bBusy || bWaitFall) {
      // The wait is limited to four sixtieths of a second: with 2 sub-steps the eighth busy call
      // gives up. The command then ends without a jump, but the blocked and knocked states are
      // cleared.
      if (++w.nWait >= 4 * World().m_nSubSteps) {
        w.bBegun = 1;
        m_bJumpBlocked = m_bKnocked = 0;
        run.m_nRemain = 0;
      }
      return;
    }
    w.bBegun = 1;
    PlayCmdSound(run);
  }
  m_dVY = run.m_Work.dWork[kWorkJumpSpeed];
  m_bJumping = 1;
  m_nJumpPhase = 1;
  m_bRide = 0;
}

int cChara::TestOnScreen(std::vector<uint8_t>& vMarks) {
  if (!IsOnScreenAxes(m_bSkipX, m_bSkipY)) {
    m_bOnScreenAct = 0;
    return 0;
  }
  m_bOnScreenAct = 1;
  if (m_Entry.m_bGroup && m_Entry.m_wGroupNo < vMarks.size()) vMarks[m_Entry.m_wGroupNo] = 1;
  return 1;
}

int cChara::TestActive(const std::vector<uint8_t>& vMarks) {
  // The group number is checked against the size of vMarks, as in TestOnScreen, so a number beyond
  // the table acts as no group.
  const bool bMarked = m_Entry.m_bGroup && m_Entry.m_wGroupNo < vMarks.size() && vMarks[m_Entry.m_wGroupNo];
  if (!m_bOnScreenAct && !bMarked) {
    const bool bWalks = !m_bFly;
    // A walker that leaves the screen in mid-jump, or in mid-air after having been active, goes on
    // acting so that it does not hang there. A flyer stops at once.
    if (!(bWalks && (m_bJumping || (m_bActivated && m_bAirborne)))) return 0;
  }
  m_bActivated = 1;
  // After the first activation no axis is left to test, so the character stays active wherever it
  // goes.
  if (m_Entry.m_byActJudge == 1) m_bSkipX = m_bSkipY = 1;
  UpdateScreenRect();
  return 1;
}

void cChara::DrawItemIcon(const cSurfaceRef& target) {
  if (!m_DropItem.m_bPlaced || !IsOnScreen() || m_Entry.m_bTransparent || m_DropItem.m_Item.m_bTransparent)
    return;
  if (m_nIconTimer >= kIconHidden) {
    // The item's own 16 x 16 icon, centred over the cell and above its top.
    const cEdItem& item = m_DropItem.m_Item;
    // A quarter of a 32-dot item cell is half the icon's width: a cell 32 wide at 100 puts the
    // icon at 108 to 124, around the centre 116.
    const int x = m_rcScreen.nLeft + m_nCellW / 2 - m_DropItem.m_nCellW / 4;
    const int y = m_rcScreen.nTop - m_DropItem.m_nCellH / 2;
    DrawGraphicIcon(target, x, y, item.m_byGraphicKind, item.m_wGraphicNo, item.m_wFrame);
  }
  // The timer runs only on frames that pass the test at the top, so the blinking pauses while the
  // character is off screen or transparent.
  if (++m_nIconTimer >= kIconPeriod) m_nIconTimer = 0;
}

void cChara::AddToDigest(cPlayDigest& digest) const {
  cCharaBase::AddToDigest(digest);
  digest.AddI32(m_bActivated);
  digest.AddI32(m_bActiveTick);
  digest.AddI32(m_nIconTimer);
  m_DropItem.AddToDigest(digest);
}
