// "向き変更" (9) turns a character of fixed facing every tenth of a second
// of its time; "ジャンプ" (10) prepares the jump for its height and runs
// the character's own jump each tick.
#include <algorithm>
#include <limits>

#include "data_model/ed_cmd.h"
#include "game/objects/aim.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/move_step.h"
#include "game/objects/stage_world.h"

namespace {

// Facings of "向き変更" parameter 0.
enum : int32_t {
  kTurnLeft = 0,
  kTurnRight = 1,
  kTurnTarget1 = 2,
  kTurnLastBlock = 10,
  kTurnAwayLastBlock = 11
};

// The facing the parameter asks for (0 left, 1 right), or -1 for none.
int TurnFacing(const cCharaBase& chara, int32_t nParam) {
  if (nParam == kTurnLeft || nParam == kTurnRight) return nParam;
  if (nParam >= kTurnTarget1 && nParam < kTurnLastBlock) {
    const size_t nSlot = static_cast<size_t>((nParam - kTurnTarget1) / 2);
    const cCharaBase* pTarget = nSlot < chara.m_vTarget.size() ? chara.m_vTarget[nSlot] : nullptr;
    if (!pTarget) return -1;
    const int nToward = CellCentreX(*pTarget) > CellCentreX(chara) ? 1 : 0;
    return (nParam - kTurnTarget1) % 2 == 0 ? nToward : 1 - nToward;
  }
  const int nSide = chara.m_nLastBlockSide;
  if (nSide != 0 && nSide != 1) return -1;
  if (nParam == kTurnLastBlock) return nSide;
  if (nParam == kTurnAwayLastBlock) return 1 - nSide;
  return -1;
}

}  // namespace

void CharaCmdTurn(cCharaBase& chara, cCmdRun& run) {
  cCmdWork& w = run.m_Work;
  const int32_t nPeriod = 6 * std::max(World().m_nSubSteps, 1);
  const bool bNow = w.nCalls % nPeriod == 0;
  if (w.nCalls < INT32_MAX) ++w.nCalls;
  if (!bNow || !chara.m_Entry.m_bFixDir || !run.m_pCmd) return;
  chara.PlayCmdSound(run);
  const int nFacing = TurnFacing(chara, run.m_pCmd->Param(0));
  if (nFacing >= 0) chara.m_nDir = nFacing;
}

void PrepJump(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd) {
  const int32_t nHbl = cmd.Param(2);
  run.m_Prep.dJumpSpeed = JumpSpeedForHbl(nHbl, &chara);
  const int32_t nTenths =
      std::clamp<int32_t>(JumpTimeTenths(nHbl, &chara), 0, std::numeric_limits<uint16_t>::max());
  cmd.m_wTime = static_cast<uint16_t>(nTenths);
  const int64_t nTicks = int64_t{nTenths} * 6 * std::max(World().m_nSubSteps, 1);
  run.m_nDuration = static_cast<int32_t>(std::min<int64_t>(nTicks, INT32_MAX));
}

void CharaCmdJump(cCharaBase& chara, cCmdRun& run) {
  chara.m_bScreenPin = 0;
  run.m_Work.dWork[kWorkJumpSpeed] = run.m_Prep.dJumpSpeed;
  chara.Jump(&run);
}
