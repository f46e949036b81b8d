// The flow runner's key-condition check: the matcher of key_cond.h on the
// run's key conditions, result and held flag.
#include "game/objects/chara_base.h"
#include "game/objects/flow_run.h"
#include "game/objects/key_cond.h"

int cCharaBase::CheckKeyConds(cFlowRun& run) {
  return CheckFlowKeyConds(*this, *run.m_pFlow, run.m_vKeyCond, run.m_nKeyResult, run.m_bKeyHeld);
}
