// The base of every run-time object of stage play: characters (cCharaBase),
// items and shots. It holds identity, facing, the body's size, scale and
// position in stage dots, the graphic cell drawn around the body and its
// rectangle on the screen, velocities, and the flags the scene sets each
// tick; and the primitives that keep an object inside the stage area with
// their contact codes, the screen and range tests, one movement step, gravity
// and friction, the four-corner block test and the rectangle tests.
//
// Objects reach the running stage through World() (stage_world.h).
#pragma once

#include <cstdint>

#include "framework/pictures/anime_seq.h"

class cCmdRun;
class cEdStageSub;
class cPlayDigest;
struct cJudgeRec;

// A hit box: the body or attack rectangle of a character.
struct cHitBox {
  double dLeft = 0.0;  // stage dots, edges inclusive
  double dTop = 0.0;
  double dRight = 0.0;
  double dBottom = 0.0;
  int32_t nOfsX = 0;  // offsets from the body and size, scaled
  int32_t nOfsY = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nBaseOfsX = 0;  // the same at scale 1
  int32_t nBaseOfsY = 0;
  int32_t nBaseWidth = 0;
  int32_t nBaseHeight = 0;
};

// 1 when two boxes overlap, edges included.
int RectHit(const cHitBox& a, const cHitBox& b);
// Every value of the box 0.
void RectClear(cHitBox& box);
// The box's edges on one axis from the body's position (truncated) and its
// offset and size.
void BoxFollowX(cHitBox& box, double dX);
void BoxFollowY(cHitBox& box, double dY);
// Offsets and size (scaled and base) of a box of the given size centred on
// a 32-dot cell whose body lies at the cell offsets.
void CentreHitBox(cHitBox& box, int32_t nWidth, int32_t nHeight, int32_t nCellOfsX, int32_t nCellOfsY);
// The scaled offsets and size: nScale times the base ones.
void ScaleHitBox(cHitBox& box, int nScale);

// A rectangle of whole dots, edges inclusive.
struct cDotRect {
  int32_t nLeft = 0;
  int32_t nTop = 0;
  int32_t nRight = 0;
  int32_t nBottom = 0;
};

// The animation state: the animation set and the running animation.
struct cObjAnime {
  int32_t nSet = 0;
  cAnimeSeq Seq;
};

class cObj {
 public:
  // Movement kinds of a palette entry ("飛行").
  enum : int { kMoveWalk = 0, kMoveFlyPass, kMoveFlyHit, kMoveFlyDie };
  // Block contact.
  enum : uint8_t { kBlockPass = 0, kBlockStop = 1, kBlockDie = 2 };
  // Contact codes of KeepInAreaX / KeepInAreaY (mode 2).
  enum : int {
    kAreaInside = 0,
    kAreaOutOfRange = 1,  // outside the movable range (y: above it)
    kAreaMargin = 2,      // in the margin (y: the top margin)
    kAreaClamped = 3,     // held at the extended area's edge (y: its top)
    kAreaBelowRange = 4,
    kAreaBottomMargin = 5,
    kAreaClampedBottom = 6,
  };
  // Life time of an object that does not expire.
  static constexpr int32_t kLifeUnlimited = 2147483647;

  cObj() = default;
  cObj(const cObj&) = default;
  cObj& operator=(const cObj&) = default;

  // --- Virtual operations, in slot order ---
  virtual ~cObj();  // slot 0
  // Every field of the source (the animation state by value).
  virtual void CopyFrom(const cObj& src);                // slot 1
  virtual void SetScale(int nNew, int nOld, int bFlag);  // slot 2
  virtual void ScaleHookX(int nNew);                     // slot 3
  // The scale hook on y.
  virtual void AdjustPosOnScale(int nNew, int nOld, int bFlag);  // slot 4
  virtual void UpdateRectX();                                    // slot 5
  virtual void UpdateRectY();                                    // slot 6
  // Position setters; cCharaBase defines them.
  virtual void SetPos(double x, double y);                       // slot 7
  virtual void SetPosForRun(double x, double y, cCmdRun* pRun);  // slot 8
  virtual void SetCenterX(double x);                             // slot 9
  virtual void SetCenterXForRun(double x, cCmdRun* pRun);        // slot 10
  virtual void SetCenterY(double y);                             // slot 11
  virtual void SetCenterYForRun(double y, cCmdRun* pRun);        // slot 12

