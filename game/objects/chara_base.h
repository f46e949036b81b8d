// The common base of the characters of a stage: ordinary characters (cChara)
// and the player (cPlayer). It holds a copy of the palette entry the
// character was made from, its status values, the target relations, the hit
// boxes, the state of jumps, knock-back and block contact, the invulnerability
// after hits and the bars that show HP and SP changes; and the set-up from a
// palette entry, the position setters, the per-tick physics the scene calls
// and the HP and SP changes.
//
// Only the derived classes are created. A derived class defines the
// rectangle slots (UpdateRectX/Y, OnMoveX/Y), the moves and its flow frame
// (slot 19, built on FlowFrame); the character effects fill
// StartAppearEffect. The flow runs and their operations are declared here
// and built with the flow runner (flow_*.cpp).
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "data_model/ed_chara.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/chara_list.h"
#include "game/objects/effect_state.h"
#include "game/objects/flow_run.h"
#include "game/objects/obj.h"
#include "game/objects/target_link.h"

class cEdBlock;
class cItem;
class GraphicCell;

// An HP or SP bar shown over the character after a change.
struct cStatusBar {
  int32_t nFrames = 0;   // frames it stays
  double dChange = 0.0;  // length change
  double dStep = 0.0;    // change per frame
  int32_t nLength = 0;   // 0 to 50
};

// x, y, right and bottom of a body.
struct cBodyRect {
  double dX = 0.0;
  double dY = 0.0;
  double dRight = 0.0;
  double dBottom = 0.0;
};

// Where a ridden block character stood and how fast it moved when its
// rider last took stock of it; the carry follows its movement since then.
struct cRideCarry {
  double dX = 0.0;
  double dY = 0.0;
  double dVX = 0.0;
  double dVY = 0.0;
};

// What a hit by a shot or sword swing reads of it; the shot fills it.
struct cShotHit {
  int32_t nPower = 0;
  int8_t cImpact = 0;
  int32_t nHitEffect = 0;
  cHitBox Rect;  // the shot's rectangle
  int32_t nScale = 1;
  double dVX = 0.0;
  double dVY = 0.0;
  int32_t nDir = 0;   // 0 left, 1 right
  int32_t bShot = 1;  // 1 a shot, 0 a sword swing
  cCharaBase* pOwner = nullptr;
  int32_t bOwnerCredit = 0;  // hits count for the owner's attack triggers
  uint8_t byCreditData = 0;
};

// An attacker whose hits are ignored for a while.
struct cHitMemo {
  int32_t nSerial;
  int32_t nTicks;
};

class cCharaBase : public cObj {
 public:
  // Block contacts.
  enum : int { kContactLeft = 0, kContactRight, kContactTop, kContactBottom };
  // Flow trigger kinds started here.
  enum : int {
    kTrigBlock = 9,
    kTrigBlockSide = 10,
    kTrigBlockLeft = 11,
    kTrigBlockRight = 12,
    kTrigBlockUpDown = 13,
    kTrigBlockAbove = 14,
    kTrigBlockBelow = 15
  };
  static constexpr int kTargets = 4;
  static constexpr int kFlowGroups = 27;  // 0 none, "a" to "z"
  static constexpr int kVars = 9;

  // --- Virtual operations after cObj's, in slot order ---
  ~cCharaBase() override;                                         // slot 0: unlinks unless a scratch copy
  void AdjustPosOnScale(int nNew, int nOld, int bFlag) override;  // slot 4
  void SetPos(double x, double y) override;                       // slot 7
  void SetPosForRun(double x, double y, cCmdRun* pRun) override;  // slot 8
  void SetCenterX(double x) override;                             // slot 9
  void SetCenterXForRun(double x, cCmdRun* pRun) override;        // slot 10
  void SetCenterY(double y) override;                             // slot 11
  void SetCenterYForRun(double y, cCmdRun* pRun) override;        // slot 12
  // Every field of both levels but the scratch flag (below).
  virtual void CopyFromChara(const cCharaBase& src);  // slot 13
  virtual cItem* GetDropItem();                       // slot 14: none
  virtual int OnMoveX();                              // slot 15: 0
  virtual int OnMoveY();                              // slot 16: 0
  virtual int MoveX();                                // slot 17: 0
  virtual int MoveY();                                // slot 18: 0
  // The flow frame (death flows only); 1 when dead or to be removed.
  virtual int RunFlows(int bDeathOnly);  // slot 19: 0
  virtual void Jump(cCmdRun* pRun);      // slot 20: nothing

