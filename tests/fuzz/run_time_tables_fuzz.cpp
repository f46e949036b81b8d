// The run-time tables start-up derives from the Anime, Effect, CharaEffect
// and ScrEffect databases, over damaged files. The input is laid out as for
// database_fuzz (first byte picks the list, four bytes of version, the list
// as stored), so its corpus serves here. Whatever the records say, the
// timelines have one sequence per record that ends in exactly one control
// entry, no picture entry has a negative time, and every effect state runs
// forward, backward and back and forth without a fault.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "data_model/database.h"
#include "game/objects/effect_state.h"
#include "game/objects/seq_tables.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

using qvfuzz::Check;

void CheckTimelines(const cAnimeSeq::SequenceList& vList, size_t nRecords) {
  Check(vList.size() == nRecords);
  for (const cAnimeSeq::Sequence& seq : vList) {
    Check(!seq.empty());
    for (size_t i = 0; i + 1 < seq.size(); ++i) Check(seq[i].nFirst >= 0 && seq[i].nSecond >= 0);
    Check(seq.back().nFirst == cAnimeSeq::kRestart || seq.back().nFirst == kSeqEnd);
  }
}

// Runs a state a bounded number of frames; its value stays a number.
template <class State, class Step>
void Run(State& s, Step step) {
  for (int i = 0; i < 64; ++i) {
    const int nEnd = step(s);
    Check(std::isfinite(s.m_dValue) && std::isfinite(s.m_dElapsed));
    if (nEnd) break;
  }
}

template <class State, class Step>
void RunAll(size_t nRecords, Step step) {
  for (size_t n = 0; n < nRecords; ++n) {
    for (int nRunType = 0; nRunType <= 2; ++nRunType) {
      State s;
      s.Start(static_cast<int>(n), nRunType, nRunType == 2);
      Run(s, step);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 5) return 0;
  cSerial::SetSerialVersion(cSerial::kVersion, pData[0] & 0x80);
  const int nList = (pData[0] & 0x7F) % cDatabase::kFileCount;
  ++pData;
  --nSize;
  if (!qvfuzz::TakeHeader(pData, nSize)) return 0;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData, nSize));
  g_Database = cDatabase();
  switch (nList) {
    case 1:
      ReadVector(g_Database.m_vAnime, fp.get());
      break;
    case 4:
      ReadVector(g_Database.m_vEffect, fp.get());
      break;
    case 5:
      ReadVector(g_Database.m_vCharaEffect, fp.get());
      break;
    case 6:
      ReadVector(g_Database.m_vScrEffect, fp.get());
      break;
    default:
      return 0;
  }
  if (fp->IsBad()) return 0;  // the load fails and start-up ends
  g_Database.Validate();

  MakeEffectWorkCopies();
  BuildAnimeSeqList(g_AnimeSeqList);
  BuildEffectSeqList(g_EffectSeqList);
  BuildCharaEffectStates(g_CharaEffectFwd, g_CharaEffectRev);
  BuildScrEffectStates(g_ScrEffectFwd, g_ScrEffectRev);
  CheckTimelines(g_AnimeSeqList, g_Database.m_vAnime.size());
  CheckTimelines(g_EffectSeqList, g_Database.m_vEffect.size());
  Check(g_CharaEffectRev.size() == g_Database.m_vCharaEffect.size());
  Check(g_ScrEffectRev.size() == g_Database.m_vScrEffect.size());
  RunAll<cCharaEffectState>(g_CharaEffectFwd.size(), [](cCharaEffectState& s) { return s.Step(); });
  RunAll<cScrEffectState>(g_ScrEffectFwd.size(), [](cScrEffectState& s) { return s.Advance(); });
  return 0;
}
