// Replay files: the layout against a hand-made file, loading back, older
// files without a snapshot, and refusal of damaged files with nothing
// changed.
#include "game/records/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/platform.h"
#include "data_model/ed_stage.h"
#include "game/records/replay_input.h"
#include "tests/data_model/hand_bytes.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::Base;
using qvtest::ReadFileBytes;
using qvtest::U32;
using qvtest::WriteFileBytes;
using qvtest::Written;

const char kPath[] = "user_data\\welm\\play.welm_896";
const char kReplayFile[] = "user_data/welm/play.welm_896";
const std::string kMarker("\x15\xCD\x5B\x07", 4);

// Where two byte strings part (npos when equal): the bytes of a stage are
// too many to print.
size_t Differ(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? std::string::npos : n;
}

// The stage as a replay embeds it.
std::string StageBody(cEdStage& doc, cEdStage& run) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  doc.WriteDense(fp.get(), run);
  return fp->Bytes();
}

std::string Le16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// The stage document, the run-time stage, the record and the live progress
// record a replay loads into.
struct Targets {
  Targets() : doc(new cEdStage()), run(new cEdStage()) { doc->Init(); }
  int Load(const std::string& bytes) {
    return ReplayLoadMemory(bytes.data(), bytes.size(), *doc, *run, rec, live);
  }
  // Everything the targets hold, as bytes.
  std::string State() { return StageBody(*doc, *run) + Written(rec) + Written(live); }
  std::unique_ptr<cEdStage> doc, run;
  cReplayInput rec;
  cSaveData live;
};

class ReplayFileTest : public qvtest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // The stage as the game has it: read from its file.
    {
      std::unique_ptr<cEdStage> made(new cEdStage());
      made->Init();
      made->m_strName = "Stage One";
      made->m_nTimeLimit = 123;
      ASSERT_TRUE(made->Save("stage.lumd_896"));
    }
    doc_.reset(new cEdStage());
    ASSERT_TRUE(doc_->Load("stage.lumd_896"));
    run_.reset(new cEdStage());
    CopyRunStage(*run_, *doc_);
    rec_.m_nSeed = 0x01020304;
    rec_.Record(0x0008, 0x0001, 3);
    rec_.Record(0x0004, 0x0001, 1);
    ResetProgress(snap_, ChallengeWorldCount());
    snap_.m_nScore = 4321;
    snap_.m_strStageName = "data\\lumd\\w1.";
  }
  // The file by hand: header, stage body, record, snapshot.
  std::string Fixture() {
    const std::string body = StageBody(*doc_, *run_);
    return U32(896) + body + Base({0x01020304}, {}) + U32(2) + Le16(8) + Le16(4) + U32(1) + Le16(1) + U32(2) +
           U32(3) + U32(1) + U32(1) + U32(4) + Written(snap_);
  }
  std::unique_ptr<cEdStage> doc_, run_;
  cReplayInput rec_;
  cSaveData snap_;
};

TEST_F(ReplayFileTest, SavedBytesAndLoadBack) {
  const std::string body = StageBody(*doc_, *run_);
  ASSERT_GT(body.size(), 4u);
  EXPECT_EQ(body.substr(body.size() - 4), kMarker);
  ASSERT_EQ(ReplaySave(kPath, *doc_, *run_, rec_, snap_), 1);
  ASSERT_EQ(Differ(ReadFileBytes(kReplayFile), Fixture()), std::string::npos);

  Targets t;
  ASSERT_EQ(ReplayLoad(kPath, *t.doc, *t.run, t.rec, t.live), 1);
  EXPECT_EQ(Written(t.rec), Written(rec_));
  EXPECT_EQ(t.rec.m_dwVersion, 896u);
  EXPECT_EQ(Differ(Written(t.live), Written(snap_)), std::string::npos);
  // The stage file's form is the same; the dense form marks the empty
  // cells' held item as none once read.
  EXPECT_EQ(Differ(Written(*t.doc), Written(*doc_)), std::string::npos);
  EXPECT_EQ(t.run->m_strName, "Stage One");
  EXPECT_EQ(t.run->m_nTimeLimit, 123);
  EXPECT_TRUE(t.run->m_vBlock.empty());
  // The loaded record plays what was recorded.
  uint16_t wDir = 0, wButton = 0;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(t.rec.Play(wDir, wButton), 0);
  EXPECT_EQ(wDir, 8);
  ASSERT_EQ(t.rec.Play(wDir, wButton), 0);
  EXPECT_EQ(wDir, 4);
  EXPECT_EQ(t.rec.Play(wDir, wButton), 1);
}

