// "フローの操作" (character kind 16) and "フローの変更" (item kind 1): start,
// stop, pause, resume and remove runs of flows, and add, replace or remove
// flows of a character.
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_cmd.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/flow_walk.h"
#include "game/objects/player.h"
#include "game/objects/stage_world.h"

namespace {

enum : int { kOpStart = 0, kOpStop, kOpPause, kOpResume, kOpRemove, kOpAbort };
enum : int { kWhichThis = 0, kWhichOthers, kWhichById };
enum : int { kChangeAdd = 0, kChangeReplace, kChangeRemove };
const int kMaxFlowId = 26;  // "A" to "Z"

// Restarts nested in restarts: a flow before the stage runs its commands
// inside Start, and two such flows may restart each other.
int g_nRestartDepth = 0;
const int kMaxRestartDepth = 8;

// One operation on run r of character c. The break flag ends the step of
// the run, so that a flow that stops, pauses or removes itself does not go
// on in the same tick.
void FlowOp(cCharaBase& c, cFlowRun& r, int nOp) {
  switch (nOp) {
    case kOpStart:
      r.Stop(c);
      c.RemoveCuesOfRun(r.m_nSerial);
      if (g_nRestartDepth < kMaxRestartDepth) {
        ++g_nRestartDepth;
        r.Start(c);
        --g_nRestartDepth;
      }
      r.m_bBreak = &r == World().m_pCurRun ? kBreakRestart : 1;
      break;
    case kOpStop:
      r.Stop(c);
      c.RemoveCuesOfRun(r.m_nSerial);
      r.m_bBreak = 1;
      break;
    case kOpPause:
      r.Pause();
      c.PauseCuesOfRun(r.m_nSerial);
      r.m_bBreak = 1;
      break;
    case kOpResume:
      r.Resume();
      c.ResumeCuesOfRun(r.m_nSerial);
      break;
    case kOpRemove:
      c.m_bRunRemovePending = 1;
      r.m_bRemoveMark = 1;
      r.m_bBreak = 1;
      break;
    case kOpAbort:
      r.Abort(c);
      c.RemoveCuesOfRun(r.m_nSerial);
      r.m_bBreak = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void CharaCmdFlowOp(cCharaBase& chara, cCmdRun& run) {
  cStageWorld& world = World();
  const cEdCmd& cmd = *run.m_pCmd;
  const cCondList* pCond = cmd.GetCondList();
  if (pCond && pCond->m_bUse && !world.Services().EvalCondList(pCond->m_vCond, pCond->m_byMode, &chara))
    return;
  const int nOwner = cmd.Param(3);
  cCharaBase* pOwner = &chara;
  if (nOwner >= 1 && nOwner <= cCharaBase::kTargets) {
    pOwner = static_cast<size_t>(nOwner - 1) < chara.m_vTarget.size() ? chara.m_vTarget[nOwner - 1] : nullptr;
    if (!pOwner) return;
  }
  const int nOp = cmd.Param(0);
  cFlowRun* pCur = world.m_pCurRun;
  // A restarted flow that runs before the stage may change the flow lists
  // it belongs to (an item's "フローの変更", a removal through a target
  // slot): the changes wait until the runs have been walked.
  cRunWalk walk(chara);
  switch (cmd.Param(1)) {
    case kWhichThis:
      if (pCur) FlowOp(chara, *pCur, nOp);
      break;
    case kWhichOthers:
      for (cFlowRun& r : chara.m_vRun) {
        if (&r != pCur) FlowOp(chara, r, nOp);
      }
      break;
    case kWhichById: {
      const int nId = cmd.Param(2);
      if (nId < 1 || nId > kMaxFlowId) break;  // flows without an ID never match
      if (nOp == kOpRemove && nOwner != 0) {
        // Goes through the owner's queue while a walk of its runs is under
        // way (a target slot may hold a character in the middle of its own
        // frame).
        pOwner->RemoveFlowsById(nId);
        break;
      }
      cRunWalk ownerWalk(*pOwner);
      for (cFlowRun& r : pOwner->m_vRun) {
        if (r.m_pFlow && r.m_pFlow->m_byId == nId) FlowOp(*pOwner, r, nOp);
      }
      break;
    }
    default:
      break;
  }
}

void CmdFlowChange(cCharaBase& chara, cEdCmd& cmd, int bDeferred) {
  cStageWorld& world = World();
  // Player 0 in its own flow frame: its flow frame carries the change out
  // once its runs have been walked.
  if (!bDeferred && &chara == world.m_pCurChara && !g_PlayerList.empty() && &chara == &g_PlayerList[0]) {
    g_PlayerList[0].m_vPendingFlowChange.push_back(cmd);
    return;
  }
  const int nId = cmd.Param(1);
  switch (cmd.Param(0)) {
    case kChangeAdd:
      chara.SetFlows(cmd.m_vFlow, 1, -1);
      break;
    case kChangeReplace:
      chara.ReplaceFlowsById(nId, cmd.m_vFlow);
      break;
    case kChangeRemove:
      chara.RemoveFlowsById(nId);
      break;
    default:
      break;
  }
}