  // --- Hooks beyond the table, filled by later parts of the game ---
  // Starts the flows of a trigger kind: FireTriggerEx (kind, none, 0).
  virtual void FireTrigger(int nKind);
  // Starts the palette entry's appearance effect (the character effects).
  virtual void StartAppearEffect();
  // Starts the palette entry's death effect (the character effects).
  virtual void StartDeathEffect();
  // The object part, HP, SP, variables, dead flag, knock-back and the run
  // states; a derived class adds its own after these.
  virtual void AddToDigest(cPlayDigest& digest) const;

  // --- Flows (flow_setup.cpp, flow_trigger.cpp, flow_frame.cpp) ---
  // Prepares runs for the flows of vSrc: without bAdd they become the whole
  // flow list (vSrc may be the own list); with bAdd they are inserted at
  // nPos (appended when nPos is not inside the list) and the runs relinked.
  // Loops are expanded, times and speeds prepared, animation cues scheduled.
  void SetFlows(const std::vector<cEdFlow>& vSrc, int bAdd, int nPos);
  // Starts the flows of trigger kind nKind whose checks pass; pOther is the
  // character involved (null: none), nId a flow ID filter (0 any).
  void FireTriggerEx(int nKind, cCharaBase* pOther, int nId);
  // 1 when the run's key conditions let the flow start now (the input part
  // decides; a flow without key conditions passes).
  int CheckKeyConds(cFlowRun& run);
  // The animation cues of the running flows that are due this tick become
  // active animations.
  void CheckFlowRuns();
  void RemoveCuesOfRun(int32_t nSerial);
  // Removes the run's active animations that have nothing left to show and
  // pauses the others.
  void PauseCuesOfRun(int32_t nSerial);
  void ResumeCuesOfRun(int32_t nSerial);
  // Stops run i and removes it with its flow and animations.
  void RemoveFlow(int nIndex);
  // Removes every run (and flow) with the flow ID; ID 0 removes them all.
  // The index of the first removed run, or -1 when none matched (0 for
  // ID 0).
  int RemoveFlowsById(int nId);
  // RemoveFlowsById, then vSrc inserted where the first removed run stood
  // (appended when none matched): "フローの変更" "変更" as one change.
  void ReplaceFlowsById(int nId, const std::vector<cEdFlow>& vSrc);
  // The runs become a copy of the source's, relinked to the own flows.
  void CopyFlowRuns(const std::vector<cFlowRun>& vSrc);
  // Run i gets index i and points at flow i of the own list, its key
  // conditions and commands.
  void RelinkRuns();
  // The per-frame trigger-test and start flags of every run and the
  // group-started marks to 0 (the scene, at the start of each drawn frame).
  void ClearFlowFlags();
  // Runs an item command list on this character: 0, the first non-zero
  // handler result, or 2 when the character's life has run out.
  int32_t ExecItemCmds(std::vector<cEdCmd>& vCmd);
  // The group's ended mark (groups 1 to 26) with the pending flag.
  void MarkGroupEnded(int nGroup);
  // Carries out the flow changes queued during a walk over the runs.
  void ApplyFlowChanges();

  // --- Conditions (distance_cond.cpp, distance_range.cpp) ---
  // A distance condition (kind 7) of this character: 1 when it holds with
  // this character as its owner (the player or one of its targets in or
  // out of range).
  int EvalDistanceCond(const cCond& cond);
  // Draws the condition's range onto the target with the display's frame
  // counter: 1 when drawn, 0 when the condition is not shown.
  int DrawDistanceRange(const cSurfaceRef& target, const cCond& cond, int32_t nCounter);

