// Shots and sword swings of stage play: cShot, the object the shot emitter
// (shot_emit.h) and the sword command create and the stage moves, ages,
// tests against blocks and draws once per update step; the emission record
// the emitter fills for each clone; and the stage's shot lists.
//
// A shot holds its user and its target through a cShotLink, so destroying
// either side leaves no pointer behind. Positions are stage dots, speeds
// dots per update step (m steps a drawn frame, cStageWorld::m_nSubSteps).
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "data_model/ed_shot.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/chara_base.h"
#include "game/objects/obj.h"
#include "game/objects/target_link.h"

class cPlayDigest;
class cSwordPos;

// A shot's cell on the shot sheet, in dots.
const int32_t kShotCell = 16;

// One clone's emission: filled by the emitter, changed by the formation,
// read by cShot::Setup.
struct ShotEmit {
  int32_t nClone = 0;     // 0 .. clone count
  double dSpeed = 0.0;    // dots per frame
  int32_t nAngle = 0;     // this clone's angle offset, degrees
  int32_t nDistance = 0;  // half blocks
  int32_t nLife = 0;      // tenths of a second
  double dVX = 0.0;       // dots per frame, set by the formation
  double dVY = 0.0;
  int32_t nX = 0;  // launch point of the next object
  int32_t nY = 0;
  int32_t nBaseX = 0;  // first launch point
  int32_t nBaseY = 0;
  int32_t nStepX = 0;  // from one object of a line to the next
  int32_t nStepY = 0;
  int32_t nColStepX = 0;  // between columns ("落雷")
  int32_t nColStepY = 0;
  int32_t nWidth = 0;  // one created object
  int32_t nHeight = 0;
  int32_t nOfsX = 0;  // this clone's launch offset
  int32_t nOfsY = 0;
  int32_t nDir = 0;  // resolved direction code
};

class cShot : public cObj {
 public:
  // Command kinds that make shots.
  enum : int { kKindShot = 11, kKindSword = 12 };
  // Movement kinds ("移動タイプ").
  enum : int {
    kMoveStraight = 0,
    kMoveAimHero,
    kMoveAimNearest,
    kMoveAimTarget,
    kMoveHomeHero,
    kMoveHomeNearest,
    kMoveHomeTarget,
    kMoveHomeNearest2,
    kMoveWave,
    kMoveFall,
  };

  cShot() = default;
  cShot(const cShot&) = default;
  cShot& operator=(const cShot&) = default;
  ~cShot() override = default;

  // Slot 3: the own hit rectangle follows the scale, then the shot is held
  // inside the stage.
  void ScaleHookX(int nNew) override;
  // Slot 4: grows upward by half the base height per scale step.
  void AdjustPosOnScale(int nNew, int nOld, int bFlag) override;
  // Slots 5 and 6: the own hit rectangle follows the body.
  void UpdateRectX() override;
  void UpdateRectY() override;

  // Fills a new shot (nKind 11) or swing (nKind 12) of the user from the
  // command's shot parameters and the emission record. Links nothing: the
  // caller links the copy it puts into the list.
  void Setup(int32_t nSerial, cCharaBase& user, int nKind, const cEdShot& param, const ShotEmit& emit);
  // The acceleration vector of the shot's magnitude along (vx, vy).
  void SetAccel(double& dAX, double& dAY, double dVX, double dVY) const;
  // x kept inside the extended area (shots narrower than the margin), then
  // the rectangles and covered cells on x.
  void HoldInStage();

  // One update step: 1 when the shot is to be removed.
  int Update();
  void MoveX();
  void MoveY();
  // 1 when a block under the shot is solid for its group.
  int HitsBlock();
  // One step of a swing: 1 when it ends (or its user is gone).
  int UpdateSword();
  // The shot's cell (or the swing's sword picture) onto its screen
  // rectangle; bHold keeps the animation still.
  void Draw(const cSurfaceRef& target, int bHold);
  // One homing step toward the object's cell centre.
  void HomeOn(const cObj& target);

  // What a character hit by this shot reads.
  cShotHit HitRecord() const;
  // Position, velocities, counters and the removal mark.
  void AddToDigest(cPlayDigest& digest) const;

  cCharaBase* Target() const { return m_Link.Target(); }
  cCharaBase* User() const { return m_Link.Owner(); }

