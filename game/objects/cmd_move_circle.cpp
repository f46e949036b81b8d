// "円移動" (4): the character travels an arc of a circle, from its
// start angle by the prepared angular step per tick, in the sense its
// rotation kind gives.
#include <algorithm>
#include <cmath>

#include "data_model/ed_cmd.h"
#include "game/objects/aim.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/move_step.h"
#include "game/objects/play_math.h"

namespace {

// Rotation kinds.
enum : int32_t { kRotCw = 0, kRotCcw = 1, kRotCwFacingLeft = 2, kRotCcwFacingLeft = 3 };

const int32_t kMaxRadiusHbl = 20;

int32_t Exchange(int32_t nRotate) {
  return nRotate == kRotCw ? kRotCcw : nRotate == kRotCcw ? kRotCw : nRotate;
}

// +1 for growing angles (clockwise on the screen: from left to up), -1
// for falling ones.
int Sense(int32_t nRotate, int nDir) {
  switch (nRotate) {
    case kRotCw:
      return 1;
    case kRotCcw:
      return -1;
    case kRotCwFacingLeft:
      return nDir == 0 ? 1 : -1;
    default:
      return nDir == 0 ? -1 : 1;
  }
}

}  // namespace

void PrepMoveCircle(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd) {
  const cEdMove* pMove = cmd.GetMove();
  if (!pMove) return;
  const cEdMove& move = *pMove;
  const int32_t c = chara.m_sClone;
  cCmdPrep& p = run.m_Prep;
  p.nRotate = move.m_byDir;
  double dStart = move.m_sAngleClone * c + move.m_sAngle;
  double dEnd = move.m_sDistClone * c + move.m_sDist;
  if (chara.m_Entry.m_bRight) {
    if (move.m_bMirrorX) {
      p.nRotate = Exchange(p.nRotate);
      dStart += 180.0;
      dEnd += 180.0;
    }
    if (move.m_bMirrorY) p.nRotate = Exchange(p.nRotate);
  }
  p.dRadius = std::clamp(move.m_sHomingClone * c + move.m_sHoming, 0, kMaxRadiusHbl) * 16.0;
  p.dStart = dStart;
  const double dTravel = std::fabs(dEnd - dStart);
  if (move.m_bySpeedMode == 0) {
    // Time given: a time of 0 travels the whole arc in its one call.
    p.dStep = run.m_nDuration == 0 ? dTravel : dTravel / run.m_nDuration;
  } else if (run.m_dSpeed == 0.0) {
    // Speed 0: one call that does not move.
    run.m_nDuration = 0;
    p.dStep = 0.0;
  } else {
    run.m_nDuration = TruncChecked(std::fabs(dTravel / run.m_dSpeed));
    p.dStep = std::fabs(run.m_dSpeed);
  }
}

void CharaCmdMoveCircle(cCharaBase& chara, cCmdRun& run) {
  const cEdMove* pMove = MoveOf(run);
  const cCmdPrep& p = run.m_Prep;
  if (!pMove || p.dRadius == 0.0) return;
  cCmdWork& w = run.m_Work;
  // The angles come from the call count, so that no error piles up.
  const double dStep = Sense(p.nRotate, chara.m_nDir) * p.dStep;
  const double a0 = (p.dStart + dStep * w.nCalls) * kDegToRad;
  const double a1 = (p.dStart + dStep * (w.nCalls + 1.0)) * kDegToRad;
  if (w.nCalls < INT32_MAX) ++w.nCalls;
  const double r = p.dRadius;
  cMoveVel v;
  if (!pMove->m_bNoMoveX) v.dX = r * Cos(a0) - r * Cos(a1);
  if (chara.m_bFly && !pMove->m_bNoMoveY) v.dY = r * Sin(a0) - r * Sin(a1);
  ApplyMove(chara, v, run, *pMove, 0);
}
