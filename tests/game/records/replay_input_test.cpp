// The replay input record: run-length recording, playback, its stored
// layout, refusal of damaged streams and the stage set-up's record keeping.
#include "game/records/replay_input.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/data_model/hand_bytes.h"
#include "tests/game/records/records_fixture.h"

namespace {

using qvtest::Base;
using qvtest::ReadAs;
using qvtest::U32;
using qvtest::Written;

using ReplayInputTest = qvtest::RecordsTest;

// The raw bytes are copied with an explicit length, so zero bytes stay in the string. They stand
// in the byte order of the machine that runs the test.
std::string I16(int16_t v) {
  return std::string(reinterpret_cast<const char*>(&v), 2);
}
std::string I32(int32_t v) {
  return std::string(reinterpret_cast<const char*>(&v), 4);
}

// A stored record from its four streams.
std::string RecordBytes(int32_t nSeed, std::initializer_list<int16_t> vDir,
                        std::initializer_list<int16_t> vButton, std::initializer_list<int32_t> vDirRun,
                        std::initializer_list<int32_t> vButtonRun) {
  // The seed is the only number of the base block and keeps its bit pattern through the cast, so
  // -5 becomes 0xFFFFFFFB. Each list then writes its own count, which lets the damage test build
  // value and run lists that do not match.
  std::string s = Base({static_cast<uint32_t>(nSeed)}, {});
  s += U32(static_cast<uint32_t>(vDir.size()));
  for (int16_t v : vDir) s += I16(v);
  s += U32(static_cast<uint32_t>(vButton.size()));
  for (int16_t v : vButton) s += I16(v);
  s += U32(static_cast<uint32_t>(vDirRun.size()));
  for (int32_t v : vDirRun) s += I32(v);
  s += U32(static_cast<uint32_t>(vButtonRun.size()));
  for (int32_t v : vButtonRun) s += I32(v);
  return s;
}

// Direction and buttons are run-length coded apart from each other. The direction changes on every
// step and needs 300 runs, while the held button stays a single run of 300.
TEST_F(ReplayInputTest, HeldButtonWhileTheDirectionChanges) {
  cReplayInput rec;
  for (int i = 0; i < 300; ++i) rec.Record(static_cast<uint16_t>(i % 2 ? 0x0004 : 0x0008), 0x0010);
  EXPECT_EQ(rec.m_Button.vRun, std::vector<int32_t>{300});
  EXPECT_EQ(rec.m_Button.vValue, std::vector<int16_t>{0x10});
  EXPECT_EQ(rec.m_Dir.Runs(), 300u);
  EXPECT_EQ(rec.m_Dir.Steps(), 300);

  for (int i = 0; i < 300; ++i) {
    uint16_t wDir = 0, wButton = 0;
    ASSERT_EQ(rec.Play(wDir, wButton), 0) << i;
    EXPECT_EQ(wDir, i % 2 ? 0x0004 : 0x0008);
    EXPECT_EQ(wButton, 0x0010);
  }
  // Marker values show that a Play past the end returns 1 and leaves both outputs untouched.
  uint16_t wDir = 0x77, wButton = 0x88;
  EXPECT_EQ(rec.Play(wDir, wButton), 1);
  EXPECT_EQ(wDir, 0x77);
  EXPECT_EQ(wButton, 0x88);
  rec.Rewind();
  EXPECT_EQ(rec.Play(wDir, wButton), 0);
  EXPECT_EQ(wDir, 0x0008);
}

TEST_F(ReplayInputTest, PlayEndsWithEitherStream) {
  // Direction for 2 steps, buttons for 5; and the other way round.
  for (int bDirShort = 0; bDirShort < 2; ++bDirShort) {
    cReplayInput rec;
    // With bDirShort 0 the direction runs 3 + 2 give 5 steps against 2 for the buttons; with 1 the
    // button runs 1 + 4 give 5 against 2.
    ASSERT_TRUE(ReadAs(
        rec, bDirShort ? RecordBytes(1, {1}, {2, 3}, {2}, {1, 4}) : RecordBytes(1, {1, 4}, {2}, {3, 2}, {2}),
        cSerial::kVersion));
    uint16_t wDir = 0, wButton = 0;
    EXPECT_EQ(rec.Play(wDir, wButton), 0);
    EXPECT_EQ(rec.Play(wDir, wButton), 0);
    // The longer stream still has three steps here, but a step needs both halves, so playback is
    // over.
    EXPECT_EQ(rec.Play(wDir, wButton), 1);
  }
}

TEST_F(ReplayInputTest, LongRunsSplitAtTheLargestCount) {
  const int32_t kMax = std::numeric_limits<int32_t>::max();
  cReplayInput rec;
  // This leaves the run one below the limit. Of the next three steps one fills it to kMax and the
  // other two open a second run with the same value, so the count never overflows and neighbouring
  // runs may hold equal values.
  rec.Record(1, 2, kMax - 1);
  rec.Record(1, 2, 3);
  EXPECT_EQ(rec.m_Dir.vRun, (std::vector<int32_t>{kMax, 2}));
  EXPECT_EQ(rec.m_Dir.vValue, (std::vector<int16_t>{1, 1}));
  EXPECT_EQ(rec.m_Button.vRun, (std::vector<int32_t>{kMax, 2}));
}

TEST_F(ReplayInputTest, StoredLayout) {
  cReplayInput rec;
  rec.m_nSeed = -5;
  rec.Record(0x8001, 3, 2);
  rec.Record(0x0002, 3);
  // The two calls share button value 3, so their 2 + 1 steps merge into one run of 3, while the
  // direction keeps runs of 2 and 1. Direction 0x8001 is stored as a negative int16_t with the
  // same bits.
  const std::string bytes = RecordBytes(-5, {int16_t(0x8001), 2}, {3}, {2, 1}, {3});
  EXPECT_EQ(Written(rec), bytes);

  // What a record held before is gone after a read, empty streams included.
  cReplayInput back;
  // Other contents and a playback already under way give the read something to replace: afterwards
  // the streams must equal the file's and the play position must be back at zero.
  back.Record(9, 9, 9);
  uint16_t w = 0;
  back.Play(w, w);
  ASSERT_TRUE(ReadAs(back, bytes, cSerial::kVersion));
  EXPECT_EQ(Written(back), bytes);
  EXPECT_EQ(back.m_Dir.nRun, 0);
  EXPECT_EQ(back.m_Dir.nUsed, 0);
  ASSERT_TRUE(ReadAs(back, RecordBytes(4, {}, {}, {}, {}), 180));
  EXPECT_TRUE(back.IsEmpty());
  EXPECT_EQ(back.m_Button.Runs(), 0u);
  EXPECT_EQ(back.m_nSeed, 4);
  // The record keeps the version of the file it came from.
  EXPECT_EQ(back.m_dwVersion, 180u);
  back.Clear();
  EXPECT_EQ(back.m_dwVersion, uint32_t{cSerial::kVersion});
}

// The first count in kNegative is -1 when taken as signed, and kTooMany announces 1000 values but
// holds one. In the rows with mismatched run lists both streams still add up to 4 steps, so
// comparing totals would not catch them; the number of runs must equal the number of values. The
// cut at 30 bytes falls inside the direction run.
TEST_F(ReplayInputTest, DamagedStreamsAreRefused) {
  const std::string kNegative = Base({1}, {}) + U32(0xFFFFFFFF) + U32(0) + U32(0) + U32(0);
  const std::string kTooMany = Base({1}, {}) + U32(1000) + I16(1);
  const struct {
    const char* pWhat;
    std::string bytes;
  } kCases[] = {
      {"negative count", kNegative},
      {"count beyond the bytes", kTooMany},
      {"fewer runs than values", RecordBytes(1, {1, 2}, {1}, {4}, {4})},
      {"more button runs", RecordBytes(1, {1}, {1}, {4}, {2, 2})},
      {"a zero run", RecordBytes(1, {1, 2}, {1}, {4, 0}, {4})},
      {"a negative run", RecordBytes(1, {1}, {1}, {4}, {-3})},
      {"cut", RecordBytes(1, {1}, {1}, {4}, {4}).substr(0, 30)},
  };
  for (const auto& c : kCases) {
    cReplayInput rec;
    EXPECT_FALSE(ReadAs(rec, c.bytes, cSerial::kVersion)) << c.pWhat;
  }
}

TEST_F(ReplayInputTest, StageSetUpKeepsThePlays) {
  g_SystemData.m_bReplayKey = 1;
  g_ReplayCur.Clear();
  g_ReplayPrev.Clear();
  g_SaveData.m_nScore = 11;
  // The first argument is 0 for a new play and 1 for playback; the result is the seed the stage is
  // to use.
  EXPECT_EQ(PrepareReplayForStage(0, 1000), 1000u);
  EXPECT_EQ(g_ReplayCur.m_nSeed, 1000);
  EXPECT_EQ(g_SaveDataCur.m_nScore, 11);
  g_ReplayCur.Record(1, 2, 5);

  g_SaveData.m_nScore = 22;
  // A new play first moves the current record and its save data to the previous pair, then starts
  // an empty record with the new seed. The other order would lose seed 1000 and score 11.
  EXPECT_EQ(PrepareReplayForStage(0, 2000), 2000u);
  EXPECT_EQ(g_ReplayPrev.m_nSeed, 1000);
  EXPECT_EQ(g_ReplayPrev.m_Dir.Steps(), 5);
  EXPECT_EQ(g_SaveDataPrev.m_nScore, 11);
  EXPECT_EQ(g_SaveDataCur.m_nScore, 22);
  EXPECT_TRUE(g_ReplayCur.IsEmpty());
  EXPECT_EQ(g_ReplayCur.m_nSeed, 2000);

  // Playback takes the loaded seed and starts over; the records stay.
  g_ReplayCur.Record(3, 4, 2);
  uint16_t w = 0;
  g_ReplayCur.Play(w, w);
  // The clock's 3000 is ignored in favour of the record's own 2000, since the recorded input fits
  // only the seed it was played with.
  EXPECT_EQ(PrepareReplayForStage(1, 3000), 2000u);
  EXPECT_EQ(g_ReplayCur.m_Dir.nUsed, 0);
  EXPECT_EQ(g_ReplayPrev.m_nSeed, 1000);

  // Recording off: the clock's seed, nothing kept.
  g_SystemData.m_bReplayKey = 0;
  EXPECT_EQ(PrepareReplayForStage(0, 4000), 4000u);
  EXPECT_EQ(g_ReplayCur.m_nSeed, 2000);
  EXPECT_EQ(g_ReplayPrev.m_nSeed, 1000);
  // Both records are globals, so their contents are dropped before another test can meet them.
  g_ReplayCur.Clear();
  g_ReplayPrev.Clear();
}

}  // namespace
