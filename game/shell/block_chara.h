// What the block-character contact's two files share: the boxes of the
// bodies, their overlaps, and which characters count as block characters.
//
// A character acts as a block while it is a block character of the stage
// list that is alive, active and not marked for removal. Flows started in
// the middle of a contact may mark characters removed or summon new ones;
// removals are marks swept after the frame's walk, so a character held
// during the contact stays valid and is merely skipped once marked.
#pragma once

#include <cstdint>
#include <vector>

#include "game/objects/chara_base.h"

namespace blockchara {

// The flow triggers of the contact: on the character touching block
// characters and riding one; on the ridden one, ridden by the hero and by
// any character.
enum : int { kTrigBlockChara = 5, kTrigRidingBlock = 6, kTrigRiddenByHero = 16, kTrigRidden = 17 };

// No character has this serial number.
constexpr int32_t kNone = -1;

// The body's box (edges inclusive).
inline cBodyRect BoxOf(const cObj& obj) {
  return {obj.m_dX, obj.m_dY, obj.m_dRight, obj.m_dBottom};
}

inline bool OverlapX(const cBodyRect& a, const cBodyRect& b) {
  return !(a.dX > b.dRight || a.dRight < b.dX);
}
inline bool OverlapY(const cBodyRect& a, const cBodyRect& b) {
  return !(a.dY > b.dBottom || a.dBottom < b.dY);
}
inline bool Overlap(const cBodyRect& a, const cBodyRect& b) {
  return OverlapX(a, b) && OverlapY(a, b);
}

// A horizontal line at y from x1 to x2, a vertical one at x from y1 to y2,
// as degenerate boxes.
inline cBodyRect LineH(double dY, double dX1, double dX2) {
  return {dX1, dY, dX2, dY};
}
inline cBodyRect LineV(double dX, double dY1, double dY2) {
  return {dX, dY1, dX, dY2};
}

// A result of the contact: a new edge position with the candidate that
// gave it, won by the largest (or smallest) value; only a strictly larger
// (smaller) one replaces it, so among equals the earlier candidate keeps it.
struct cPush {
  bool bOn = false;
  double dPos = 0.0;
  cCharaBase* pBy = nullptr;

  void Larger(double d, cCharaBase* p) {
    if (!bOn || d > dPos) *this = {true, d, p};
  }
  void Smaller(double d, cCharaBase* p) {
    if (!bOn || d < dPos) *this = {true, d, p};
  }
};

// A block character that acts as one for `self`.
inline bool Acts(const cCharaBase& chara, const cCharaBase* pSelf) {
  return &chara != pSelf && chara.m_Entry.m_bBlock && !chara.m_bDead && chara.m_bActive &&
         !chara.m_bRemoveReq;
}

// The block characters acting for `self`, in list order: the contact walks
// this copy, so flows it starts cannot disturb the walk.
std::vector<cCharaBase*> Candidates(const cCharaBase& self);

// The first acting block character (other than the serial nExclude) that
// overlaps box; null for none.
cCharaBase* FirstIn(const cCharaBase& self, const cBodyRect& box, int32_t nExclude);

// The acting block character with the serial number; null when gone.
cCharaBase* FindBySerial(int32_t nSerial, const cCharaBase& self);

// Ignores the terrain and passes through block characters.
inline bool PassesBlocks(const cObj& obj) {
  return obj.m_bFly && obj.m_byBlockMode == cObj::kBlockPass;
}

// A push from the side, unless by the ridden one while riding, sets the
// wall-contact-changed flag (the ride-left flag of the moves).
inline void MarkWallChanged(cCharaBase& chara, const cCharaBase& by) {
  if (!(chara.m_bRide && by.m_nSerial == chara.m_nRideNo)) chara.m_bRideLeft = 1;
}

// The ride starts on (or moves to) a block character: its number and where
// it stands now.
inline void TakeRide(cCharaBase& rider, cCharaBase& ridden) {
  rider.m_nRideNo = ridden.m_nSerial;
  rider.m_pRide = &ridden;
  rider.m_RideCarry = {ridden.m_dX, ridden.m_dY, ridden.m_dVX, ridden.m_dVY};
}

}  // namespace blockchara
