#include "game/objects/flow_run.h"

#include <cmath>

#include "base/report.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/cmd_table.h"
#include "game/objects/flow_walk.h"
#include "game/objects/stage_world.h"

namespace {

// A message that waits for the key and erases nothing: the flow's next
// message continues it.
bool IsSelfEndingMessage(const cCmdRun& e) {
  return e.m_cKind == kCmdMessage && e.m_pCmd->Param(15) == 0 && e.m_pCmd->Param(6) == 0;
}

// A whole number of ticks within the range of the run's fields.
int32_t ClampTicks(double d) {
  if (!(d > INT32_MIN)) return d != d ? 0 : INT32_MIN;
  if (d > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(d);
}

// A run that "開始" restarted inside its own step ends the step as the
// restart left it: the command is not marked done, so that the run begins
// at its first command.
bool EndsStep(const cFlowRun& run) {
  return run.m_bBreak == kBreakRestart;
}

}  // namespace

void cCmdRun::Begin(cCharaBase& chara, cFlowRun& run) {
  m_nRemain = m_nDuration;
  m_bDone = 0;
  m_Work = cCmdWork();
  if (m_cKind == kCmdArrange) return;
  if (run.m_lArrange.empty()) return;
  ApplyArrange(*m_pCmd, chara, run.m_lArrange);
  run.m_lArrange.clear();
}

int cCmdRun::Step(cCharaBase& chara) {
  World().m_pCurCmdRun = this;
  ExecCmd(chara, *this);
  // The handler may have cut the time (a jump that landed, a move that
  // reached its target).
  const int32_t nBefore = m_nRemain;
  if (nBefore <= 1) {
    m_nRemain = 0;
    return 1;
  }
  m_nRemain = nBefore - 1;
  return 0;
}

void cCmdRun::CalcTimeSpeed(const cEdCmd& cmd, int32_t nClone) {
  const cEdMove* pMove = cmd.GetMove();
  if (!pMove) return;
  const double dDist = static_cast<double>(pMove->DistanceDots(nClone));
  if (pMove->m_bySpeedMode == kSpeedFromTime) {
    m_dSpeed = m_nDuration == 0 ? 0.0 : dDist / m_nDuration;
  } else if (pMove->m_bySpeedMode == kTimeFromSpeed) {
    if (m_dSpeed == 0.0) {
      m_nDuration = 0;
      return;
    }
    double dTime = std::trunc(dDist / m_dSpeed);
    if (dTime < 0 && !g_SystemData.m_bOld694) dTime = -dTime;
    m_nDuration = ClampTicks(dTime);
  }
}

void cCmdRun::ClearAccumulators() {
  for (double& d : m_Work.dAcc) d = 0.0;
}

int cFlowRun::Group() const {
  const int g = m_pFlow->m_byGroup;
  return g < cCharaBase::kFlowGroups ? g : 0;
}

void cFlowRun::Start(cCharaBase& chara) {
  m_bRunning = 1;
  m_nCur = 0;
  m_nOpen = 0;
  m_nFrame = 0;
  m_bMsgWait = 0;
  for (cCmdRun& e : m_vCmdRun) e.m_bDone = 0;
  m_bStarted = 1;
  const int g = Group();
  if (TriggerKind() == kTrigAlways && g != 0) {
    chara.m_vGroupStarted[g] = 1;
    chara.m_vGroupOn[g] = 1;
  }
  if (TriggerKind() != kTrigBeforeStage || m_vCmdRun.empty()) return;
  // Before the stage starts only the zero-time parallel commands that do
  // not move run, all at once.
  cExecContextSave save;
  cRunWalk walk(chara);
  World().m_pCurRun = this;
  m_bBreak = 0;
  for (m_nCur = 0; m_nCur < static_cast<int32_t>(m_vCmdRun.size()); ++m_nCur) {
    cCmdRun& e = m_vCmdRun[m_nCur];
    if (e.m_cKind <= kCmdSummonItem || !e.m_bParallel) continue;
    e.Begin(chara, *this);
    if (!e.Step(chara)) DebugBox("使用時間0なので、ここにくることはあり得ないはず！");
    if (m_bBreak) break;
    e.m_bDone = 1;
  }
  Stop(chara);
}

int cFlowRun::Step(cCharaBase& chara) {
  World().m_pCurRun = this;
  m_bBreak = 0;
  const int32_t nLast = static_cast<int32_t>(m_vCmdRun.size()) - 1;
  // Done entries are skipped; those before the first open one need no look.
  while (m_nOpen <= nLast && m_vCmdRun[m_nOpen].m_bDone) ++m_nOpen;
  for (int32_t i = m_nOpen; i <= m_nCur; ++i) {
    if (i > nLast) continue;
    cCmdRun& e = m_vCmdRun[i];
    if (e.m_bDone) continue;
    if (e.m_nRemain == 0) {
      e.Begin(chara, *this);
      if (!e.m_bParallel && !IsSelfEndingMessage(e)) m_bMsgWait = 0;
    }
    if (e.m_bParallel) {
      // The next command begins in the same tick.
      const int bEnd = e.Step(chara);
      if (EndsStep(*this)) return 0;
      if (bEnd) {
        e.m_bDone = 1;
        if (i == nLast) return 1;
      }
      if (i == m_nCur) ++m_nCur;
      if (m_bBreak) return 0;
      continue;
    }
    const int bEnd = e.Step(chara);
    if (EndsStep(*this)) return 0;
    if (!bEnd) {
      if (m_bBreak) return 0;
      continue;
    }
    e.m_bDone = 1;
    if (IsSelfEndingMessage(e)) m_bMsgWait = 1;
    if (i == nLast) return 1;
    ++m_nCur;
    break;
  }
  if (nLast < 0 || m_vCmdRun[nLast].m_bDone) return 1;
  ++m_nFrame;
  return 0;
}

void cFlowRun::Stop(cCharaBase& chara) {
  if (!m_bRunning) return;
  m_bRunning = 0;
  m_lArrange.clear();
  for (cCmdRun& e : m_vCmdRun) e.m_nRemain = 0;
  chara.MarkGroupEnded(Group());
  if (!g_SystemData.m_bOld873 && TriggerKind() != kTrigAlways) m_bKeyHeld = 0;
}

void cFlowRun::Abort(cCharaBase& chara) {
  m_bAborted = 1;
  if (!m_bRunning) return;
  for (cCmdRun& e : m_vCmdRun) e.m_nRemain = 0;
  chara.MarkGroupEnded(Group());
}
