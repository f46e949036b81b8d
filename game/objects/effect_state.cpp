/*
 * Prepares and runs the states of character and screen effects. Setup turns a record into a state,
 * and BuildStates fills a forward and a backward table with them; Start copies an entry from one
 * of these, and each frame StepState advances the copy and restarts it where its run type or loop
 * asks for another pass. The backward Setup exchanges values inside the shared working copies, so
 * these must be filled from the database before each build. Both classes share the templates below
 * and differ in Setup.
 */
#include "game/objects/effect_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/guarded_access.h"
#include "data_model/database.h"

std::vector<cCharaEffect> g_CharaEffectWork;
std::vector<cScrEffect> g_ScrEffectWork;
std::vector<cCharaEffectState> g_CharaEffectFwd;
std::vector<cCharaEffectState> g_CharaEffectRev;
std::vector<cScrEffectState> g_ScrEffectFwd;
std::vector<cScrEffectState> g_ScrEffectRev;

namespace {

// Parameter 0 of every kind is its time; 1 and 2 are the start and end of
// the kinds with a value.
enum : int { kParamTime = 0, kParamStart = 1, kParamEnd = 2 };

// Character effects with a value: all but "none", "点滅" and "半透明".
bool CharaKindHasValue(uint32_t nKind) {
  return nKind >= 1 && nKind < static_cast<uint32_t>(kCharaEffectKindCount) && nKind != 6 && nKind != 14;
}

// Screen effects with a value: splits, waves, rotation, circle, zoom, lens
// and mosaic.
bool ScrKindHasValue(uint32_t nKind) {
  return (nKind >= 4 && nKind <= 7) || (nKind >= 9 && nKind < static_cast<uint32_t>(kScrEffectKindCount));
}

const uint32_t kScrMove = 1;

// Back and forth begins with the forward state. The run type and loop flag are set after the copy,
// which overwrites the whole state.
template <class State>
void StartFrom(State& s, std::vector<State>& vFwd, std::vector<State>& vRev, int n, int nRunType, int bLoop) {
  const bool bReverse = nRunType == cEffectState::kRunReverse;
  s = VecAt(bReverse ? vRev : vFwd, n);
  s.m_nRunType = nRunType;
  s.m_bLoop = bLoop;
  s.m_bReversed = bReverse ? 1 : 0;
  s.m_nCount = 0;
}

template <class State>
void RestartFrom(State& s, std::vector<State>& vFwd, std::vector<State>& vRev) {
  // These fields belong to the running effect, not to the prepared state, so they are saved before
  // the copy replaces them. Value, elapsed time and counters return to their prepared start.
  const int32_t nRunType = s.m_nRunType;
  const int32_t bLoop = s.m_bLoop;
  int32_t bReversed = s.m_bReversed;
  // A first pass with m_bReversed 0 is followed by one with 1; Continues then allows a further
  // pass only when looping.
  if (nRunType == cEffectState::kRunBackAndForth) bReversed = !bReversed;
  s = VecAt(bReversed ? vRev : vFwd, s.m_nNo);
  s.m_nRunType = nRunType;
  s.m_bLoop = bLoop;
  s.m_bReversed = bReversed;
}

template <class State>
int StepState(State& s) {
  if (!s.StepValue()) return 0;
  if (!s.Continues()) return 1;
  // The new pass stands at its start value for this frame and is first stepped in the next.
  s.Restart();
  return 0;
}

template <class State, class Record>
void BuildStates(std::vector<State>& vFwd, std::vector<State>& vRev, const std::vector<Record>& vRecord) {
  vFwd.assign(vRecord.size(), State());
  vRev.assign(vRecord.size(), State());
  for (size_t i = 0; i < vRecord.size(); ++i) {
    vFwd[i].Setup(static_cast<int>(i), 0);
    // This call changes record i of the working copy, while the forward one only reads the
    // database.
    vRev[i].Setup(static_cast<int>(i), 1);
  }
}

}  // namespace

void cEffectState::Prepare(int bValued, int32_t nStart, int32_t nEnd, int32_t nTime) {
  m_nStart = nStart;
  m_nEnd = nEnd;
  m_nTime = nTime;
  m_dValue = nStart;
  m_dElapsed = 0.0;
  m_bTimer = !bValued || nStart == nEnd ? 1 : 0;
  if (m_bTimer) {
    // Sixty frames add 10 tenths, one second.
    m_dStep = 1.0 / 6.0;
    return;
  }
  // The subtraction is done in doubles, as the difference of two 32-bit values may not fit in 32
  // bits. From 0 to 100 in 10 tenths the step is 100 / 60, about 1.67 per frame.
  const double dSpan = std::fabs(static_cast<double>(nEnd) - static_cast<double>(nStart));
  m_dStep = nTime >= 1 ? dSpan / (static_cast<double>(nTime) * 6.0) : dSpan;
}

