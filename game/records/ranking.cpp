/*
 * Keeps the ranking lists of a stage, moves them to and from their file, and chooses the genre to
 * show. After reading, a set is brought to fixed list and entry counts and each list gets its
 * genre's order, which RankingPos relies on to place a result. Loading and saving build the path
 * in the same function, so they agree on the file. Which genres count for a game type comes from
 * the system data.
 */
#include "game/records/ranking.h"

#include "base/guarded_access.h"
#include "base/mb_text.h"
#include "base/path_util.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/system_data.h"
#include "game/records/save_data.h"

cRankingSet g_RankingSet;

namespace {

// One step of a genre index, wrapping within the five.
int NextGenre(int nGenre, int nDir) {
  // Adding kGenres keeps the remainder from going negative: one step back from 0 gives 4.
  return (nGenre + nDir + cRankingSet::kGenres) % cRankingSet::kGenres;
}

// The genre reached by nSteps steps in direction nDir, each to the next
// ranked genre (nUsed of them, at least one).
int StepGenre(int nGameType, int nGenre, int nDir, int64_t nSteps, int nUsed) {
  // After the first step the genres repeat every nUsed steps.
  nSteps = 1 + (nSteps - 1) % nUsed;
  // With 3 ranked genres, 7 steps have come down to 1 + 6 % 3 = 1. At least one genre must be
  // ranked, or the inner loop would not end; StepRankingGenre returns early when there is none.
  for (int64_t i = 0; i < nSteps; ++i) {
    do {
      nGenre = NextGenre(nGenre, nDir);
    } while (!GenreUsed(nGameType, nGenre));
  }
  return nGenre;
}

}  // namespace

void CutRankName(std::string& strName, size_t nBytes) {
  strName.resize(MbPrefixBytes(strName, nBytes));
  // A lead byte that lost its trail byte is no character.
  if (strName.empty()) return;
  const size_t nLast = MbPrevChar(strName, strName.size());
  if (nLast + 1 == strName.size() && IsCp932Lead(static_cast<unsigned char>(strName[nLast])))
    strName.pop_back();
}

void cRankEntry::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_bUsed);
  RegistStr(&m_strName);
  RegistInt(&m_nValue);
}

cRanking::cRanking() : m_vEntry(kEntries) {
  Regist(kVersion);
}

void cRanking::Regist(uint32_t) {
  // Only the order is registered. The entries are read and written separately after the base part,
  // so Read and Write must keep the same sequence.
  ResetRegist();
  RegistInt(&m_nOrder);
}

void cRanking::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  ReadVector(m_vEntry, fp);
  // A damaged file's names would be drawn whole every frame.
  for (cRankEntry& e : m_vEntry) CutRankName(e.m_strName, kRankNameBytes);
}

void cRanking::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vEntry, fp);
}

cRankingSet::cRankingSet() {
  Reset();
}

void cRankingSet::Regist(uint32_t) {
  ResetRegist();
}

void cRankingSet::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  ReadVector(m_vList, fp);
  m_vList.resize(kGenres);
  for (int i = 0; i < kGenres; ++i) {
    cRanking& list = m_vList[static_cast<size_t>(i)];
    list.m_vEntry.resize(cRanking::kEntries);
    // The order read from the file is replaced by the genre's own, so placing a result does not
    // depend on the stored value.
    list.m_nOrder = GenreOrder(i);
  }
}

void cRankingSet::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vList, fp);
}

void cRankingSet::Reset() {
  m_vList.assign(kGenres, cRanking());
  for (int i = 0; i < kGenres; ++i) m_vList[static_cast<size_t>(i)].m_nOrder = GenreOrder(i);
}

int32_t GenreOrder(int nGenre) {
  return nGenre == cRankingSet::kGenreClearTime ? 0 : 1;
}

int GenreUsed(int nGameType, int nGenre) {
  const std::vector<uint8_t>& vItem = VecAtFw(g_SystemData.m_vRanking, nGameType).m_bbItem;
  // A genre beyond the end of the flag list counts as not ranked.
  return nGenre >= 0 && static_cast<size_t>(nGenre) < vItem.size() && vItem[static_cast<size_t>(nGenre)] != 0;
}

