// The progress operations of stage play and the menus: new games, the
// stage-start copy, the recorded stage and the best scores of stages.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "game/records/number_format.h"
#include "game/records/save_data.h"

// Callers add in 64 bits and narrow here, so a counter or total at a 32-bit limit stays there
// instead of overflowing.
int32_t ClampedSum(int64_t nSum) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(nSum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void cSaveData::NewGame() {
  m_nPlayCount = ClampedSum(static_cast<int64_t>(m_nPlayCount) + 1);
  // Replaces both the old flags and their number, so no flag of an earlier game stays set.
  m_vWorldFlag.assign(kWorldFlags, 0);
  m_vWorldFlag[0] = 1;
  m_nMapX = static_cast<int32_t>(g_WorldMap.m_nStartX);
  m_nMapY = static_cast<int32_t>(g_WorldMap.m_nStartY);
}

void cSaveData::ClearResults() {
  m_nTotalScore = 0;
  m_nTimeLeft = 0;
  m_nClearTime = 0;
  m_nHPLeft = 0;
  m_nSPLeft = 0;
}

void cSaveData::KeepStageStart() {
  m_vKeptVar = m_vCommonVar;
  m_nKeptLives = m_nLives;
  m_nKeptTotal = m_nTotalScore;
}

// Goes back to the copy made by KeepStageStart, which has to run first. The total returns in
// either case, the lives only with bAll. The common variables return with bAll or when the reset
// option of the kind of play is on; a test play uses its own option whatever the game type, and a
// type outside 0 to 2 restores them.
void cSaveData::RestoreStageStart(int bAll, int nGameType, int bTestPlay) {
  const cSystemData& sys = g_SystemData;
  bool bVars = true;
  if (!bAll) {
    if (bTestPlay) {
      bVars = sys.m_bTestResetVar != 0;
    } else if (nGameType == 0) {
      bVars = sys.m_bStoryResetVar != 0;
    } else if (nGameType == 1) {
      bVars = sys.m_bChalResetVar != 0;
    } else if (nGameType == 2) {
      bVars = sys.m_bFreeResetVar != 0;
    }
  }
  if (bVars) m_vCommonVar = m_vKeptVar;
  if (bAll) m_nLives = m_nKeptLives;
  m_nTotalScore = m_nKeptTotal;
}

// Puts the parts before a trailing dot, or at the end when there is none: "abc." with world part 2
// and stage part 5 becomes "abc_c002_5.". Game type 0 leaves the name as it is.
void StageNameParts(std::string& strName, int32_t nGameType, int32_t nWorldPart, int32_t nStagePart) {
  if (nGameType == 0) return;
  const bool bDot = !strName.empty() && strName.back() == '.';
  if (bDot) strName.pop_back();
  char szStage[16];
  std::snprintf(szStage, sizeof(szStage), "%d", nStagePart);
  strName += "_c" + FormatNumber(nWorldPart, 3, 1, 0) + "_" + szStage;
  if (bDot) strName += '.';
}

void cSaveData::RecordStage(const std::string& strStageFile, int32_t nGameType, int32_t nWorldPart,
                            int32_t nStagePart) {
  m_nGameType = nGameType;
  m_nWorldPart = nWorldPart;
  m_nStagePart = nStagePart;
  // '-', '1' and '.' lie below 0x40 and so are never the trail byte of a
  // double-byte character.
  std::string& str = m_strStageName;
  str = strStageFile;
  size_t nNumbered = std::string::npos;
  // Looks for the last "-1" in the name. The index ends at 1, so str[i - 1] stays in range, and
  // names shorter than two characters skip the loop.
  for (size_t i = str.size(); i-- > 1;) {
    if (str[i - 1] == '-' && str[i] == '1') {
      nNumbered = i - 1;
      break;
    }
  }
  m_bNumbered = nNumbered != std::string::npos ? 1 : 0;
  if (m_bNumbered) {
    // "cave-1.dat" becomes "cave.": everything from the "-1" on is dropped.
    str.resize(nNumbered);
    str += '.';
  } else {
    // The name is kept up to and including its last dot; without a dot it becomes empty.
    const size_t nDot = str.rfind('.');
    str.resize(nDot == std::string::npos ? 0 : nDot + 1);
  }
  // The stage name keeps its plain form, while the ranking name also gets the parts, before the
  // dot left above.
  m_strRankName = str;
  StageNameParts(m_strRankName, nGameType, nWorldPart, nStagePart);
}

// Keeps one record per key. A repeated stage changes its record only when the score is higher, and
// its name and position stay those of the first entry.
void cSaveData::AddStageScore(const std::string& strName, const std::string& strKey, int32_t nPos0,
                              int32_t nPos1, int32_t nPos2, int32_t nScore) {
  for (cStageRecord& rec : m_vStage) {
    if (rec.m_strKey != strKey) continue;
    if (nScore > rec.m_nBest) {
      // Only the gain is added: with a best of 500, a score of 700 raises the total by 200.
      m_nBestTotal = ClampedSum(static_cast<int64_t>(m_nBestTotal) + nScore - rec.m_nBest);
      rec.m_nBest = nScore;
    }
    return;
  }
  cStageRecord rec;
  rec.m_strName = strName;
  rec.m_strKey = strKey;
  rec.m_nPos[0] = nPos0;
  rec.m_nPos[1] = nPos1;
  rec.m_nPos[2] = nPos2;
  rec.m_nBest = nScore;
  m_vStage.push_back(rec);
  m_nBestTotal = ClampedSum(static_cast<int64_t>(m_nBestTotal) + nScore);
}

int32_t cSaveData::StageBestScore(const std::string& strKey) const {
  for (const cStageRecord& rec : m_vStage) {
    if (rec.m_strKey == strKey) return rec.m_nBest;
  }
  return 0;
}

// Rebuilds the total from the stage records that the world map accepts as start stages. The sum is
// clamped once at the end, so the order of the records does not matter.
void cSaveData::RecountBestTotal() {
  int64_t nSum = 0;
  for (const cStageRecord& rec : m_vStage) {
    if (g_WorldMap.IsWorldStartStage(rec.m_strName, static_cast<uint32_t>(rec.m_nPos[0]), rec.m_nPos[1],
                                     rec.m_nPos[2])) {
      nSum += rec.m_nBest;
    }
  }
  m_nBestTotal = ClampedSum(nSum);
}

// Worlds count from 1, and a number outside the list changes nothing. The score compared is
// m_nTotalScore, so it must be final before this call.
void cSaveData::RecordChalClear(int32_t nWorld) {
  if (nWorld < 1 || static_cast<size_t>(nWorld) > m_vChalWorld.size()) return;
  cChalWorldRecord& rec = m_vChalWorld[static_cast<size_t>(nWorld - 1)];
  rec.m_bCleared = 1;
  if (rec.m_nBest < m_nTotalScore) {
    m_nBestTotal = ClampedSum(static_cast<int64_t>(m_nBestTotal) + m_nTotalScore - rec.m_nBest);
    rec.m_nBest = m_nTotalScore;
  }
  // Clearing world 3 while 3 is the highest open one opens 4, up to the number of worlds; clearing
  // an earlier world opens nothing.
  if (nWorld >= m_nChalOpen) m_nChalOpen = std::min(nWorld + 1, ChallengeWorldCount());
}

// The event number counts from 1, the page from 0. The result points into g_WorldMap's vectors, so
// it must not be kept while they change; callers have to expect null.
const cEdWorldEntry* cSaveData::CurrentMapEntry() const {
  const std::vector<cEdWorldEvent>& vEvent = g_WorldMap.m_vEvent;
  if (m_nMapEvent < 1 || static_cast<size_t>(m_nMapEvent) > vEvent.size()) return nullptr;
  const std::vector<cEdWorldEntry>& vPage = vEvent[static_cast<size_t>(m_nMapEvent - 1)].m_vEntry;
  if (m_nMapPage < 0 || static_cast<size_t>(m_nMapPage) >= vPage.size()) return nullptr;
  return &vPage[static_cast<size_t>(m_nMapPage)];
}
