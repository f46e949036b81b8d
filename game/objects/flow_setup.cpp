// Preparing, copying and removing a character's flow runs.
#include <algorithm>

#include "base/guarded_access.h"
#include "base/report.h"
#include "data_model/database.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_table.h"
#include "game/objects/stage_world.h"

namespace {

// Ticks are worked out in 64 bits and saturate here, so an overlong time becomes the largest tick
// count instead of wrapping to a negative one.
int32_t ClampI32(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// Sixtieths of a second an animation plays before its first marked frame
// (all of it when no frame is marked).
int64_t LeadIn(int nAnime) {
  const cAnime& anime = VecAt(g_Database.m_vAnime, nAnime);
  int64_t nTenths = 0;
  for (const cAnimeFrame& f : anime.m_vFrame) {
    if (f.m_bRunCmd) break;
    nTenths += f.m_nTime;
  }
  // Frame times are tenths: frames of 2 and 3 before the marked one give 5 * 6 = 30 sixtieths.
  return std::min<int64_t>(nTenths * 6, INT32_MAX);
}

// The animation cues of a prepared run: each command's animation is
// started so that its marked frame comes when the command begins, as far
// as the fixed durations before it allow.
void ScheduleCues(cFlowRun& run) {
  run.m_vCue.clear();
  const int64_t m = World().m_nSubSteps;
  const std::vector<cCmdRun>& vCmd = run.m_vCmdRun;
  int64_t nTime = 0;  // ticks before command k
  for (size_t k = 0; k < vCmd.size(); ++k) {
    const cEdCmd& cmd = *vCmd[k].m_pCmd;
    const cEdMove* pMove = cmd.GetMove();
    // A command with a movement record gets a cue only when its animation type is 2; one without
    // such a record needs just a nonzero animation number.
    if (cmd.m_wAnime != 0 && (!pMove || pMove->m_byAnimeType == 2)) {
      const int64_t nLead = LeadIn(cmd.m_wAnime);
      int64_t d = nLead * m;
      // Walks back from command k, taking off the time of each blocking command; parallel ones
      // take none, since the next command begins in the same tick. What is left in d is the
      // lead-in that finds no room.
      for (size_t b = k; b-- > 0 && d > 0;) {
        if (!vCmd[b].m_bParallel) d -= vCmd[b].m_nDuration;
      }
      AnimeCue cue{};
      if (d <= 0) {
        // With m = 1, a lead of 30 and 60 ticks of commands before this one, the cue fires at
        // frame 60 - 30 = 30.
        cue.nStart = ClampI32(nTime - nLead * m);
        cue.nLeadIn = ClampI32(nLead);
      } else {
        // Not enough time before the command: the start is skipped.
        const int64_t nOffset = std::min(d / m, nLead);
        cue.nOffset = ClampI32(nOffset);
        cue.nLeadIn = ClampI32(nLead - nOffset);
      }
      cue.nStartCopy = cue.nStart;
      cue.nAnime = cmd.m_wAnime;
      cue.nCmdTime = cmd.m_wTime * 6;
      cue.bHold = cmd.m_cKind != kCmdJump && cmd.m_cKind != kCmdSword;
      run.m_vCue.push_back(cue);
    }
    if (!vCmd[k].m_bParallel) nTime += vCmd[k].m_nDuration;
  }
}

}  // namespace

// Replaces the flow list, or with bAdd inserts at nPos, then builds one run per new flow. A
// position outside the list, such as -1, appends. During a walk the request is queued with its own
// copy of the flows, because resizing m_vRun would invalidate the run being stepped.
void cCharaBase::SetFlows(const std::vector<cEdFlow>& vSrc, int bAdd, int nPos) {
  if (m_nRunWalk > 0) {
    cFlowChange change;
    change.nKind = cFlowChange::kSetFlows;
    change.bAdd = bAdd;
    change.nPos = nPos;
    change.vFlow = vSrc;
    m_vFlowChange.push_back(std::move(change));
    return;
  }
  std::vector<cEdFlow>& vOwn = m_Entry.m_vFlow;
  size_t nFirst = 0;
  std::vector<cEdFlow> vAdded;
  if (!bAdd) {
    if (&vSrc != &vOwn) vOwn = vSrc;
    m_vRun.assign(vOwn.size(), cFlowRun());
  } else {
    vAdded = vSrc;
    nFirst = nPos >= 0 && static_cast<size_t>(nPos) < vOwn.size() ? static_cast<size_t>(nPos) : vOwn.size();
  }
  std::vector<cEdFlow>& vNew = bAdd ? vAdded : vOwn;
  for (size_t j = 0; j < vNew.size(); ++j) {
    // Expansion must come before the runs are built: it changes the number of commands and swaps
    // their storage, and the runs keep pointers to them.
    if (ExpandLoops(vNew[j].m_vCmd)) {
      Report(
          "キャラ %d のフロー %d: ループを展開すると %d "
          "コマンドを超えるため、一部のループを展開しませんでした",
          m_nSerial, static_cast<int>(nFirst + j + 1), kMaxExpandedCmds);
    }
  }
  const size_t nCount = vNew.size();
  if (bAdd) {
    // Flows and runs go in at the same index, as run i belongs to flow i.
    vOwn.insert(vOwn.begin() + static_cast<std::ptrdiff_t>(nFirst), vAdded.begin(), vAdded.end());
    m_vRun.insert(m_vRun.begin() + static_cast<std::ptrdiff_t>(nFirst), nCount, cFlowRun());
    // The insertion moved the flows the other runs point at.
    RelinkRuns();
  }
  const int32_t m = World().m_nSubSteps;
  for (size_t j = nFirst; j < nFirst + nCount; ++j) {
    cFlowRun& run = m_vRun[j];
    cEdFlow& flow = vOwn[j];
    run.m_nIndex = static_cast<int32_t>(j);
    run.m_pFlow = &flow;
    run.m_nSerial = m_nRunSerial++;
    run.m_vKeyCond.clear();
    for (cEdKeyCond& key : flow.m_vKeyCond) run.m_vKeyCond.push_back(&key);
    run.m_vCmdRun.resize(flow.m_vCmd.size());
    for (size_t k = 0; k < flow.m_vCmd.size(); ++k) {
      cCmdRun& e = run.m_vCmdRun[k];
      cEdCmd& cmd = flow.m_vCmd[k];
      e.m_pCmd = &cmd;
      e.m_cKind = cmd.m_cKind;
      e.m_bParallel = cmd.m_bParallel;
      // Tenths to ticks: with m = 2, time 5, clone factor 1 and clone number 3, (1 * 3 + 5) * 2 *
      // 6 = 96.
      e.m_nDuration = ClampI32((int64_t{cmd.m_sTimeClone} * m_sClone + cmd.m_wTime) * m * 6);
      if (const cEdMove* pMove = cmd.GetMove()) {
        e.m_dSpeed = (pMove->m_sSpeedClone * m_sClone + pMove->m_sSpeed) * 0.1 / m;
        if (pMove->m_bInertia) e.m_dMaxSpeed = pMove->m_sMaxSpeed * 0.1 / m;
        e.m_byDirKind = pMove->m_byDir;
      }
      // Item commands number their kinds differently, so they must not index the character table.
      const int nKind = cmd.m_bySet == kCmdSetChara ? cmd.m_cKind : -1;
      // The preparation finds duration and speed already filled in.
      if (nKind >= 0 && nKind < kCmdKindCharaNum && CmdPrepTable[nKind]) CmdPrepTable[nKind](*this, e, cmd);
    }
    // An added flow without key repeat starts as if its keys had been held at the last check.
    if (bAdd) run.m_bKeyHeld = flow.m_bKeyRepeat ? 0 : 1;
  }
  // Cues are computed from the durations of a run's commands, so they wait until the preparation
  // is over.
  for (size_t j = nFirst; j < nFirst + nCount; ++j) ScheduleCues(m_vRun[j]);
}

// Points the runs back at the character's own flows, key conditions and commands after a vector
// has moved or been copied. Serials and progress stay as they are, so running flows go on and
// their cues still match.
void cCharaBase::RelinkRuns() {
  std::vector<cEdFlow>& vFlow = m_Entry.m_vFlow;
  const size_t n = std::min(m_vRun.size(), vFlow.size());
  for (size_t i = 0; i < n; ++i) {
    cFlowRun& run = m_vRun[i];
    cEdFlow& flow = vFlow[i];
    run.m_nIndex = static_cast<int32_t>(i);
    run.m_pFlow = &flow;
    run.m_vKeyCond.clear();
    for (cEdKeyCond& key : flow.m_vKeyCond) run.m_vKeyCond.push_back(&key);
    const size_t nCmd = std::min(run.m_vCmdRun.size(), flow.m_vCmd.size());
    for (size_t k = 0; k < nCmd; ++k) run.m_vCmdRun[k].m_pCmd = &flow.m_vCmd[k];
  }
}

// The copied runs still point into the source's flows until relinked, so m_Entry must already hold
// the matching flow list.
void cCharaBase::CopyFlowRuns(const std::vector<cFlowRun>& vSrc) {
  m_vRun = vSrc;
  RelinkRuns();
}

void cCharaBase::ClearFlowFlags() {
  for (cFlowRun& run : m_vRun) run.m_bTested = run.m_bStarted = 0;
  std::fill(m_vGroupOn.begin(), m_vGroupOn.end(), 0);
}

// Only notes the end; FlowFrame clears the group's started mark after the runs have stepped. Group
// 0 means no group.
void cCharaBase::MarkGroupEnded(int nGroup) {
  if (nGroup <= 0 || nGroup >= kFlowGroups) return;
  m_vGroupEnded[nGroup] = 1;
  m_bGroupEndPending = 1;
}

namespace {

// A run that a walk will remove when it ends: stopped now, so that it does
// nothing more (and nothing starts it again) meanwhile.
void StopForRemoval(cCharaBase& chara, cFlowRun& run) {
  run.Stop(chara);
  run.m_bAborted = 1;
  // Makes a step in progress return before it begins the command after a parallel one.
  run.m_bBreak = 1;
  chara.RemoveCuesOfRun(run.m_nSerial);
}

// Removes run i with its flow and animations.
void EraseRun(cCharaBase& chara, size_t i) {
  cFlowRun& run = chara.m_vRun[i];
  // Stop reads the group through m_pFlow, so it must precede the erasure of the flow.
  run.Stop(chara);
  chara.RemoveCuesOfRun(run.m_nSerial);
  std::vector<cEdFlow>& vFlow = chara.m_Entry.m_vFlow;
  if (static_cast<size_t>(run.m_nIndex) < vFlow.size()) vFlow.erase(vFlow.begin() + run.m_nIndex);
  chara.m_vRun.erase(chara.m_vRun.begin() + static_cast<std::ptrdiff_t>(i));
  chara.RelinkRuns();
}

}  // namespace

void cCharaBase::RemoveFlow(int nIndex) {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_vRun.size()) {
    VecAt(m_vRun, nIndex);  // the report; nothing is removed
    return;
  }
  if (m_nRunWalk > 0) {
    StopForRemoval(*this, m_vRun[nIndex]);
    cFlowChange change;
    change.nKind = cFlowChange::kRemoveRun;
    // The serial is kept, not the index: once run 1 is removed, the former run 3 sits at index 2.
    change.nValue = m_vRun[nIndex].m_nSerial;
    m_vFlowChange.push_back(std::move(change));
    return;
  }
  EraseRun(*this, static_cast<size_t>(nIndex));
}

