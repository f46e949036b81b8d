// The movement commands that aim at a target: "突撃移動" (5) fixes its
// direction toward the target once, "誘導移動" (6) steers toward it (or
// toward where it was) while it runs.
#include "data_model/ed_cmd.h"
#include "data_model/system_data.h"
#include "game/objects/aim.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/move_step.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// The living character in the record's target slot, or null.
cCharaBase* TargetOf(const cCharaBase& chara, const cEdMove& move, bool bAlive) {
  const size_t nSlot = move.m_byTarget;
  if (nSlot >= chara.m_vTarget.size()) return nullptr;
  cCharaBase* p = chara.m_vTarget[nSlot];
  return p && (!bAlive || !p->m_bDead) ? p : nullptr;
}

// The run's velocity toward a point (stage dots) at the run's speed:
// flying characters on both axes, walking ones horizontally only.
void SteerTo(cCharaBase& chara, cCmdRun& run, const cCharaBase& target, double dToX, double dToY) {
  cCmdWork& w = run.m_Work;
  const double cx = CellCentreX(chara);
  const double cy = CellCentreY(chara);
  const bool bFly = chara.m_bFly != 0;
  AimVelocity(w.dVX, w.dVY, w.nFaceReq, &target, cx, cy, dToX, bFly ? dToY : cy, run.m_dSpeed,
              chara.m_bScrollSync, 0, 0);
  if (!bFly) w.dVY = 0.0;
}

// The velocity turned by the angle: the current form rotates both
// components at once; the older one rotates y from the already turned x.
void Rotate(double& dVX, double& dVY, int32_t nAngle) {
  const double a = nAngle * kDegToRad;
  const double c = Cos(a);
  const double s = Sin(a);
  const double x = dVX * c - dVY * s;
  dVY = (g_SystemData.m_bOld722 ? x : dVX) * s + dVY * c;
  dVX = x;
}

int32_t FaceReqOf(double dVX) {
  return dVX > 0.0 ? kAimDirRight : dVX < 0.0 ? kAimDirLeft : kAimDirNone;
}

}  // namespace

void CharaCmdMoveCharge(cCharaBase& chara, cCmdRun& run) {
  const cEdMove* pMove = MoveOf(run);
  if (!pMove) return;
  const cEdMove& move = *pMove;
  cCmdWork& w = run.m_Work;
  const cCharaBase* pTarget = TargetOf(chara, move, false);
  if (!w.bBegun) {
    w.bBegun = 1;
    SetAngle(run, move, chara);
    SetTargetXY(run, move, chara);
    if (!pTarget) return;
    if (pTarget->m_bDead) {
      // Nothing to charge at: the command ends here.
      run.m_nRemain = 0;
      return;
    }
    const double dToX = move.m_bNoMoveX ? CellCentreX(chara) : CellCentreX(*pTarget) + w.nTargetX;
    const double dToY = move.m_bNoMoveY ? CellCentreY(chara) : CellCentreY(*pTarget) + w.nTargetY;
    SteerTo(chara, run, *pTarget, dToX, dToY);
    if (w.nAngle != 0) Rotate(w.dVX, w.dVY, w.nAngle);
    if (!chara.m_bFly) w.dVY = 0.0;
    w.nFaceReq = FaceReqOf(w.dVX);
    w.nMoveWork[0] = 1;  // aimed
  }
  // A slot emptied since (the target was unlinked) moves nothing now.
  if (!w.nMoveWork[0] || !pTarget) return;
  ApplyMove(chara, {w.dVX, w.dVY, w.nFaceReq}, run, move, 0);
}

void PrepMoveHoming(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd) {
  const cEdMove* pMove = cmd.GetMove();
  if (!pMove) return;
  const double dTicks =
      (static_cast<double>(pMove->m_sHomingClone) * chara.m_sClone + pMove->m_sHoming) * World().m_nSubSteps;
  run.m_Prep.nSluggish = TruncChecked(dTicks);
}

void CharaCmdMoveHoming(cCharaBase& chara, cCmdRun& run) {
  const cEdMove* pMove = MoveOf(run);
  if (!pMove) return;
  const cEdMove& move = *pMove;
  const cCharaBase* pTarget = TargetOf(chara, move, true);
  if (!pTarget) return;
  cCmdWork& w = run.m_Work;
  if (!w.bBegun) {
    w.bBegun = 1;
    SetTargetXY(run, move, chara);
  }
  const cRunPoint now{CellCentreX(*pTarget) + w.nTargetX, CellCentreY(*pTarget) + w.nTargetY};
  const int32_t s = run.m_Prep.nSluggish;
  if (s <= 0) {
    SteerTo(chara, run, *pTarget, now.dX, now.dY);
  } else if (w.nCalls == 0) {
    w.lPoint.push_back(now);
    SteerTo(chara, run, *pTarget, now.dX, now.dY);
  } else if (w.nCalls % s == 0 && !w.lPoint.empty()) {
    const cRunPoint old = w.lPoint.front();
    SteerTo(chara, run, *pTarget, old.dX, old.dY);
    w.lPoint.push_back(now);
    w.lPoint.pop_front();
  }
  ApplyMove(chara, {w.dVX, w.dVY, w.nFaceReq}, run, move, 0);
  if (w.nCalls < INT32_MAX) ++w.nCalls;
}