  // Stores the values (scaled and base sizes alike), stops every movement,
  // clears the scene's flags and applies the movement kind. With a set of
  // sequences the animation state loads it and starts animation nAnime.
  void Init(int32_t nSerial, int32_t nSide, int32_t nPlayerNo, int32_t nForce, int32_t nGraphic,
            const cAnimeSeq::SequenceList* pAnime, int nAnime, int32_t nCellOfsX, int32_t nCellOfsY,
            int32_t nWidth, int32_t nHeight, int32_t nCellW, int32_t nCellH, int32_t nDir, int nMoveKind,
            int16_t sClone);
  // 0 walking (stops at blocks), 1 flying through blocks, 2 flying and
  // stopping at blocks, 3 flying and dying on blocks; others change nothing.
  void SetMoveKind(int nKind);

  // Keep the body in the stage area. Mode 0: inside the movable range;
  // mode 1: inside the stage proper, 1 when outside the movable range;
  // mode 2: inside the extended area, with the contact code.
  int KeepInAreaX(int nMode);
  int KeepInAreaY(int nMode);
  // One movement step: the velocity cut to the speed limit, added, and the
  // body kept in the area. StepX passes codes 1 to 3, StepY 1 to 6.
  int StepX(int nMode);
  int StepY(int nMode);
  // A walking object falls by the gravity per tick.
  void ApplyGravity();
  // With bFlag, moves a walk speed toward 0 by the friction, not past it.
  void ApplyFriction(double& dSpeed, int bFlag);
  // +1 facing right, -1 facing left.
  int FacingSign() const { return m_nDir == 1 ? 1 : -1; }

  // The graphic cell's rectangle on the screen from the position and the
  // scroll (flying objects follow the automatic scroll's own rules).
  void UpdateScreenRect();
  int IsOnScreen() const { return IsOnScreenAxes(0, 0); }
  // The same, leaving out the horizontal and/or the vertical test.
  int IsOnScreenAxes(int bSkipX, int bSkipY) const;
  // Inside the extended area (bWhole) or the stage proper.
  int IsInStage(int bWhole) const;
  // Beyond a removal range (never while on screen) or touching the edge of
  // the extended area.
  int IsOutOfRange(const cEdStageSub& range) const;
  // 1 when a corner cell of the body is solid for the object's group.
  int TouchesSolidBlock() const;
  // The same for the body moved to (dX, dY), the object left where it is.
  int TouchesSolidBlockAt(double dX, double dY) const;
  // The body's left (top) edge put at dX (dY); right (bottom), the class's
  // rectangles and the covered cells follow.
  void PlaceX(double dX);
  void PlaceY(double dY);
  // 1 when the body overlaps the rectangle, edges included.
  int OverlapsRect(double dLeft, double dTop, double dRight, double dBottom) const;

  // --- Aiming (aim.cpp): from the centre of the cell on the screen, at the
  // run's speed, into the run's velocity and facing request. With bArrival
  // and the point reached, a run whose movement record stops at the point
  // ("ブレを防止") recomputes the screen rectangles (own and scroll
  // target's) and puts the cell centre on the point. 1 when reached. ---
  int AimAtPoint(cCmdRun& run, cObj* pScrollTarget, double dToX, double dToY, int bSyncObj, int bArrival);
  // The one-axis forms: the other axis's velocity 0; reached when
  // |speed| > |from - to|.
  int AimAtX(cCmdRun& run, cObj* pScrollTarget, double dToX, int bSyncObj, int bArrival);
  int AimAtY(cCmdRun& run, cObj* pScrollTarget, double dToY, int bSyncObj, int bArrival);
  // The point a "目標座標で指定" movement aims at: the cell centre on the
  // screen plus the run's target offsets; an axis the command's movement
  // record disables is not written.
  void AimPoint(double& dX, double& dY, const cCmdRun& run) const;
  // The centre of the cell rectangle on the screen.
  double ScreenCenterX() const { return m_rcScreen.nLeft + m_nCellW / 2; }
  double ScreenCenterY() const { return m_rcScreen.nTop + m_nCellH / 2; }