// Removes the flows with this ID, or the whole list for 0, and returns the index of the first
// match, -1 if there was none, and 0 for ID 0.
int cCharaBase::RemoveFlowsById(int nId) {
  int nFirst = -1;
  for (size_t i = 0; i < m_vRun.size(); ++i) {
    if (nId == 0 || m_vRun[i].m_pFlow->m_byId == nId) {
      nFirst = static_cast<int>(i);
      break;
    }
  }
  if (nId == 0) nFirst = 0;
  if (m_nRunWalk > 0) {
    for (cFlowRun& run : m_vRun) {
      if (nId == 0 || run.m_pFlow->m_byId == nId) StopForRemoval(*this, run);
    }
    cFlowChange change;
    change.nKind = cFlowChange::kRemoveById;
    change.nValue = nId;
    m_vFlowChange.push_back(std::move(change));
    return nFirst;
  }
  if (nId == 0) {
    // Stopping first marks the groups of running flows as ended.
    for (cFlowRun& run : m_vRun) run.Stop(*this);
    m_vRun.clear();
    m_Entry.m_vFlow.clear();
    m_lAnime.clear();
    return 0;
  }
  for (size_t i = 0; i < m_vRun.size();) {
    if (m_vRun[i].m_pFlow->m_byId == nId) {
      EraseRun(*this, i);
    } else {
      ++i;
    }
  }
  return nFirst;
}

