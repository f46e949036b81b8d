// Ranking files: whatever the bytes, the set read holds five lists of
// twenty entries in the genres' orders, and one read without fault writes
// and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/records/ranking.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (!qvfuzz::TakeHeader(pData, nSize)) return 0;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData, nSize));
  std::unique_ptr<cRankingSet> pSet(new cRankingSet());
  pSet->Read(fp.get());
  Check(pSet->m_vList.size() == cRankingSet::kGenres);
  for (size_t g = 0; g < pSet->m_vList.size(); ++g) {
    const cRanking& list = pSet->m_vList[g];
    Check(list.m_vEntry.size() == cRanking::kEntries);
    Check(list.m_nOrder == GenreOrder(static_cast<int>(g)));
    // A result finds its place inside the list.
    const int nPos = RankingPos(list, 1000);
    Check(nPos >= -1 && nPos < static_cast<int>(cRanking::kEntries));
  }
  if (!fp->IsBad()) qvfuzz::CheckRewrite(*pSet);
  return 0;
}