  // --- Distance ranges (distance_cond.cpp) ---
  // The edges of a range on one axis around a cell (edge a, size s): both
  // start at the centre a + s / 2; with a reach before (c) the near edge is
  // a - c, with a reach after (d) the far edge a + 2 (s / 2) + d; a
  // both-sided range at distance 0 is the cell itself.
  static void JudgeRange(int64_t& nNear, int64_t& nFar, int64_t nEdge, int64_t nSize, int64_t nBefore,
                         int64_t nAfter, int bBoth);
  // 1 when the subject's body span on the axis meets the range (owner of
  // side 1: a trace line in the error log).
  int Judge(const cJudgeRec& rec) const;

  // Position to 1/1024, velocities, facing and scaled size.
  void AddToDigest(cPlayDigest& digest) const;

  // --- Fields, in order ---
  int32_t m_nSerial = 0;
  int32_t m_nDir = 0;    // 0 left, 1 right
  int16_t m_sClone = 0;  // "分身値"
  int32_t m_nGraphic = 0;
  cObjAnime m_Anime;
  cDotRect m_rcScreen;      // the graphic cell on the screen
  int32_t m_nCellOfsX = 0;  // from the cell's edges to the body's, scaled
  int32_t m_nCellOfsY = 0;
  int32_t m_nCellW = 0;  // the graphic cell, scaled
  int32_t m_nCellH = 0;
  int32_t m_nBaseCellOfsX = 0;  // the same four at scale 1
  int32_t m_nBaseCellOfsY = 0;
  int32_t m_nBaseCellW = 0;
  int32_t m_nBaseCellH = 0;
  int32_t m_nSide = 0;  // 0 the player's side, 1 the enemies'
  int32_t m_nPlayerNo = 0;
  int32_t m_nForce = 0;  // collision group
  double m_dX = 0.0;     // top-left of the body
  double m_dY = 0.0;
  double m_dRight = 0.0;  // x + width - 1
  double m_dBottom = 0.0;
  int32_t m_nCellLeft = 0;  // covered cells
  int32_t m_nCellTop = 0;
  int32_t m_nCellRight = 0;
  int32_t m_nCellBottom = 0;
  double m_dVX = 0.0;  // movement of this tick
  double m_dVY = 0.0;
  double m_dWalkX = 0.0;  // self-propulsion, slowed by friction
  double m_dWalkY = 0.0;
  double m_dFriction = 0.0;
  int32_t m_bFrictionX = 0;  // friction applies this tick
  int32_t m_bFrictionY = 0;
  int32_t m_bScrollSync = 0;
  int32_t m_nWidth = 0;  // the body, scaled
  int32_t m_nHeight = 0;
  int32_t m_nBaseWidth = 0;
  int32_t m_nBaseHeight = 0;
  int32_t m_bFly = 0;
  uint8_t m_byBlockMode = kBlockPass;
  int32_t m_bActive = 0;  // in the active range this tick
  int32_t m_bOnScreen = 0;
  uint8_t m_byAppeared = 0;              // the once-only appearance condition fired
  int32_t m_nLifeTime = kLifeUnlimited;  // ticks left

 protected:
  // The end of both keep functions: right (bottom), the class's rectangle,
  // the covered cells.
  void FinishX();
  void FinishY();
};