void cCharaBase::ReplaceFlowsById(int nId, const std::vector<cEdFlow>& vSrc) {
  if (m_nRunWalk > 0) {
    // The runs stop now; where the new flows go is known only when the
    // queued removal is carried out, so both wait as one change.
    RemoveFlowsById(nId);
    // This is the entry RemoveFlowsById has just queued, turned into a replacement.
    cFlowChange& change = m_vFlowChange.back();
    change.nKind = cFlowChange::kReplaceById;
    change.vFlow = vSrc;
    return;
  }
  // The copy is taken first because vSrc may lie in the list the removal changes.
  const std::vector<cEdFlow> vCopy(vSrc);
  // With IDs 5, 7, 7, 9, replacing 7 removes two flows and returns 1, so the new ones land between
  // 5 and 9. Without a match, -1 appends them.
  SetFlows(vCopy, 1, RemoveFlowsById(nId));
}

void cCharaBase::ApplyFlowChanges() {
  std::vector<cFlowChange> vChange;
  // Taken out first, so that a change queued meanwhile cannot disturb the loop.
  vChange.swap(m_vFlowChange);
  for (cFlowChange& change : vChange) {
    switch (change.nKind) {
      case cFlowChange::kRemoveRun: {
        auto it = std::find_if(m_vRun.begin(), m_vRun.end(),
                               [&](const cFlowRun& run) { return run.m_nSerial == change.nValue; });
        // An earlier change may already have removed this run; then nothing happens.
        if (it != m_vRun.end()) EraseRun(*this, static_cast<size_t>(it - m_vRun.begin()));
        break;
      }
      case cFlowChange::kRemoveById:
        RemoveFlowsById(change.nValue);
        break;
      case cFlowChange::kSetFlows:
        SetFlows(change.vFlow, change.bAdd, change.nPos);
        break;
      case cFlowChange::kReplaceById:
        ReplaceFlowsById(change.nValue, change.vFlow);
        break;
    }
  }
}