  // --- Fields ---
  cEdShot m_Param;            // the command's shot parameters
  int32_t m_nMove = 0;        // movement kind (0 once a stopping shot stops)
  int32_t m_bShot = 1;        // 1 a shot, 0 a sword swing
  int32_t m_nUserSerial = 0;  // the user's serial number
  cHitBox m_Hit;              // the own hit rectangle
  double m_dShotVX = 0.0;     // per-step velocity
  double m_dShotVY = 0.0;
  double m_dAX = 0.0;  // acceleration vector
  double m_dAY = 0.0;
  double m_dAccel = 0.0;  // its magnitude
  int32_t m_bAccel = 0;
  int32_t m_nLifeCount = 0;  // update steps
  int32_t m_nDistCount = 0;
  int32_t m_nMoveStep = 0;    // steps of the movement so far
  double m_dMoveSpeed = 0.0;  // e, dots per step
  int32_t m_nMoveStart = 0;   // turning or start step
  int32_t m_nMoveEnd = 0;     // end step of a homing
  int32_t m_bMoveDone = 0;    //
  int32_t m_nSwordStep = 0;   // steps at the current position
  int32_t m_nSwordPos = 0;    // position index
  double m_dWavePhase = 0.0;  // degrees x m
  double m_dWaveUX = 0.0;     // unit vector across the path
  double m_dWaveUY = 0.0;
  int32_t m_bWave = 0;                // the wave runs (a zero speed or velocity has none)
  int32_t m_bRemove = 0;              // removal mark
  int32_t m_bAttack = 0;              // hits count for the user's attack triggers
  int32_t m_nFlowSel = 0;             // "有効なフロー": 0 all, 1..4 = A..D
  std::vector<int32_t> m_vHitSerial;  // characters already hit
  cShotLink m_Link;                   // target and user
  // The collision group's shot list it is in (-1 none) and its node there
  // (ShotListAdd).
  int32_t m_nGroupList = -1;
  std::list<cShot*>::iterator m_itGroup;

 private:
  int RunMotion();
  void SwordPlace(const cCharaBase& user, const cSwordPos& pos, int nScale);
};

// The per-step movement functions by movement kind (kinds 5 and 7 share
// one).
using ShotMotionFn = void (*)(cShot& shot);
extern const ShotMotionFn ShotMotionTable[kShotMoveNum];

// The shot (and swing) animations: 0 the swing's, 1 the shot's.
const cAnimeSeq::SequenceList& ShotAnimeSeq();

// The sword type of a swing and its position, through the guarded access
// (a bad index is reported and the first record used); null when the
// database holds no sword type or the type no position.
const cSwordPos* SwordPosAt(int nType, int nPos);
// The number of positions of a sword type (0 outside the database).
int SwordPosCount(int nType);
// A sword picture's size or position as dots (runaway values limited).
int32_t SwordDots(uint32_t n);

// Puts a new shot (owned by the lists from now on) into the stage's list
// and its collision group's list.
void ShotListAdd(std::list<cShot*>& list, cShot* pShot);
// Takes the shot out of both lists and destroys it; the next node.
std::list<cShot*>::iterator ShotListRemove(std::list<cShot*>& list, std::list<cShot*>::iterator it);
// Removes and destroys every shot of the stage.
void ShotListClear(std::list<cShot*>& list);

// While one lives, the nearest-character searches of the shots' movements
// walk candidate lists gathered once per collision group (the living,
// active characters that shots do not pass through, on the screen and off
// it, in list order) instead of the whole lists: the characters do not
// change while the shots move. The result is FindNearestChara's.
class cShotSearchScope {
 public:
  cShotSearchScope();
  ~cShotSearchScope();
  cShotSearchScope(const cShotSearchScope&) = delete;
  cShotSearchScope& operator=(const cShotSearchScope&) = delete;

  // The nearest candidate of the group to a point on the screen.
  cCharaBase* Nearest(int nGroup, double x, double y);

 private:
  struct cGroup {
    int bBuilt = 0;
    std::vector<cCharaBase*> vOn;  // on the screen
    std::vector<cCharaBase*> vOff;
  };
  std::vector<cGroup> m_vGroup;
  cShotSearchScope* m_pPrev;
};

// One update step of a shot as stage play runs it (its removal mark,
// Update, gravity, MoveY, MoveX, the shots' removal range when
// bRangeTest is set, and the block test): 1 when it is to be removed.
int StepShot(cShot& shot, int bRangeTest);
// StepShot for every shot of the list in order, removing those it ends,
// inside a cShotSearchScope.
void StepShots(std::list<cShot*>& list, int bRangeTest);