// A replay saved under a new name each time removes what killed saves
// left in its folder.
TEST_F(ReplayFileTest, TheSaveRemovesLeftoversOfKilledSaves) {
  WriteFileBytes("user_data/welm/old__2026__12_14__09_05.welm_896.qvtmp", "partial");
  WriteFileBytes("user_data/welm/kept.welm_896", "whole");
  ASSERT_EQ(ReplaySave(kPath, *doc_, *run_, rec_, snap_), 1);
  EXPECT_FALSE(PlatformExists("user_data\\welm\\old__2026__12_14__09_05.welm_896.qvtmp"));
  EXPECT_EQ(ReadFileBytes("user_data/welm/kept.welm_896"), "whole");
  EXPECT_EQ(Differ(ReadFileBytes(kReplayFile), Fixture()), std::string::npos);
}

TEST_F(ReplayFileTest, FailedSaveKeepsTheFile) {
  WriteFileBytes(kReplayFile, "old");
  ASSERT_TRUE(PlatformRemoveTree("user_data\\welm"));
  EXPECT_EQ(ReplaySave(kPath, *doc_, *run_, rec_, snap_), 0);
  ASSERT_TRUE(PlatformCreateFolder("user_data\\welm"));
  WriteFileBytes(kReplayFile, "old");
  // Which play is saved: the current or the previous one, nothing else.
  EXPECT_EQ(SaveChosenReplay(2, kPath, *doc_, *run_), 0);
  EXPECT_EQ(ReadFileBytes(kReplayFile), "old");
  g_ReplayPrev = rec_;
  g_SaveDataPrev = snap_;
  EXPECT_EQ(SaveChosenReplay(1, kPath, *doc_, *run_), 1);
  EXPECT_EQ(Differ(ReadFileBytes(kReplayFile), Fixture()), std::string::npos);
  g_ReplayPrev.Clear();
}

TEST_F(ReplayFileTest, OldFileWithoutSnapshot) {
  // A version-172 stage body holds no end marker.
  const std::string old = qvtest::HexFixture("old_project/lumd/Old.lumd_180.hex");
  ASSERT_EQ(old.substr(old.size() - 4), kMarker);
  const std::string file = U32(172) + old.substr(4, old.size() - 8) + Base({77}, {}) + U32(1) + Le16(2) +
                           U32(1) + Le16(0) + U32(1) + U32(9) + U32(1) + U32(9);
  Targets t;
  t.live.m_nScore = 55;
  const std::string liveBefore = Written(t.live);
  ASSERT_EQ(t.Load(file), 1);
  EXPECT_EQ(Differ(Written(t.live), liveBefore), std::string::npos);
  EXPECT_EQ(t.rec.m_nSeed, 77);
  EXPECT_EQ(t.rec.m_dwVersion, 172u);
  EXPECT_EQ(t.rec.m_Dir.Steps(), 9);
  EXPECT_EQ(t.doc->m_nWidth, 20);
  EXPECT_EQ(t.run->m_nTimeLimit, 300);
}

TEST_F(ReplayFileTest, DamagedFilesChangeNothing) {
  const std::string good = Fixture();
  const size_t nBody = StageBody(*doc_, *run_).size();
  const size_t nRecord = Written(rec_).size();
  std::vector<std::pair<std::string, std::string>> vCases;
  for (size_t nCut : {size_t(0), size_t(3), size_t(4), 4 + nBody / 2, 4 + nBody - 4, 4 + nBody,
                      4 + nBody + 10, 4 + nBody + nRecord - 1, 4 + nBody + nRecord, good.size() - 1})
    vCases.emplace_back("cut at " + std::to_string(nCut), good.substr(0, nCut));
  const std::string head = U32(896) + StageBody(*doc_, *run_);
  const std::string snap = Written(snap_);
  vCases.emplace_back("unequal lengths", head + Base({1}, {}) + U32(2) + Le16(8) + Le16(4) + U32(1) +
                                             Le16(1) + U32(1) + U32(3) + U32(1) + U32(4) + snap);
  vCases.emplace_back("negative count", head + Base({1}, {}) + U32(0xFFFFFFF0) + snap);
  vCases.emplace_back("zero run", head + Base({1}, {}) + U32(1) + Le16(8) + U32(1) + Le16(1) + U32(1) +
                                      U32(0) + U32(1) + U32(4) + snap);
  std::string badStage = good;
  badStage.replace(8, 4, U32(0));  // width 0
  vCases.emplace_back("stage width 0", badStage);
  std::string newer = good;
  newer.replace(0, 4, U32(897));
  vCases.emplace_back("newer file", newer);

  for (const auto& c : vCases) {
    Targets t;
    t.rec.Record(5, 6, 7);
    t.live.m_nScore = 99;
    t.run->m_strName = "running";
    const std::string before = t.State();
    EXPECT_EQ(t.Load(c.second), 0) << c.first;
    EXPECT_EQ(Differ(t.State(), before), std::string::npos) << c.first;
    EXPECT_EQ(t.run->m_strName, "running") << c.first;
  }
  Targets t;
  EXPECT_EQ(ReplayLoad("user_data\\welm\\none.welm_896", *t.doc, *t.run, t.rec, t.live), 0);
}

}  // namespace