  // The common part of every set-up: links, state and status cleared, then
  // the palette entry (when given) copied with full HP and SP.
  void Reset(const cEdChara* pEntry, double dStartX, double dStartY, int16_t sClone);
  // The hit box against characters, centred on the 32-dot cell
  // horizontally, bottom-aligned or centred vertically.
  void SetCharaHitBox(int bBottom, int32_t nWidth, int32_t nHeight);
  // Onto a stage cell (column and row of the stage proper), the palette
  // scale applied.
  void SetCellPos(int nColumn, int nRow, int bFlag);
  void SetCellX(int nColumn);
  void SetCellY(int nRow, int bFlag);

  // HP + nAmount within 0 .. maximum HP (a heal cut to what is missing);
  // nothing for damage on an invincible character unless bIgnoreInvincible.
  // 1 when HP reached 0.
  int ChangeHP(int32_t nAmount, int bIgnoreInvincible, int bShowBar);
  // SP likewise; 1 when the maximum SP is 0 or less.
  int ChangeSP(int32_t nAmount, int bShowBar);
  // The HP or SP bar of a change made without ChangeHP / ChangeSP.
  void ShowHPBar(int32_t nChange);
  void ShowSPBar(int32_t nChange);

  void ClearBlockContacts();
  // The probes of the scene's block scans from the body's size: probe count
  // minus one and the spacings along x and y (a scan steps by spacing - 1),
  // so that neighbouring probes are never more than 32 dots apart.
  void SetProbes();
  // The previous body rectangle := the body; and back.
  void SavePos();
  void RestorePos();
  // Falls when walking, not riding, gravity not suspended and not knocked
  // upward.
  void ApplyGravity();
  // Stands on a block solid for its group, or rides.
  int IsOnGround();
  // The body hit a block from above (the scene's block collision): stopped
  // one dot above the block row.
  void Land();
  // The body hit a block from below: moved down to the block boundary.
  void HitCeiling();
  // Stops riding; the vertical speed stops with no vertical knock-back; with
  // bSetRideLeft the ride-left flag is set.
  void LeaveRide(int bSetRideLeft);
  // Merges the vertical knock-back into the velocity (before the vertical
  // step).
  void MergeKnockY();
  // The knock-back toward 0 by 1/m.
  void DecayKnockX();
  void DecayKnockY();

  // The sound of the run's command, unless it plays only on screen and the
  // character is off screen.
  void PlayCmdSound(const cCmdRun& run);

  // --- Animations, effects and drawing (chara_anime.cpp, chara_draw.cpp,
  // chara_effect_draw.cpp, status_gauge.cpp) ---
  // The four basic animations of AnimeSet record n (a bad index reports and
  // takes record 0); unless bForce, nothing when n is the set in force.
  void SetAnimeSet(int nIndex, int bForce);
  // Steps the basic and the active animations (unless paused) and gives the
  // frame to show: the chosen active animation's, else the basic one's.
  int32_t AnimeStep(int bPaused);
  // The frame base: the frame offset with the AnimeSet's flying, block and
  // invincible offsets; while invincible under Direct3D with the invincible
  // colour animation on, the cell's colour modulation is set.
  int32_t FrameOffset(GraphicCell& cell) const;
  // Starts character effect n (0 ends the running one).
  void StartEffect(int nEffect, int nRunType, int bLoop);
  // Draws the character with its animation and effect (an invisible one
  // only runs its effect), then its mark.
  void Draw(const cSurfaceRef& target, int bPaused);
  // The dying display: 1 when it is over.
  int DrawDying(const cSurfaceRef& target, int bPaused);
  // The animation and effect of a character that is not drawn.
  void RunEffectHidden(int bPaused);
  // The HP and SP bars over the character while they show a change.
  void DrawHpGauge(const cSurfaceRef& target);
  void DrawSpGauge(const cSurfaceRef& target);

