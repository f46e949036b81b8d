// Starting a character's flows by their trigger.
#include "base/guarded_access.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/flow_walk.h"
#include "game/objects/stage_world.h"
#include "game/objects/target_link.h"

namespace {

// The flow's condition list and key conditions for the character; with
// "タイミングに関わったキャラをターゲットXにする" the other character is
// target X while they are tested, and stays it only when they pass.
bool PassesChecks(cCharaBase& chara, cFlowRun& run, cCharaBase* pOther) {
  IStageServices& services = World().Services();
  const cEdFlow& flow = *run.m_pFlow;
  if (!flow.m_bTargetInvolved || !pOther) {
    return services.CheckFlowCond(run, chara) && chara.CheckKeyConds(run);
  }
  const int nSlot = flow.m_byTargetNo;
  cCharaBase* pOld = VecAt(chara.m_vTarget, nSlot);
  SetTarget(chara, nSlot, pOther, 0);
  if (services.CheckFlowCond(run, chara) && chara.CheckKeyConds(run)) return true;
  SetTarget(chara, nSlot, pOld, 1);
  return false;
}

}  // namespace

void cCharaBase::FireTriggerEx(int nKind, cCharaBase* pOther, int nId) {
  cStageWorld& world = World();
  cExecContextSave save;
  cRunWalk walk(*this);
  world.m_pCurChara = this;
  const cSystemData& sys = g_SystemData;
  // When the once-per-frame test is made depends on the project's age.
  const bool bTestFirst = sys.m_bOld734 && !sys.m_bOld523;
  const bool bTestLater = !sys.m_bOld734 && !sys.m_bOld523;
  for (size_t i = 0; i < m_vRun.size(); ++i) {
    cFlowRun& run = m_vRun[i];
    const bool bBusy = run.m_bRunning || run.m_bPaused || run.m_bAborted || run.m_bStarted;
    // Unless a busy run is to be marked tested, it needs no look at its flow.
    if (bBusy && !bTestFirst) continue;
    const cEdFlow& flow = *run.m_pFlow;
    if (flow.m_cTrigger != nKind) continue;
    if (bTestFirst) {
      if (run.m_bTested) continue;
      run.m_bTested = 1;
    }
    if (bBusy) continue;
    const int g = run.Group();
    if (nKind == kTrigAlways && g != 0 && (m_vGroupStarted[g] || m_vGroupOn[g])) continue;
    if (nId > 0 && flow.m_byId != nId) continue;
    if (bTestLater) {
      if (run.m_bTested) continue;
      if (sys.m_bOld860) run.m_bTested = 1;
    }
    if (!PassesChecks(*this, run, pOther)) continue;
    if (!sys.m_bOld860) run.m_bTested = 1;
    // An enemy-side character follows player 0's input.
    run.m_nInput = world.Services().CurrentDirectionCond(m_nSide == 1 ? 0 : m_nPlayerNo);
    run.Start(*this);
  }
}