int GenresUsed(int nGameType) {
  int n = 0;
  for (int i = 0; i < cRankingSet::kGenres; ++i) n += GenreUsed(nGameType, i);
  return n;
}

int RankingFileName(std::string& strOut, int nGameType, const std::string& strStageName, int32_t nWorldPart,
                    int32_t nStagePart) {
  strOut.clear();
  if (nGameType < 0 || nGameType > 2) return 0;
  std::string strName = strStageName;
  // The type passed on is the progress record's, not nGameType, which is 0 here and would add no
  // parts.
  if (nGameType == 0) StageNameParts(strName, g_SaveData.m_nGameType, nWorldPart, nStagePart);
  GetFileName(strName);
  // Adding the type to the index needs the story, challenge and free folders to stand next to each
  // other in that order.
  strOut = g_DataPath[kPathStoryFolder + nGameType] + strName + g_strFileKind[kFileRanking];
  return 1;
}

int LoadRanking(cRankingSet& set, int nGameType, const std::string& strStageName, int32_t nWorldPart,
                int32_t nStagePart) {
  std::string strPath;
  if (RankingFileName(strPath, nGameType, strStageName, nWorldPart, nStagePart) && set.Load(strPath.c_str()))
    return 1;
  // Also clears whatever a load that failed part-way may have left in the set.
  set.Reset();
  return 0;
}

int SaveRanking(cRankingSet& set, int nGameType, const std::string& strStageName, int32_t nWorldPart,
                int32_t nStagePart) {
  std::string strPath;
  if (!RankingFileName(strPath, nGameType, strStageName, nWorldPart, nStagePart)) return 0;
  if (set.Save(strPath.c_str())) return 1;
  // A folder that cannot be written fails before the serializer says why.
  ReportErr("%s : ランキングを保存できませんでした", strPath.c_str());
  return 0;
}

// The search ends at the first free entry, so used entries must stand before free ones. An equal
// value does not beat: 500 entered into 700, 500, 300 gets index 2.
int RankingPos(const cRanking& list, int32_t nValue) {
  for (size_t i = 0; i < list.m_vEntry.size(); ++i) {
    const cRankEntry& e = list.m_vEntry[i];
    const bool bBeats = list.m_nOrder != 0 ? e.m_nValue < nValue : e.m_nValue > nValue;
    if (!e.m_bUsed || bBeats) return static_cast<int>(i);
  }
  return -1;
}

void AddRankingEntry(cRanking& list, const std::string& strName, int32_t nValue) {
  const int nPos = RankingPos(list, nValue);
  if (nPos < 0) return;
  cRankEntry e;
  e.m_bUsed = 1;
  e.m_strName = strName;
  e.m_nValue = nValue;
  list.m_vEntry.insert(list.m_vEntry.begin() + nPos, e);
  // Insertion made the list one longer; dropping the last entry restores its length.
  list.m_vEntry.pop_back();
}

void StepRankingGenre(int nGameType, int n) {
  const int nUsed = GenresUsed(nGameType);
  if (nUsed == 0) return;
  int32_t& nGenre = g_SaveData.m_nRankGenre;
  // Brings any stored index into 0 to 4 before it is used: -1 becomes 4 and 7 becomes 2.
  nGenre = ((nGenre % cRankingSet::kGenres) + cRankingSet::kGenres) % cRankingSet::kGenres;
  if (n > 0) {
    nGenre = StepGenre(nGameType, nGenre, 1, n, nUsed);
  } else if (n < 0) {
    // Widened before the sign changes, because the lowest int has no positive counterpart in 32
    // bits.
    nGenre = StepGenre(nGameType, nGenre, -1, -static_cast<int64_t>(n), nUsed);
  } else {
    while (!GenreUsed(nGameType, nGenre)) nGenre = NextGenre(nGenre, 1);
  }
}