  // --- Hits, invulnerability and defeat (chara_hit.cpp) ---
  // Every hit is ignored for the side's all-hits time.
  void StartInvulnerability();
  // StartInvulnerability, and hits of the attacker are ignored for the
  // side's same-attacker time.
  void RegisterHit(int32_t nAttacker);
  // Once per tick: both kinds of invulnerability run down.
  void CountDownHits();
  int IsInvincible() const { return m_nInvulnerable > 0; }
  // Invulnerable, or the attacker's hits are still ignored.
  int IsHitBy(int32_t nAttacker) const;
  // Damage (power less defence; a power of 0 or less heals), hit effect
  // and knock-back; 1 when HP reached 0.
  int TakeBodyHit(cCharaBase& attacker);
  int TakeShotHit(const cShotHit& shot);
  // The triggers of a hit: 1 and 2 on this character, 18 and 19 on a
  // crediting parent or owner.
  void FireBodyHitTriggers(cCharaBase& attacker);
  void FireShotHitTriggers(const cShotHit& shot);
  // Knock-back of impact a (reduced by the impact resistance) in the
  // direction (dx, dy); about 16 dots per point of impact.
  void KnockBack(int8_t cImpact, double dX, double dY);
  void KnockBackByChara(const cCharaBase& attacker);
  void KnockBackByShot(const cShotHit& shot);
  // The death flows, the score, the drop item to player 0; then, unless
  // the stage ends by it (result 1), unlinked, dead and its death effect.
  int Defeat();

  // Takes the character out of every target relation (targets, referrers,
  // parent, shot referrers).
  void Unlink();
  // At set-up: target 1 becomes the hero and the parent (or none) is
  // recorded, each with its back reference once.
  void LinkParent(cCharaBase* pParent);

  // --- Fields after cObj's, in order ---
  int32_t m_bScratch = 0;                 // a temporary copy for position tests
  std::vector<cCharaBase*> m_vTarget;     // targets 1 to 4, null when unset
  cCharaBase* m_pParent = nullptr;        // the summoner
  std::vector<cCharaRef> m_vReferrer;     // who holds this one, and in which slot
  std::vector<cShotRef> m_vShotReferrer;  // which shots hold this one
  int32_t m_bParentCredit = 0;            // hits by this one count as the parent's
  uint8_t m_byParentCreditData = 0;
  cEdChara m_Entry;  // the palette entry copy
  int32_t m_nRunSerial = 0;
  std::vector<cFlowRun> m_vRun;          // one per flow of m_Entry.m_vFlow, same order
  std::vector<uint8_t> m_vGroupStarted;  // this frame, per flow group
  std::vector<uint8_t> m_vGroupEnded;
  std::vector<uint8_t> m_vGroupOn;
  int32_t m_bGroupEndPending = 0;
  int32_t m_bRunRemovePending = 0;
  double m_dStartX = 0.0;
  double m_dStartY = 0.0;
  int32_t m_bReqAnime = 0;  // an animation chosen by a command
  int32_t m_nReqAnime = 0;
  double m_dKnockX = 0.0;  // knock-back velocity
  double m_dKnockY = 0.0;
  int32_t m_bKnocked = 0;
  double m_dPrevKnockY = 0.0;
  int32_t m_nLastBlockSide = 0;  // -1 none
  int32_t m_bAirborne = 0;
  int32_t m_nJumpPhase = 0;
  int32_t m_bJumping = 0;
  int32_t m_bJumpBlocked = 0;  // a ceiling stopped the jump
  int32_t m_nFallCount = 0;
  int32_t m_bNoGravity = 0;           // gravity suspended this tick
  int32_t m_bMoveStopped = 0;         // "移動の無効化" ran in this flow frame
  int32_t m_bScreenPin = 0;           // the cell stays where a screen-coordinate warp put it
  cEdBlock* m_pFloorBlock = nullptr;  // the block under the feet
  cEdBlock* m_pLandBlock = nullptr;
  cEdBlock* m_pPrevFloorBlock = nullptr;
  int32_t m_nChangeCount = 0;  // 2 after a scale or movement change
  int32_t m_bDead = 0;
  int32_t m_bContact[4] = {};  // left, right, top, bottom this tick
  int32_t m_bRideLeft = 0;
  int32_t m_bRide = 0;
  cObj* m_pRide = nullptr;
  // The ridden block character by serial number (-1 none), looked up anew
  // each time so that a rider never reads one that is gone.
  int32_t m_nRideNo = -1;
  cRideCarry m_RideCarry;
  cBodyRect m_PrevRect;
  cBodyRect m_SavedRect;
  int32_t m_nHP = 0;
  cStatusBar m_HPBar;
  int32_t m_nSP = 0;
  cStatusBar m_SPBar;
  std::vector<int32_t> m_vVar;  // "キャラ変数"
  int32_t m_nInvulnerable = 0;  // ticks every hit is ignored
  std::list<cHitMemo> m_HitMemo;
  std::list<cActiveAnime> m_lAnime;  // active animations
  cCharaEffectState m_Effect;        // the character effect ("キャラエフェクト")
  int32_t m_bBlink = 0;              // blinking kinds: drawn (6) or half (14)
  int32_t m_nDyingFrames = 0;        // unpaused frames after a player's death effect
  int32_t m_bDyingEffectDone = 0;
  int32_t m_bRemoveReq = 0;  // to be removed without dying
  // Taken out of every relation and list but the character list during a
  // walk over it; destroyed by the walk's sweep (MarkCharaErased).
  int32_t m_bErased = 0;
  int32_t m_nSight = 0;  // dots
  cHitBox m_HitChara;    // "対キャラ"
  cHitBox m_HitShot;     // "対ショット"
  // Walks over the runs under way (flow frame, triggers, a start before the
  // stage) and the flow changes waiting for the last one to end.
  int32_t m_nRunWalk = 0;
  std::vector<cFlowChange> m_vFlowChange;
  // Pending "アレンジ" parameters of item lists run on this character.
  std::list<std::vector<int32_t>> m_lItemArrange;
  // The block scans' probes (SetProbes): a negative count probes nothing.
  int32_t m_nProbeLast = 1;
  int32_t m_nProbeSpaceX = 32;
  int32_t m_nProbeSpaceY = 32;

