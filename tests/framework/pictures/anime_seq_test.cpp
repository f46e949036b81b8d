// The frame sequencer stepped against tables of expected pictures.
#include "framework/pictures/anime_seq.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "data_model/anime.h"
#include "tests/support/platform_host.h"

namespace {

using Seq = cAnimeSeq::Sequence;
using List = cAnimeSeq::SequenceList;

std::vector<int32_t> Steps(cAnimeSeq& a, int n) {
  std::vector<int32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(a.Step());
  return v;
}

struct StepCase {
  const char* name;
  List list;
  int nStart;
  std::vector<int32_t> expected;
};

TEST(AnimeSeqTest, StepTable) {
  const StepCase cases[] = {
      {"loop", {{{5, 2, 0}, {6, 1, 0}, {-2, 0, 0}}}, 0, {5, 6, 5, 5, 6, 5, 5}},
      {"hold", {{{5, 2, 0}, {-1, 0, 0}}}, 0, {5, 5, 5, 5, 5}},
      {"hold after two", {{{3, 1, 0}, {4, 2, 0}, {-1, 0, 0}}}, 0, {4, 4, 4, 4}},
      {"go to",
       {{{1, 1, 0}, {-3, 2, 0}}, {{7, 1, 0}, {-2, 0, 0}}, {{9, 3, 0}, {-2, 0, 0}}},
       0,
       {9, 9, 9, 9, 9, 9}},
      {"duration 0 leaves at once", {{{1, 0, 0}, {2, 0, 0}, {-2, 0, 0}}}, 0, {2, 1, 2, 1}},
      {"negative duration", {{{1, -5, 0}, {2, 1, 0}, {-1, 0, 0}}}, 0, {2, 2}},
      // The game's end mark -4 is a picture number to the sequencer.
      {"end mark", {{{0, 1, 0}, {-4, 1, 0}}}, 0, {-4, -4, -4}},
      // Damaged data: never an index outside the sequences.
      {"no closing entry holds", {{{1, 1, 0}, {2, 1, 0}}}, 0, {2, 2, 2}},
      {"bad jump target holds", {{{1, 1, 0}, {-3, 7, 0}}}, 0, {1, 1, 1}},
      {"negative jump target holds", {{{1, 1, 0}, {-3, -1, 0}}}, 0, {1, 1}},
      {"jump to a sequence opening with a code", {{{1, 1, 0}, {-3, 1, 0}}, {{-1, 0, 0}}}, 0, {0, 0, 0}},
      {"opens with hold", {{{-1, 0, 0}, {5, 1, 0}}}, 0, {0, 0, 0}},
      {"opens with restart", {{{-2, 0, 0}}}, 0, {0, 0}},
      {"opens with go to itself", {{{-3, 0, 0}}}, 0, {0, 0}},
      {"empty sequence", {{}, {{5, 1, 0}, {-2, 0, 0}}}, 0, {0, 0}},
      {"no sequences", {}, 0, {0, 0}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    cAnimeSeq a;
    a.Load(c.list);
    a.Set(c.nStart, 1);
    EXPECT_EQ(Steps(a, static_cast<int>(c.expected.size())), c.expected);
    EXPECT_EQ(a.GetFrame(), c.expected.back());
  }
  EXPECT_EQ(qvtest::TakeCloseRequests(), 0);  // no guarded access failed
}

TEST(AnimeSeqTest, GoToMakesTheTargetCurrent) {
  cAnimeSeq a;
  a.Load({{{1, 1, 0}, {-3, 2, 0}}, {}, {{9, 3, 0}, {-2, 0, 0}}});
  EXPECT_EQ(a.Step(), 9);
  EXPECT_EQ(a.GetSequence(), 2u);
  EXPECT_EQ(a.GetEntry(), 0u);
}

TEST(AnimeSeqTest, LockedEntryRefusesAnOrdinarySet) {
  cAnimeSeq a;
  a.Load({{{1, 5, 1}, {2, 5, 0}, {-2, 0, 0}}, {{8, 1, 0}, {-1, 0, 0}}});
  EXPECT_EQ(a.Set(1, 0), 0);
  EXPECT_EQ(a.GetSequence(), 0u);
  EXPECT_EQ(Steps(a, 3), (std::vector<int32_t>{1, 1, 1}));  // goes on
  EXPECT_EQ(a.Set(1, 1), 1);
  EXPECT_EQ(a.Step(), 8);
  EXPECT_EQ(a.Set(0, 0), 1);  // entry {8} is not locked
}

TEST(AnimeSeqTest, SetChecksTheSequenceNumber) {
  cAnimeSeq a;
  a.Load({{{4, 2, 0}, {5, 2, 0}, {-2, 0, 0}}, {{8, 1, 0}, {-1, 0, 0}}});
  a.Step();
  a.Step();  // entry 1
  for (int n : {-1, 2, 1000}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(a.Set(n, 1), 0);
    EXPECT_EQ(a.GetSequence(), 0u);
    EXPECT_EQ(a.GetEntry(), 1u);
  }
  EXPECT_EQ(a.Set(1, 0), 1);
  EXPECT_EQ(a.GetFrame(), 8);
  cAnimeSeq empty;
  EXPECT_EQ(empty.Set(0, 1), 0);
  EXPECT_EQ(empty.GetFrame(), 0);
}

TEST(AnimeSeqTest, ChangeToThePlayingSequenceDoesNotRestart) {
  cAnimeSeq a;
  a.Load({{{1, 1, 0}, {-2, 0, 0}}, {{4, 1, 0}, {5, 1, 0}, {-2, 0, 0}}});
  a.Set(1, 1);
  EXPECT_EQ(a.Step(), 5);
  EXPECT_EQ(a.Change(1, 0), 1);
  EXPECT_EQ(a.GetEntry(), 1u);
  EXPECT_EQ(a.Step(), 4);
  // Mid-sequence change to another sequence starts it.
  EXPECT_EQ(a.Change(0, 0), 1);
  EXPECT_EQ(a.GetFrame(), 1);
  EXPECT_EQ(Steps(a, 2), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(a.Change(9, 1), 0);
}

TEST(AnimeSeqTest, LoadStartsOver) {
  cAnimeSeq a;
  a.Load({{{1, 1, 0}, {-2, 0, 0}}, {{4, 1, 0}, {5, 1, 0}, {-2, 0, 0}}});
  a.Set(1, 1);
  a.Step();
  a.Load({{{7, 1, 0}, {-1, 0, 0}}});
  EXPECT_EQ(a.GetSequence(), 0u);
  EXPECT_EQ(a.GetEntry(), 0u);
  EXPECT_EQ(a.GetFrame(), 7);
  a.Load({});
  EXPECT_FALSE(a.HasSequences());
  EXPECT_EQ(a.Step(), 0);
}

TEST(AnimeSeqTest, PreviewOfAnAnimationRecord) {
  cAnime anime;
  anime.m_vFrame.resize(2);
  anime.m_vFrame[0].m_nCell = 3;
  anime.m_vFrame[0].m_nTime = 1;
  anime.m_vFrame[1].m_nCell = 7;
  anime.m_vFrame[1].m_nTime = 2;
  cAnimeSeq a;
  a.Load({AnimePreviewSequence(anime)});
  std::vector<int32_t> expected = {3, 3, 3, 3, 3, 7};  // 6 steps, then 12
  for (int i = 0; i < 11; ++i) expected.push_back(7);
  expected.push_back(3);
  EXPECT_EQ(Steps(a, static_cast<int>(expected.size())), expected);

  // An animation of no frames previews nothing.
  anime.m_vFrame.clear();
  a.Load({AnimePreviewSequence(anime)});
  EXPECT_EQ(Steps(a, 3), (std::vector<int32_t>{0, 0, 0}));

  // The largest values a file can hold stay a picture and a time: no
  // control code, no negative or wrapped count of steps.
  anime.m_vFrame.resize(1);
  anime.m_vFrame[0].m_nCell = 0xFFFFFFFFu;
  anime.m_vFrame[0].m_nTime = 0x7FFFFFFFu;
  const Seq seq = AnimePreviewSequence(anime);
  ASSERT_EQ(seq.size(), 2u);
  EXPECT_EQ(seq[0], (cAnimeSeq::Entry{INT32_MAX, INT32_MAX, 0}));
  a.Load({seq});
  EXPECT_EQ(Steps(a, 3), (std::vector<int32_t>{INT32_MAX, INT32_MAX, INT32_MAX}));
}

TEST(AnimeSeqTest, AdvanceIsSteppingManyTimes) {
  const List lists[] = {
      {{{5, 2, 0}, {6, 1, 0}, {-2, 0, 0}}},                // a loop
      {{{5, 3, 0}, {6, 0, 1}, {-4, 0, 0}}},                // runs once to its end mark
      {{{5, 2, 0}, {-1, 0, 0}}},                           // held
      {{{5, 2, 0}, {-3, 1, 0}}, {{7, 3, 0}, {-3, 0, 0}}},  // on to another
      {{{5, 0, 0}}},                                       // no closing entry
  };
  for (const List& list : lists) {
    for (int nFirst : {0, 1, 4}) {
      for (int n : {0, 1, 2, 3, 5, 7, 11, 40}) {
        cAnimeSeq stepped;
        stepped.Load(list);
        cAnimeSeq advanced = stepped;
        Steps(stepped, nFirst + n);
        Steps(advanced, nFirst);
        advanced.Advance(n);
        EXPECT_EQ(advanced.GetSequence(), stepped.GetSequence());
        EXPECT_EQ(advanced.GetEntry(), stepped.GetEntry());
        EXPECT_EQ(Steps(advanced, 9), Steps(stepped, 9)) << nFirst << " + " << n;
      }
    }
  }
  // Passes of a loop are skipped whole: 2^40 steps of a loop of 3 end
  // where 1 step does.
  cAnimeSeq a;
  a.Load({{{5, 2, 0}, {6, 1, 0}, {-2, 0, 0}}});
  cAnimeSeq b = a;
  a.Advance(int64_t{1} << 40);
  Steps(b, 1);
  EXPECT_EQ(a.GetEntry(), b.GetEntry());
  EXPECT_EQ(Steps(a, 4), Steps(b, 4));
}

TEST(AnimeSeqTest, SetTableCopiesTheProgramsTables) {
  static const int32_t kWalk[] = {3, 10, 0, 4, 10, 0, -2, 0, 0};
  static const int32_t kLocked[] = {6, 2, 257, -1, 0, 0};
  static const int32_t kEmpty[] = {-4, 0, 0};
  static const int32_t* const kTable[] = {kWalk, kLocked, kEmpty, nullptr};
  cAnimeSeq a;
  a.Load({{{1, 1, 0}, {-2, 0, 0}}});
  a.Step();
  a.SetTable(kTable);
  EXPECT_EQ(a.Sequences(),
            (List{{{3, 10, 0}, {4, 10, 0}, {-2, 0, 0}}, {{6, 2, 1}, {-1, 0, 0}}, {{-4, 0, 0}}}));
  EXPECT_EQ(a.GetSequence(), 0u);
  EXPECT_EQ(a.GetEntry(), 0u);
  EXPECT_EQ(a.GetFrame(), 3);
  // The lock of 257 is kept as 1: an ordinary change is refused.
  a.Set(1, 1);
  EXPECT_EQ(a.Set(0, 0), 0);

  // A second table replaces the first whole, also with fewer sequences.
  static const int32_t* const kShort[] = {kEmpty, nullptr};
  a.SetTable(kShort);
  EXPECT_EQ(a.Sequences(), (List{{{-4, 0, 0}}}));
  // A null table changes nothing; a table whose first pointer is null
  // leaves no sequence.
  a.SetTable(nullptr);
  EXPECT_EQ(a.Sequences().size(), 1u);
  static const int32_t* const kNone[] = {nullptr};
  a.SetTable(kNone);
  EXPECT_FALSE(a.HasSequences());
}

}  // namespace
