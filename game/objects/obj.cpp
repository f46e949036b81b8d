/*
 * Holds the basic state of a stage object: position, speeds, size, graphic cell and movement kind,
 * with the hit box arithmetic beside it. Sizes and offsets exist as base values and as scaled
 * ones; Init sets both alike, and later scaling works from the base. Hit boxes likewise take their
 * edges from the position in a separate step, so a scaled box has to follow the object again
 * before it is tested.
 */
#include "game/objects/obj.h"

#include "game/objects/play_digest.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

// Edges are inclusive, so boxes that share one row or column of dots hit.
int RectHit(const cHitBox& a, const cHitBox& b) {
  return !(a.dLeft > b.dRight || a.dRight < b.dLeft || a.dTop > b.dBottom || a.dBottom < b.dTop);
}

void RectClear(cHitBox& box) {
  box = cHitBox();
}

// Right is the last dot inside the box: position 100, offset 4 and width 24 give 104 to 127.
void BoxFollowX(cHitBox& box, double dX) {
  box.dLeft = static_cast<double>(TruncPos(dX)) + box.nOfsX;
  box.dRight = box.dLeft + box.nWidth - 1;
}

void BoxFollowY(cHitBox& box, double dY) {
  box.dTop = static_cast<double>(TruncPos(dY)) + box.nOfsY;
  box.dBottom = box.dTop + box.nHeight - 1;
}

// Centres the box in a 32-dot square, relative to the object's position: width 24 and cell offset
// 0 give offset 4. The base values are set too, as ScaleHitBox starts from them.
void CentreHitBox(cHitBox& box, int32_t nWidth, int32_t nHeight, int32_t nCellOfsX, int32_t nCellOfsY) {
  box.nOfsX = box.nBaseOfsX = 16 - nWidth / 2 - nCellOfsX;
  box.nOfsY = box.nBaseOfsY = 16 - nHeight / 2 - nCellOfsY;
  box.nWidth = box.nBaseWidth = nWidth;
  box.nHeight = box.nBaseHeight = nHeight;
}

// Multiplies the base values, not the current ones, so repeated calls do not compound. The edges
// stay old until BoxFollowX and BoxFollowY run.
void ScaleHitBox(cHitBox& box, int nScale) {
  box.nOfsX = nScale * box.nBaseOfsX;
  box.nOfsY = nScale * box.nBaseOfsY;
  box.nWidth = nScale * box.nBaseWidth;
  box.nHeight = nScale * box.nBaseHeight;
}

cObj::~cObj() = default;

void cObj::CopyFrom(const cObj& src) {
  // The qualified call copies the cObj part alone, even when the object is of a derived class.
  cObj::operator=(src);
}

void cObj::SetScale(int nNew, int nOld, int bFlag) {
  if (nNew == nOld) return;
  m_nWidth = nNew * m_nBaseWidth;
  m_nHeight = nNew * m_nBaseHeight;
  m_nCellOfsX = nNew * m_nBaseCellOfsX;
  m_nCellOfsY = nNew * m_nBaseCellOfsY;
  m_nCellW = nNew * m_nBaseCellW;
  m_nCellH = nNew * m_nBaseCellH;
  // The body stays centred horizontally.
  m_dX -= (nNew - nOld) * (m_nBaseWidth / 2);
  // The sizes and the shifted position are set before this point, so this call and the hooks after
  // it work with the new scale.
  KeepInAreaX(2);
  AdjustPosOnScale(nNew, nOld, bFlag);
  ScaleHookX(nNew);
}

// These bodies are empty: in cObj itself the vertical adjustment and the hook that SetScale calls
// change nothing.
void cObj::ScaleHookX(int) {}
void cObj::AdjustPosOnScale(int, int, int) {}
void cObj::UpdateRectX() {}
void cObj::UpdateRectY() {}
void cObj::SetPos(double, double) {}
void cObj::SetPosForRun(double, double, cCmdRun*) {}
void cObj::SetCenterX(double) {}
void cObj::SetCenterXForRun(double, cCmdRun*) {}
void cObj::SetCenterY(double) {}
void cObj::SetCenterYForRun(double, cCmdRun*) {}

void cObj::Init(int32_t nSerial, int32_t nSide, int32_t nPlayerNo, int32_t nForce, int32_t nGraphic,
                const cAnimeSeq::SequenceList* pAnime, int nAnime, int32_t nCellOfsX, int32_t nCellOfsY,
                int32_t nWidth, int32_t nHeight, int32_t nCellW, int32_t nCellH, int32_t nDir, int nMoveKind,
                int16_t sClone) {
  m_nSerial = nSerial;
  m_nSide = nSide;
  m_nPlayerNo = nPlayerNo;
  m_nForce = nForce;
  m_nGraphic = nGraphic;
  // Each current value starts equal to its base value, which is scale 1.
  m_nCellOfsX = m_nBaseCellOfsX = nCellOfsX;
  m_nCellOfsY = m_nBaseCellOfsY = nCellOfsY;
  m_nWidth = m_nBaseWidth = nWidth;
  m_nHeight = m_nBaseHeight = nHeight;
  m_nCellW = m_nBaseCellW = nCellW;
  m_nCellH = m_nBaseCellH = nCellH;
  m_nDir = nDir;
  m_sClone = sClone;
  m_dVX = m_dVY = 0.0;
  m_dWalkX = m_dWalkY = 0.0;
  m_bActive = 0;
  m_bOnScreen = 0;
  m_byAppeared = 0;
  SetMoveKind(nMoveKind);
  // Without a sequence list the animation is left as it was.
  if (pAnime) {
    m_Anime.Seq.Load(*pAnime);
    m_Anime.Seq.Set(nAnime, 1);
  }
}

// Sets flying and block behaviour together so that they agree; an unknown kind leaves both
// unchanged.
void cObj::SetMoveKind(int nKind) {
  switch (nKind) {
    case kMoveWalk:
      m_bFly = 0;
      m_byBlockMode = kBlockStop;
      break;
    case kMoveFlyPass:
      m_bFly = 1;
      m_byBlockMode = kBlockPass;
      break;
    case kMoveFlyHit:
      m_bFly = 1;
      m_byBlockMode = kBlockStop;
      break;
    case kMoveFlyDie:
      m_bFly = 1;
      m_byBlockMode = kBlockDie;
      break;
    default:
      break;
  }
}

void cObj::ApplyGravity() {
  // Positive vertical speed is downwards, so the step is added; flying objects are exempt.
  if (!m_bFly) m_dVY += World().m_dGravityStep;
}

void cObj::ApplyFriction(double& dSpeed, int bFlag) {
  if (bFlag) MoveToZero(dSpeed, m_dFriction);
}

// Touching edges count as overlap, as in RectHit, but this uses the object's own bounds instead of
// a hit box.
int cObj::OverlapsRect(double dLeft, double dTop, double dRight, double dBottom) const {
  return m_dX <= dRight && m_dRight >= dLeft && m_dY <= dBottom && m_dBottom >= dTop;
}

void cObj::AddToDigest(cPlayDigest& digest) const {
  digest.AddI32(m_nSerial);
  digest.AddPos(m_dX);
  digest.AddPos(m_dY);
  digest.AddF64(m_dVX);
  digest.AddF64(m_dVY);
  digest.AddF64(m_dWalkX);
  digest.AddF64(m_dWalkY);
  digest.AddI32(m_nDir);
  // Width and height change with SetScale, so a difference in scale shows up in the digest.
  digest.AddI32(m_nWidth);
  digest.AddI32(m_nHeight);
}