 protected:
  // The flow frame of the derived classes' slot 19: 1 when the character
  // has died or is to be removed. The hooks below give the player its
  // differences.
  int FlowFrame(int bDeathOnly);
  // Velocities from the automatic scroll for a scroll-synchronised
  // character.
  virtual void FlowFrameScroll();
  // After the per-frame reset; bChangeEnded: the change counter reached 0.
  virtual void FlowFrameBegin(int bChangeEnded);
  // 1 when a remove request ends the frame after a stepped run.
  virtual int FlowFrameEndsOnRemove() const;
  // On every exit, before the runs marked for removal are removed.
  virtual void FlowFrameBeforeRemovals();
  // On the normal exit, after the group marks, before the animation.
  virtual void FlowFrameAfterGroups();

  cCharaBase();
  // A copy; with bScratch a scratch copy, which links to nobody.
  cCharaBase(const cCharaBase& src, int bScratch = 0);

 private:
  // Every field of both levels, as they are.
  cCharaBase& operator=(const cCharaBase&) = default;
  // A copy that is no scratch copy takes the place of none: it links itself
  // to its targets and parent, and nobody holds it yet.
  void AdoptLinks();
  // Standing on a block solid for the group.
  int OnSolidBlock();
};

// Removes a character for good from a character list of the scene (stage
// set-up): unlinked, out of its collision group's list, destroyed; the
// position after it.
cCharaList::iterator EraseChara(cCharaList& list, cCharaList::iterator it);

// Removal during a walk over g_CharaList: the character is unlinked, taken
// out of its collision group's list and marked (m_bErased); the walks pass
// it by, and SweepErasedCharas destroys it once no walk is under way.
void MarkCharaErased(cCharaBase& chara);
// Destroys every marked character of g_CharaList; the number destroyed.
int SweepErasedCharas();
