// A character's flow frame: once per tick its running flows advance by one
// tick, after their animation cues have fired.
#include <algorithm>

#include "base/guarded_access.h"
#include "data_model/anime.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/flow_walk.h"
#include "game/objects/stage_world.h"

namespace {

// The timeline of an animation for a cue: its marked frame held for the
// command's time.
cAnimeSeq::Sequence CueTimeline(const AnimeCue& cue) {
  cAnimeSeq::Sequence seq = VecAt(World().Services().AnimeSeqList(), cue.nAnime);
  if (cue.nCmdTime > 1 && cue.bHold) {
    for (cAnimeSeq::Entry& e : seq) {
      if (e.nFirst < 0 || e.nThird == 0) continue;
      e.nSecond = static_cast<int32_t>(std::min<int64_t>(int64_t{e.nSecond} + cue.nCmdTime - 1, INT32_MAX));
      break;
    }
  }
  return seq;
}

// A flow frame within a command (a death) keeps what the command's frame
// has seen of characters killed by status operations, for the scene to
// defeat after it.
class cStatusKillKeep {
 public:
  cStatusKillKeep() : m_World(World()), m_bOuter(m_World.m_pCurChara != nullptr && m_World.m_bStatusKill) {
    m_World.m_bStatusKill = 0;
  }
  ~cStatusKillKeep() {
    if (m_bOuter) m_World.m_bStatusKill = 1;
  }
  cStatusKillKeep(const cStatusKillKeep&) = delete;
  cStatusKillKeep& operator=(const cStatusKillKeep&) = delete;

 private:
  cStageWorld& m_World;
  bool m_bOuter;
};

}  // namespace

void cCharaBase::CheckFlowRuns() {
  for (const cFlowRun& run : m_vRun) {
    if (!run.m_bRunning || run.m_bPaused) continue;
    for (const AnimeCue& cue : run.m_vCue) {
      if (cue.nStart != run.m_nFrame) continue;
      m_lAnime.emplace_back();
      cActiveAnime& a = m_lAnime.back();
      a.nAnime = cue.nAnime;
      a.bCue = 1;
      a.nLeadIn = cue.nLeadIn;
      a.nCmdTime = cue.nCmdTime;
      a.nSerial = run.m_nSerial;
      a.Seq.Load({CueTimeline(cue)});
      if (cue.nOffset != 0) a.Seq.Advance(cue.nOffset);
    }
  }
}

void cCharaBase::RemoveCuesOfRun(int32_t nSerial) {
  m_lAnime.remove_if([&](const cActiveAnime& a) { return a.nSerial == nSerial; });
}

void cCharaBase::PauseCuesOfRun(int32_t nSerial) {
  for (auto it = m_lAnime.begin(); it != m_lAnime.end();) {
    if (it->nSerial != nSerial) {
      ++it;
    } else if (int64_t{it->nLeadIn} + it->nCmdTime - 1 < 0) {
      it = m_lAnime.erase(it);
    } else {
      it->bPaused = 1;
      ++it;
    }
  }
}

void cCharaBase::ResumeCuesOfRun(int32_t nSerial) {
  for (cActiveAnime& a : m_lAnime) {
    if (a.nSerial == nSerial) a.bPaused = 0;
  }
}

void cCharaBase::FlowFrameScroll() {
  const cStageWorld& world = World();
  const bool bSync = !g_SystemData.m_bOld212 && m_bScrollSync;
  // A held axis (the screen stopped at its limit) carries nobody along.
  m_dVX = bSync && !world.m_ScrollX.m_bAtEdge ? world.m_ScrollX.m_dRate : 0.0;
  if (m_bFly) m_dVY = bSync && !world.m_ScrollY.m_bAtEdge ? world.m_ScrollY.m_dRate : 0.0;
}

void cCharaBase::FlowFrameBegin(int) {}

int cCharaBase::FlowFrameEndsOnRemove() const {
  return 1;
}

void cCharaBase::FlowFrameBeforeRemovals() {}

void cCharaBase::FlowFrameAfterGroups() {}

int cCharaBase::FlowFrame(int bDeathOnly) {
  cStageWorld& world = World();
  // A death inside a command runs a flow frame within the command's.
  cStatusKillKeep kills;
  cExecContextSave save;
  world.m_pCurChara = this;
  FlowFrameScroll();
  m_bNoGravity = 0;
  m_bMoveStopped = 0;
  m_bFrictionX = m_bFrictionY = 1;
  const int bChangeEnded = m_nChangeCount == 1;
  if (m_nChangeCount > 0) --m_nChangeCount;
  m_bReqAnime = m_nReqAnime = 0;
  FlowFrameBegin(bChangeEnded);
  CheckFlowRuns();
  int bEnded = 0;
  {
    cRunWalk walk(*this);
    for (size_t i = 0; i < m_vRun.size() && !bEnded; ++i) {
      cFlowRun& run = m_vRun[i];
      if (!run.m_bRunning) continue;
      if (run.m_vCmdRun.empty()) {
        run.Stop(*this);
        continue;
      }
      if (run.m_bPaused || run.m_bAborted) continue;
      if (bDeathOnly && run.TriggerKind() != kTrigDeath) continue;
      if (run.Step(*this)) run.Stop(*this);
      if (FlowFrameEndsOnRemove() && m_bRemoveReq) bEnded = 1;
      if (!bDeathOnly && run.TriggerKind() != kTrigDeath && m_nHP <= 0) bEnded = 1;
    }
  }
  world.m_pCurChara = nullptr;
  world.m_pCurRun = nullptr;
  world.m_pCurCmdRun = nullptr;
  FlowFrameBeforeRemovals();
  // A frame nested in a walk of this character's runs leaves the removals
  // to the outer one.
  if (m_bRunRemovePending && m_nRunWalk == 0) {
    for (size_t i = 0; i < m_vRun.size();) {
      if (m_vRun[i].m_bRemoveMark) {
        RemoveFlow(static_cast<int>(i));
      } else {
        ++i;
      }
    }
    m_bRunRemovePending = 0;
  }
  if (m_bGroupEndPending) {
    for (int g = 1; g < kFlowGroups; ++g) {
      if (!m_vGroupEnded[g]) continue;
      m_vGroupStarted[g] = 0;
      m_vGroupEnded[g] = 0;
    }
    m_bGroupEndPending = 0;
  }
  if (bEnded) return 1;
  FlowFrameAfterGroups();
  if (m_bReqAnime) {
    m_Anime.Seq.Change(m_nReqAnime, 0);
  } else if (m_dWalkX == 0.0 && m_dWalkY == 0.0) {
    m_Anime.Seq.Change(m_bFly ? kAnimeFly : kAnimeStand, 0);
  }
  return m_nHP <= 0 ? 1 : 0;
}
