/*
 * Converts database frame records into sequencer timelines through one shared template. The two
 * public builders differ only in the records they pass and in the test that turns the hold flag
 * on.
 */
#include "game/objects/seq_tables.h"

#include <vector>

#include "data_model/anime.h"
#include "data_model/database.h"
#include "data_model/effect.h"

cAnimeSeq::SequenceList g_AnimeSeqList;
cAnimeSeq::SequenceList g_EffectSeqList;

namespace {

// One sequence per record; bHolds (frame) says whether a frame latches the
// hold on.
template <class Record, class Holds>
void BuildSeqList(cAnimeSeq::SequenceList& vList, const std::vector<Record>& vRecord, Holds bHolds) {
  vList.assign(vRecord.size(), cAnimeSeq::Sequence());
  for (size_t i = 0; i < vRecord.size(); ++i) {
    const bool bNone = i == 0;
    cAnimeSeq::Sequence& seq = vList[i];
    // One more than the frames, for the control entry that closes the sequence.
    seq.reserve(vRecord[i].m_vFrame.size() + 1);
    bool bHold = false;
    for (const auto& f : vRecord[i].m_vFrame) {
      // Once set the flag stays set for the rest of the record: if only frame 2 of 4 runs the
      // command, frames 2, 3 and 4 hold.
      bHold = bHold || bHolds(f);
      cAnimeSeq::Entry e = FrameEntry(f.m_nCell, f.m_nTime, bHold ? 1 : 0);
      if (bNone) {
        e.nSecond = 0;
        e.nThird = 1;
      }
      seq.push_back(e);
    }
    seq.push_back(bNone ? cAnimeSeq::Entry{cAnimeSeq::kRestart, 0, 1} : cAnimeSeq::Entry{kSeqEnd, 0, 0});
  }
}

}  // namespace

void BuildAnimeSeqList(cAnimeSeq::SequenceList& vList) {
  BuildSeqList(vList, g_Database.m_vAnime, [](const cAnimeFrame& f) { return f.m_bRunCmd != 0; });
}

void BuildEffectSeqList(cAnimeSeq::SequenceList& vList) {
  BuildSeqList(vList, g_Database.m_vEffect, [](const cEffectFrame&) { return false; });
}