int cEffectState::StepValue() {
  if (m_bTimer) {
    m_dElapsed += m_dStep;
    // Reaching the time exactly is not yet the end; with a time of 0 the first step of 1/6 is
    // already past it.
    return m_dElapsed > m_nTime ? 1 : 0;
  }
  if (m_nStart < m_nEnd) {
    m_dValue += m_dStep;
    // The fraction is cut towards zero before comparing, so a value rising to 100 is past its end
    // only from 101 on. A falling one with end 10 is past it at 9.9, but with end 0 only at -1.
    return std::trunc(m_dValue) > m_nEnd ? 1 : 0;
  }
  m_dValue -= m_dStep;
  return std::trunc(m_dValue) < m_nEnd ? 1 : 0;
}

// ---- cCharaEffectState

void cCharaEffectState::Setup(int n, int bReverse) {
  *this = cCharaEffectState();
  cCharaEffect* pRec = &VecAt(g_Database.m_vCharaEffect, n);
  if (bReverse) {
    pRec = &VecAt(g_CharaEffectWork, n);
    // The exchange stays in the working copy; kinds without a value run the same timer in both
    // directions.
    if (CharaKindHasValue(pRec->m_nKind)) std::swap(pRec->m_nParam[kParamStart], pRec->m_nParam[kParamEnd]);
    m_nRunType = kRunReverse;
    m_bReversed = 1;
  }
  m_nNo = n;
  m_nKind = static_cast<int32_t>(pRec->m_nKind);
  for (int i = 0; i < kEffectParamCount; ++i) m_nParam[i] = pRec->m_nParam[i];
  Prepare(CharaKindHasValue(pRec->m_nKind), m_nParam[kParamStart], m_nParam[kParamEnd], m_nParam[kParamTime]);
  // A value that does not move draws nothing of its kind: the plain sprite
  // for the time.
  if (m_bTimer && CharaKindHasValue(pRec->m_nKind)) m_nKind = 0;
}

void cCharaEffectState::Start(int n, int nRunType, int bLoop) {
  StartFrom(*this, g_CharaEffectFwd, g_CharaEffectRev, n, nRunType, bLoop);
}

void cCharaEffectState::Restart() {
  RestartFrom(*this, g_CharaEffectFwd, g_CharaEffectRev);
}

int cCharaEffectState::Step() {
  return StepState(*this);
}

// ---- cScrEffectState

void cScrEffectState::Setup(int n, int bReverse) {
  *this = cScrEffectState();
  cScrEffect* pRec = &VecAt(g_Database.m_vScrEffect, n);
  if (bReverse) {
    pRec = &VecAt(g_ScrEffectWork, n);
    int32_t* p = pRec->m_nParam;
    // A move has a pair of coordinates at each end, so x and y are exchanged separately.
    if (pRec->m_nKind == kScrMove) {
      std::swap(p[1], p[3]);
      std::swap(p[2], p[4]);
    } else if (ScrKindHasValue(pRec->m_nKind)) {
      std::swap(p[kParamStart], p[kParamEnd]);
    }
    m_nRunType = kRunReverse;
    m_bReversed = 1;
  }
  m_nNo = n;
  m_nKind = static_cast<int32_t>(pRec->m_nKind);
  for (int i = 0; i < kEffectParamCount; ++i) m_nParam[i] = pRec->m_nParam[i];
  // A damaged record's time of 0 would divide the step by zero.
  const int32_t nTime = std::max(m_nParam[kParamTime], 1);
  const bool bValued = ScrKindHasValue(pRec->m_nKind);
  // Timers get 0 for both ends, because a move's parameters 1 and 2 are coordinates of its start.
  // A valued kind with equal ends keeps its kind here, unlike a character effect, and holds its
  // value for the time.
  Prepare(bValued, bValued ? m_nParam[kParamStart] : 0, bValued ? m_nParam[kParamEnd] : 0, nTime);
}

void cScrEffectState::Start(int n, int nRunType, int bLoop) {
  StartFrom(*this, g_ScrEffectFwd, g_ScrEffectRev, n, nRunType, bLoop);
}

void cScrEffectState::Restart() {
  RestartFrom(*this, g_ScrEffectFwd, g_ScrEffectRev);
}

int cScrEffectState::Advance() {
  return StepState(*this);
}

// ---- Tables

void MakeEffectWorkCopies() {
  g_CharaEffectWork = g_Database.m_vCharaEffect;
  g_ScrEffectWork = g_Database.m_vScrEffect;
}

void BuildCharaEffectStates(std::vector<cCharaEffectState>& vFwd, std::vector<cCharaEffectState>& vRev) {
  BuildStates(vFwd, vRev, g_Database.m_vCharaEffect);
}

void BuildScrEffectStates(std::vector<cScrEffectState>& vFwd, std::vector<cScrEffectState>& vRev) {
  BuildStates(vFwd, vRev, g_Database.m_vScrEffect);
}

void PrepareCharaEffectTables() {
  // The fresh copy undoes the exchanges of an earlier build, so calling this again gives the same
  // tables. The screen effects are left alone.
  g_CharaEffectWork = g_Database.m_vCharaEffect;
  BuildCharaEffectStates(g_CharaEffectFwd, g_CharaEffectRev);
}
