// The animation and effect timelines built from the databases.
#include "game/objects/seq_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "data_model/database.h"

namespace {

using Seq = cAnimeSeq::Sequence;

// The builders read the global g_Database, so it is reset on both sides of a test and no record
// leaks into the next one.
class SeqTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Database = cDatabase(); }
  void TearDown() override { g_Database = cDatabase(); }

  // An Anime record of frames {cell, tenths, command flag}.
  static cAnime Anime(const std::vector<std::array<uint32_t, 3>>& vFrame) {
    cAnime a;
    // Drops whatever frames a new cAnime starts with, so that Anime({}) really has none.
    a.m_vFrame.clear();
    for (const auto& f : vFrame) {
      cAnimeFrame frame;
      frame.m_nCell = f[0];
      frame.m_nTime = f[1];
      frame.m_bRunCmd = f[2];
      a.m_vFrame.push_back(frame);
    }
    return a;
  }
};

TEST_F(SeqTablesTest, AnimeRecordsGiveOneSequenceEach) {
  g_Database.m_vAnime = {
      Anime({{5, 3, 1}, {6, 2, 0}}),                        // record 0: zero times, all held, loops
      Anime({}),                                            // no frames
      Anime({{1, 3, 0}, {2, 0, 0}, {3, 1, 1}, {4, 1, 0}}),  // the command from the third frame on
      Anime({{7, 4294967295u, 0}, {4294967295u, 1, 0}}),    // saturated, never a control code
  };
  // Six old sequences against four records: any left over would show in the size.
  cAnimeSeq::SequenceList v{{{9, 9, 9}}, {}, {}, {}, {}, {}};  // replaced whole
  BuildAnimeSeqList(v);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], (Seq{{5, 0, 1}, {6, 0, 1}, {cAnimeSeq::kRestart, 0, 1}}));
  EXPECT_EQ(v[1], (Seq{{kSeqEnd, 0, 0}}));
  // Tenths of a second become steps by a factor of 6, so 3 gives 18 and 1 gives 6. The flag set on
  // the third frame carries over to the fourth, whose own flag is 0.
  EXPECT_EQ(v[2], (Seq{{1, 18, 0}, {2, 0, 0}, {3, 6, 1}, {4, 6, 1}, {kSeqEnd, 0, 0}}));
  EXPECT_EQ(v[3], (Seq{{7, INT32_MAX, 0}, {INT32_MAX, 6, 0}, {kSeqEnd, 0, 0}}));

  // Building again gives the same list; an empty database an empty one.
  cAnimeSeq::SequenceList w;
  BuildAnimeSeqList(w);
  EXPECT_EQ(w, v);
  g_Database.m_vAnime.clear();
  BuildAnimeSeqList(v);
  EXPECT_TRUE(v.empty());

  // Record 0 without frames still loops: it gets the restart mark, where an empty later record
  // gets kSeqEnd.
  g_Database.m_vAnime = {Anime({})};
  BuildAnimeSeqList(v);
  EXPECT_EQ(v, (cAnimeSeq::SequenceList{{{cAnimeSeq::kRestart, 0, 1}}}));
}

TEST_F(SeqTablesTest, EffectFramesNeverHoldButInRecordZero) {
  g_Database.m_vEffect.assign(3, cEffect());
  for (cEffect& e : g_Database.m_vEffect) {
    e.m_vFrame.assign(2, cEffectFrame());
    e.m_vFrame[0].m_nCell = 2;
    e.m_vFrame[0].m_nTime = 1;
    e.m_vFrame[1].m_nCell = 3;
    e.m_vFrame[1].m_nTime = 0;
  }
  g_Database.m_vEffect[2].m_vFrame.clear();
  cAnimeSeq::SequenceList v;
  BuildEffectSeqList(v);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], (Seq{{2, 0, 1}, {3, 0, 1}, {cAnimeSeq::kRestart, 0, 1}}));
  // The same two frames as record 0, but here the time of 1 is kept as 6 steps and the list ends
  // instead of restarting.
  EXPECT_EQ(v[1], (Seq{{2, 6, 0}, {3, 0, 0}, {kSeqEnd, 0, 0}}));
  EXPECT_EQ(v[2], (Seq{{kSeqEnd, 0, 0}}));
}

TEST_F(SeqTablesTest, AnEffectRunsOnceToItsEndMark) {
  g_Database.m_vEffect.assign(2, cEffect());
  g_Database.m_vEffect[1].m_vFrame.assign(1, cEffectFrame());
  g_Database.m_vEffect[1].m_vFrame[0].m_nCell = 4;
  g_Database.m_vEffect[1].m_vFrame[0].m_nTime = 1;
  cAnimeSeq::SequenceList v;
  BuildEffectSeqList(v);
  cAnimeSeq seq;
  seq.Load({v[1]});
  seq.Set(0, 1);
  std::vector<int32_t> vSteps;
  for (int i = 0; i < 7; ++i) vSteps.push_back(seq.Step());
  // The frame's time is 1 * 6 = 6 steps, yet after Set the cell is returned five times: the sixth
  // Step already gives the end mark, and further steps stay on it.
  EXPECT_EQ(vSteps, (std::vector<int32_t>{4, 4, 4, 4, 4, kSeqEnd, kSeqEnd}));
}

}  // namespace
