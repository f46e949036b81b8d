// The small parts of the block-character contact: the overlap queries, the
// crush test, the ride look-ups, the carrying of riders, the one-axis push
// out, and the triggers the contact fires.
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/stage_objects.h"
#include "game/shell/block_chara.h"
#include "game/shell/scene_stage.h"

using namespace blockchara;

namespace {

// How far below its feet a rider still finds what it rides.
constexpr double kRideReach = 5.0;

cBodyRect RideBox(const cCharaBase& chara) {
  cBodyRect box = BoxOf(chara);
  box.dBottom += kRideReach;
  return box;
}

}  // namespace

namespace blockchara {

cCharaBase* FirstIn(const cCharaBase& self, const cBodyRect& box, int32_t nExclude) {
  for (cCharaBase* p : g_CharaList.Blocks()) {
    if (Acts(*p, &self) && p->m_nSerial != nExclude && Overlap(box, BoxOf(*p))) return p;
  }
  return nullptr;
}

std::vector<cCharaBase*> Candidates(const cCharaBase& self) {
  std::vector<cCharaBase*> v;
  for (cCharaBase* p : g_CharaList.Blocks()) {
    if (Acts(*p, &self)) v.push_back(p);
  }
  return v;
}

cCharaBase* FindBySerial(int32_t nSerial, const cCharaBase& self) {
  if (nSerial == kNone) return nullptr;
  for (cCharaBase* p : g_CharaList.Blocks()) {
    if (p->m_nSerial == nSerial) return Acts(*p, &self) ? p : nullptr;
  }
  return nullptr;
}

}  // namespace blockchara

void cSceneStage::FireContactTrigger(cCharaBase& chara, int nKind, cCharaBase* pPartner) {
  chara.FireTriggerEx(nKind, pPartner, 0);
}

int cSceneStage::BlockCharaAt(cCharaBase& chara, int32_t nExclude) {
  if (PassesBlocks(chara)) return 0;
  return FirstIn(chara, BoxOf(chara), nExclude) != nullptr;
}

int cSceneStage::TouchesBlockChara(cCharaBase& chara) {
  return BlockCharaAt(chara, kNone);
}

int cSceneStage::IsCrushed(cCharaBase& chara, const cBodyRect& entry) {
  if (PassesBlocks(chara)) return 0;
  const cBodyRect now = BoxOf(chara);
  auto corners = [](const cBodyRect& b, int i) {
    const double x = (i & 1) ? b.dRight : b.dX;
    const double y = (i & 2) ? b.dBottom - 1 : b.dY;
    return cBodyRect{x, y, x, y};
  };
  for (int i = 0; i < 4; ++i) {
    const cBodyRect a = corners(now, i);
    const cBodyRect b = corners(entry, i);
    bool bCovered = false;
    for (cCharaBase* p : g_CharaList.Blocks()) {
      if (!Acts(*p, &chara)) continue;
      const cBodyRect box = BoxOf(*p);
      if (Overlap(a, box) || Overlap(b, box)) {
        bCovered = true;
        break;
      }
    }
    if (!bCovered) return 0;
  }
  return 1;
}

int cSceneStage::IsStillRiding(cCharaBase& chara) {
  const cCharaBase* pRidden = FindBySerial(chara.m_nRideNo, chara);
  return pRidden && Overlap(RideBox(chara), BoxOf(*pRidden));
}

cCharaBase* cSceneStage::FindRideTarget(cCharaBase& chara) {
  return FirstIn(chara, RideBox(chara), kNone);
}

int cSceneStage::CarryRider(cCharaBase& chara) {
  if (chara.m_bFly || !chara.m_bRide) return 0;
  cCharaBase* pRidden = FindBySerial(chara.m_nRideNo, chara);
  if (!pRidden) {
    // What it rode is gone: it stands on nothing now.
    chara.LeaveRide(1);
    return 0;
  }
  const cRideCarry& carry = chara.m_RideCarry;
  chara.m_dVX += pRidden->m_dX - carry.dX;
  // With the switch, a rider parts from a walking block character that
  // falls off a ledge instead of being pulled down with it.
  if (pRidden->m_bFly || !g_SystemData.m_bOld656to844 || pRidden->m_bAirborne)
    chara.m_dVY = pRidden->m_dY - carry.dY;
  if (&chara == Hero()) FireContactTrigger(*pRidden, kTrigRiddenByHero, &chara);
  FireContactTrigger(*pRidden, kTrigRidden, &chara);
  return 0;
}

void cSceneStage::RepushFromBlockCharas(cCharaBase& chara, int bVertical) {
  const cBodyRect box = BoxOf(chara);
  cPush up, down;  // vertical: push down, land; horizontal: push right, push left
  for (cCharaBase* p : g_CharaList.Blocks()) {
    if (!Acts(*p, &chara)) continue;
    const cBodyRect cand = BoxOf(*p);
    if (!Overlap(box, cand)) continue;
    if (bVertical) {
      if (Overlap(LineH(box.dY, box.dX + 1, box.dRight - 1), cand)) up.Larger(cand.dBottom + 1, p);
      if (Overlap(LineH(box.dBottom, box.dX + 1, box.dRight - 1), cand))
        down.Smaller(cand.dY - chara.m_nHeight, p);
    } else {
      if (Overlap(LineV(box.dX, box.dY, box.dBottom), cand)) up.Larger(cand.dRight + 1, p);
      if (Overlap(LineV(box.dRight, box.dY, box.dBottom), cand)) down.Smaller(cand.dX - chara.m_nWidth, p);
    }
  }
  for (const cPush* pPush : {&up, &down}) {
    if (!pPush->bOn) continue;
    if (bVertical) {
      chara.PlaceY(pPush->dPos);
      continue;
    }
    chara.PlaceX(pPush->dPos);
    MarkWallChanged(chara, *pPush->pBy);
  }
}
