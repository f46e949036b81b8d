#include "game/objects/key_cond.h"

#include <algorithm>

#include "base/guarded_access.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/input.h"

namespace {

const cKeyHistory* KeyHistory(const cInput& input, int nKey) {
  if (nKey < 0 || nKey >= kKeyCount) return nullptr;
  return nKey < kKeyDirs ? &input.m_DirHist[nKey] : &input.m_ButtonHist[nKey - kKeyDirs];
}

// The key a facing-relative condition tests for a character facing left:
// left and right, and the diagonals, trade places.
int MirroredKey(int nKey) {
  switch (nKey) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 5:
      return 7;
    case 7:
      return 5;
    case 6:
      return 8;
    case 8:
      return 6;
    default:
      return nKey;
  }
}

// The keys of a condition as tested one by one, and the verdict of its
// judge type over them.
class cJudge {
 public:
  explicit cJudge(uint8_t byType) : m_byType(byType) {}

  void Add(bool bMatch, int64_t nAge) {
    if (!bMatch) {
      m_bFailed = true;
      return;
    }
    if (m_byType == kJudgeAny) {
      m_nDuration = std::max(m_nDuration, nAge);
    } else if (m_byType == kJudgeOne || m_nMatched == 0) {
      m_nDuration = nAge;
    } else {
      m_nDuration = std::min(m_nDuration, nAge);
    }
    ++m_nMatched;
  }
  // All keys (also no key at all), at least one, or exactly one matched.
  int Holds() const {
    if (m_byType == kJudgeAny) return m_nMatched >= 1;
    if (m_byType == kJudgeOne) return m_nMatched == 1;
    return !m_bFailed;
  }
  int64_t Duration() const { return m_nDuration; }

 private:
  uint8_t m_byType;
  bool m_bFailed = false;
  int m_nMatched = 0;
  int64_t m_nDuration = 0;
};

// The keys a condition tests: the state of every key up to the 19th.
template <class F>
void ForEachTestedKey(const cEdKeyCond& cond, F f) {
  const int nKeys = std::min<int>(static_cast<int>(cond.m_byKey.size()), kKeyCount);
  for (int i = 0; i < nKeys; ++i) {
    if (cond.m_byKey[i] != kKeyUntested) f(i, cond.m_byKey[i]);
  }
}

}  // namespace

const cKeyRun* KeyRunAt(const cInput& input, int nKey, const cKeyPos& pos, int64_t& nAge) {
  const cKeyHistory* pHist = KeyHistory(input, nKey);
  if (pHist == nullptr) return nullptr;
  // Frames back to the start of run r: the lengths of the newer runs.
  int64_t nStart = 0;
  for (int r = 0; r < cKeyHistory::kRuns; ++r) {
    const cKeyRun& run = pHist->Run(r);
    if (pos.nBack < nStart + run.nFrames) {
      nAge = nStart + run.nFrames - pos.nBack;
      return &run;
    }
    nStart += run.nFrames;
  }
  return nullptr;
}

void ShiftKeyHistory(cKeyPos& pos, int64_t nFrames) {
  pos.nBack = std::max<int64_t>(pos.nBack - nFrames, 0);
}

int CheckKeyState(const cKeyRun* pRun, int64_t nAge, const cEdKeyCond& cond, int nState) {
  if (pRun == nullptr) return 0;
  if (nState == kKeyPressed) {
    if (pRun->nState == 0) return 0;
    if (cond.m_bTimeOpen) return nAge > 0;
    return cond.m_wTimeMin <= nAge && nAge <= cond.m_wTimeMax;
  }
  if (nState == kKeyReleased) return pRun->nState == 0 && nAge > 0;
  return 0;
}

int MatchKeyCond(const cInput& input, const cEdKeyCond& cond, const cKeyPos& pos, int nDir,
                 int64_t& nDuration) {
  const bool bMirror = cond.m_bDirFront && nDir == 0;
  cJudge judge(cond.m_byJudge);
  ForEachTestedKey(cond, [&](int nKey, uint8_t byState) {
    int64_t nAge = 0;
    const cKeyRun* pRun = KeyRunAt(input, bMirror ? MirroredKey(nKey) : nKey, pos, nAge);
    judge.Add(CheckKeyState(pRun, nAge, cond, byState) != 0, nAge);
  });
  nDuration = judge.Duration();
  return judge.Holds();
}

