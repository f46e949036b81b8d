/*
 * Decides whether condition lists hold for blocks, items, flows, characters and other owners.
 * EvalCond tests a single condition by its kind, and the Check functions pass their owner's list,
 * mode and once flag through CheckOwner, with a fired flag that lives outside this code. What sets
 * them apart is the subject: a character's or flow's conditions look at that character, the others
 * at the context's hero, which may be null.
 */
#include "game/objects/cond_eval.h"

#include "base/guarded_access.h"
#include "data_model/cond.h"
#include "data_model/ed_block.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_item.h"
#include "game/objects/chara_base.h"
#include "game/objects/stage_world.h"
#include "game/records/save_data.h"

namespace {

// The variable is the left operand and the condition's constant the right, which matters for
// ordered comparisons.
int CompareVar(std::vector<int32_t>& vVar, const cCond& cond) {
  return CompareValues(cond.m_byCompare, VecAt(vVar, cond.m_sVar), cond.m_nValue);
}

// The owners' rule over a fired flag of any width.
template <class Flag>
int CheckOwner(const cCondContext& ctx, const std::vector<cCond>& vCond, int nMode, int bOnce, Flag& fired,
               cCharaBase* pSubject) {
  return EvalFlowCond(vCond, nMode, bOnce != 0, fired,
                      [&](const cCond& c) { return EvalCond(ctx, c, pSubject) != 0; });
}

}  // namespace

// The context refers to the live variable arrays, but the hero is looked up once, here.
cCondContext StageCondContext(cStageWorld& world) {
  return {g_SaveData.m_vCommonVar, world.m_StageVars, world.m_pServices ? world.Services().Hero() : nullptr};
}

// Without a subject, character variable and distance conditions fail; the three status kinds pass
// the null on. An unknown kind does not hold.
int EvalCond(const cCondContext& ctx, const cCond& cond, cCharaBase* pSubject) {
  switch (cond.m_byKind) {
    case kCondCommonVar:
      return CompareVar(ctx.vCommonVar, cond);
    case kCondStageVar:
      return CompareVar(ctx.vStageVar, cond);
    case kCondCharaVar:
      return pSubject ? CompareVar(pSubject->m_vVar, cond) : 0;
    case kCondStatus:
      return EvalStatusCond(cond, pSubject) ? 1 : 0;
    case kCondStatusFlag:
      return EvalStatus2Cond(pSubject, cond) ? 1 : 0;
    case kCondCharaState:
      return EvalStatus3Cond(pSubject, cond) ? 1 : 0;
    case kCondDistance:
      return pSubject && pSubject->EvalDistanceCond(cond) ? 1 : 0;
    default:
      return 0;
  }
}

int EvalCondList(const cCondContext& ctx, const std::vector<cCond>& vCond, int nMode, cCharaBase* pSubject) {
  return EvalCondArray(vCond, nMode, [&](const cCond& c) { return EvalCond(ctx, c, pSubject) != 0; });
}

int CheckCondOnce(const cCondContext& ctx, const std::vector<cCond>& vCond, int nMode, int bOnce,
                  uint8_t& byFired) {
  return CheckOwner(ctx, vCond, nMode, bOnce, byFired, ctx.pHero);
}

int CheckCondOnce(const cCondContext& ctx, const cEdBlock& block, uint8_t& byFired) {
  return CheckOwner(ctx, block.m_vCond, block.m_byCondMode, block.m_bCondOnce, byFired, ctx.pHero);
}

// The fired flag is the character's own m_byAppeared.
int CheckObjCond(const cCondContext& ctx, cCharaBase& chara) {
  const cEdChara& e = chara.m_Entry;
  return CheckOwner(ctx, e.m_vCond, e.m_byCondMode, e.m_bCondOnce, chara.m_byAppeared, &chara);
}

int CheckEntryCond(const cCondContext& ctx, const cEdItem& entry, uint8_t& byFired) {
  return CheckOwner(ctx, entry.m_vCond, entry.m_byCondMode, entry.m_bCondOnce, byFired, ctx.pHero);
}

// The run must have a flow, since m_pFlow is dereferenced unchecked. The fired flag sits in the
// run, not in the flow's data.
int CheckFlowCond(const cCondContext& ctx, cFlowRun& run, cCharaBase& chara) {
  const cEdFlow& flow = *run.m_pFlow;
  return CheckOwner(ctx, flow.m_vCond, flow.m_byCondMode, flow.m_bCondOnce, run.m_bCondMet, &chara);
}