int EvalKeyConds(const cInput& input, const std::vector<cEdKeyCond*>& vCond, int nEase,
                 const cKeyCondRun& run) {
  const int n = static_cast<int>(vCond.size());
  cKeyPos pos;
  auto Match = [&](int k, int64_t& nDuration) {
    return vCond[k] != nullptr && MatchKeyCond(input, *vCond[k], pos, run.nDir, nDuration) != 0;
  };
  for (int k = n - 1; k >= 0; --k) {
    int64_t nDuration = 0;
    bool bMatch = Match(k, nDuration);
    if (k == n - 1) {
      if (!bMatch) return 0;
      if (run.bContinuous && run.nKeyResult == 1) return 1;
    } else if (!bMatch) {
      if (nEase <= 0) return 0;
      int nMoved = 0;
      while (!bMatch && nMoved < nEase) {
        ShiftKeyHistory(pos, -1);
        ++nMoved;
        bMatch = Match(k, nDuration);
      }
      if (!bMatch) {
        // One frame later than where the later condition matched: only when
        // that one does not hold there too (unless the old rule applies).
        ShiftKeyHistory(pos, nMoved + 1);
        int64_t nLater = 0;
        bMatch = Match(k, nDuration) && (g_SystemData.m_bOld668 || !Match(k + 1, nLater));
        if (!bMatch) return 0;
      }
    }
    if (k == 0) return 1;
    ShiftKeyHistory(pos, -nDuration);
  }
  return 1;
}

int CheckFlowKeyConds(cCharaBase& chara, const cEdFlow& flow, const std::vector<cEdKeyCond*>& vCond,
                      int32_t& nKeyResult, int32_t& bKeyHeld) {
  if (vCond.empty()) return 1;
  const cInput& input = VecAt(g_vInput, 0);
  cKeyCondRun run;
  run.nDir = chara.m_nDir;
  run.bContinuous = flow.m_bKeyRepeat;
  if (flow.m_bKeyRepeat) {
    run.nKeyResult = nKeyResult;
    const int nResult = EvalKeyConds(input, vCond, flow.m_byKeyEase, run);
    nKeyResult = nResult != 0;
    return nResult;
  }
  nKeyResult = 0;
  if (!EvalKeyConds(input, vCond, flow.m_byKeyEase, run)) {
    bKeyHeld = 0;
    return 0;
  }
  int nPass = 1;
  if (bKeyHeld) {
    // The keys must be released or changed first. Meanwhile a "常時" flow
    // keeps its group taken for this frame.
    // Groups are "a" to "z"; a number beyond is no group.
    nPass = 0;
    const int g = flow.m_byGroup < cCharaBase::kFlowGroups ? flow.m_byGroup : 0;
    if (flow.m_cTrigger == 0 && g != 0) {
      VecAt(chara.m_vGroupStarted, g) = 1;
      VecAt(chara.m_vGroupEnded, g) = 1;
      chara.m_bGroupEndPending = 1;
    }
  }
  bKeyHeld = 1;
  return nPass;
}

int KeyCondHeldNow(const cInput& input, const cEdKeyCond& cond) {
  cJudge judge(cond.m_byJudge);
  ForEachTestedKey(cond, [&](int nKey, uint8_t byState) {
    const bool bHeld = KeyHistory(input, nKey)->Run(0).nState != 0;
    judge.Add(byState == kKeyPressed ? bHeld : byState == kKeyReleased && !bHeld, 0);
  });
  return judge.Holds();
}

int CurrentDirectionCond(const cInput& input) {
  for (int i = 0; i < cInput::kDirConds; ++i) {
    if (input.m_DirHist[i].Run(0).nState != 0) return i;
  }
  return 0;
}

int KeyDirToDirection(int nIndex, int bTable, int nDir, uint32_t dwReplayVersion) {
  static const int kDirection[8] = {2, 3, 6, 7, 8, 9, 10, 11};
  if (dwReplayVersion != 0 && dwReplayVersion < 780) bTable = dwReplayVersion < 778;
  if (nIndex >= 1 && nIndex <= 8) return kDirection[nIndex - 1];
  if (nIndex == 9 && bTable) return 0;
  return nDir == 1 ? 3 : 2;
}
