// The MIDI stream player and its table against a recording fake output:
// the calls it makes, refills, the end of a piece, looping, pause and stop,
// and its failures.
#include "framework/sound/midi_stream.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "framework/sound/midi_records.h"
#include "framework/sound/midi_stream_table.h"
#include "tests/framework/sound/smf_bytes.h"
#include "tests/support/fake_midi_out.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
using Calls = std::vector<std::string>;

class MidiStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    WriteFileBytes(dir_.path() / "format0.mid", HexFixture("midi/format0.mid.hex"));
  }
  std::unique_ptr<cMidiStream> Make(const std::string& strFile, const std::string& strBytes = std::string()) {
    if (!strBytes.empty()) WriteFileBytes(dir_.path() / strFile, strBytes);
    return std::unique_ptr<cMidiStream>(
        new cMidiStream(strFile.c_str(), std::unique_ptr<iMidiOut>(new cFakeMidiOut(fake_))));
  }
  std::string ReportLines() { return ReadTextFile(dir_.path() / "report.txt"); }
  TempDir dir_;
  std::shared_ptr<sFakeMidi> fake_ = std::make_shared<sFakeMidi>();
};

// The records a piece of notes plays, without the callback flags that
// mark the ends of buffers.
std::vector<sMidiRecord> Unflagged(std::vector<sMidiRecord> v) {
  for (sMidiRecord& r : v) {
    if (r.dwWord != midirec::kEndWord) r.dwWord &= ~midirec::kCallback;
  }
  return v;
}

std::vector<sMidiRecord> NoteRecords(int nNotes) {
  std::vector<sMidiRecord> v;
  for (int i = 0; i < nNotes; ++i) {
    sMidiRecord r;
    r.dwDelta = 1;
    r.dwWord = i % 2 ? 0x80u | ((i / 2) % 128) << 8 : 0x00640090u | ((i / 2) % 128) << 8;
    v.push_back(r);
  }
  sMidiRecord end;
  end.dwWord = midirec::kEndWord;
  v.push_back(end);
  return v;
}

TEST_F(MidiStreamTest, OpenQueuesTheStartAndPlayRunsToTheEnd) {
  auto p = Make("format0.mid");
  EXPECT_TRUE(p->IsOpen());
  EXPECT_EQ(p->State(), cMidiStream::kStopped);
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Open", "TimeDiv 96", "Prepare 0", "Out 0"}));
  p->Play(0);
  // The piece fits one buffer: nothing more to queue.
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Restart"}));
  EXPECT_EQ(p->State(), cMidiStream::kPlaying);
  fake_->PlayAll();
  EXPECT_EQ(fake_->vPlayed,
            DecodeRecords(reinterpret_cast<const uint8_t*>(HexFixture("midi/format0.records.hex").data()),
                          static_cast<uint32_t>(HexFixture("midi/format0.records.hex").size())));
  // The end stops and rewinds; the start waits in the stopped stream.
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Stop", "Prepare 1", "Out 1"}));
  EXPECT_EQ(p->State(), cMidiStream::kStopped);
  EXPECT_EQ(fake_->PlayAll(), 0);
  p.reset();
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Reset", "Unprepare 0", "Unprepare 1", "Close"}));
  EXPECT_EQ(ReportLines(), "");
}

class MidiStreamRefillTest : public MidiStreamTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MidiStreamRefillTest, ALongPiecePlaysThroughAndLoops) {
  // 5000 notes of one record each: three buffers of 2000 records.
  fake_->bFreeBeforeCallback = GetParam();
  auto p = Make("long.mid", SmfFile({Notes(5000) + TrackEnd()}, 0));
  p->Play(0);
  fake_->PlayAll();
  EXPECT_EQ(Unflagged(fake_->vPlayed), NoteRecords(5000));
  EXPECT_EQ(p->State(), cMidiStream::kStopped);
  EXPECT_EQ(fake_->nStarved, 0);
  // Every buffer but the last ends with a flagged record.
  EXPECT_EQ(fake_->vPlayed[1999].dwWord & midirec::kCallback, midirec::kCallback);
  EXPECT_EQ(fake_->vPlayed[3999].dwWord & midirec::kCallback, midirec::kCallback);

  fake_->vPlayed.clear();
  p->Play(1);
  fake_->PlayAll(7);  // two whole passes and the start of a third
  const std::vector<sMidiRecord> vPass = NoteRecords(5000);
  std::vector<sMidiRecord> vExpected = vPass;
  vExpected.insert(vExpected.end(), vPass.begin(), vPass.end());
  vExpected.insert(vExpected.end(), vPass.begin(), vPass.begin() + 2000);
  EXPECT_EQ(Unflagged(fake_->vPlayed), vExpected);
  EXPECT_EQ(p->State(), cMidiStream::kPlaying);
  EXPECT_EQ(fake_->nStarved, 0);
}

INSTANTIATE_TEST_SUITE_P(CallbackWhileQueuedOrFree, MidiStreamRefillTest, ::testing::Bool());

TEST_F(MidiStreamTest, PauseGoesOnWhereItStoodAndStopRewinds) {
  auto p = Make("long.mid", SmfFile({Notes(5000) + TrackEnd()}, 0));
  p->Play(0);
  fake_->PlayBuffer();
  fake_->TakeCalls();
  p->Stop(1);
  EXPECT_EQ(p->State(), cMidiStream::kPaused);
  EXPECT_EQ(fake_->PlayAll(), 0);
  p->Stop(1);  // already paused: nothing
  p->Play(0);
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Pause", "Restart"}));
  fake_->PlayAll();
  EXPECT_EQ(Unflagged(fake_->vPlayed), NoteRecords(5000));

  fake_->vPlayed.clear();
  p->Play(0);
  fake_->PlayBuffer();
  p->Stop(0);
  EXPECT_EQ(p->State(), cMidiStream::kStopped);
  p->Play(0);
  fake_->PlayAll();
  const std::vector<sMidiRecord> vPass = NoteRecords(5000);
  std::vector<sMidiRecord> vExpected(vPass.begin(), vPass.begin() + 2000);  // the first buffer
  vExpected.insert(vExpected.end(), vPass.begin(), vPass.end());            // then from the top
  EXPECT_EQ(Unflagged(fake_->vPlayed), vExpected);
}

TEST_F(MidiStreamTest, LateMessagesDoNotRestartAStoppedPiece) {
  auto p = Make("format0.mid");
  p->Play(1);
  fake_->PlayAll(1);
  p->Stop(0);
  fake_->TakeCalls();
  fake_->vPlayed.clear();
  // The end's callback of the pass before, arriving after the stop.
  const uint32_t dwEnd = 5 * midirec::kRecordSize + 24;  // five short records and the long one before it
  fake_->pSink->OnPosition(0, dwEnd);
  fake_->pSink->OnPosition(1, dwEnd);
  fake_->pSink->OnDone(0);
  fake_->pSink->OnPosition(5, 0);       // no such buffer
  fake_->pSink->OnPosition(0, 100000);  // past its records
  EXPECT_EQ(p->State(), cMidiStream::kStopped);
  EXPECT_EQ(fake_->TakeCalls(), Calls{});
  EXPECT_EQ(fake_->PlayAll(), 0);
}

TEST_F(MidiStreamTest, AnEndWhilePausedRewindsForTheNextPlay) {
  auto p = Make("format0.mid");
  p->Play(1);
  fake_->bRunning = true;
  // The end record played just before the pause; its message comes after.
  p->Stop(1);
  fake_->TakeCalls();
  fake_->bRunning = true;
  fake_->PlayBuffer();
  EXPECT_EQ(p->State(), cMidiStream::kStopped);
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Stop", "Prepare 1", "Out 1"}));
  p->Play(1);
  EXPECT_EQ(p->State(), cMidiStream::kPlaying);
}

TEST_F(MidiStreamTest, ATempoThatLooksLikeTheEndDoesNotEndThePiece) {
  // Tempo 0x002FFF as the last record of the first buffer.
  auto p =
      Make("tempo.mid",
           SmfFile({Notes(1999) + Bytes({0, 0xFF, 0x51, 3, 0x00, 0x2F, 0xFF}) + Notes(10) + TrackEnd()}, 0));
  p->Play(0);
  fake_->PlayAll();
  ASSERT_EQ(fake_->vPlayed.size(), 1999u + 1 + 10 + 1);
  EXPECT_EQ(fake_->vPlayed[1999].dwWord, midirec::kCallback | midirec::kTempo | 0x002FFF);
  EXPECT_EQ(fake_->vPlayed.back().dwWord, midirec::kEndWord);
}

TEST_F(MidiStreamTest, AMessageNoBufferHoldsIsSkippedWithOneLine) {
  const std::string strHuge = Bytes({0, 0xF0, 0x81, 0xBB, 0x40}) + std::string(24000, '\x01');
  auto p = Make("huge.mid", SmfFile({Notes(2) + strHuge + Notes(2) + TrackEnd()}, 0));
  p->Play(1);
  fake_->PlayAll(3);  // three passes of one buffer
  EXPECT_EQ(fake_->vPlayed.size(), 15u);
  EXPECT_EQ(ReportLines(), "Midi huge.mid Out 長すぎるメッセージ(24001 バイト)を飛ばしました\n");
}

TEST_F(MidiStreamTest, FailuresAreReportedAndAStreamThatDidNotOpenPlaysNothing) {
  fake_->mFail = {{"Open", 4}};
  auto p = Make("format0.mid");
  EXPECT_FALSE(p->IsOpen());
  p->Play(1);
  p->Stop(0);
  p.reset();
  EXPECT_EQ(fake_->TakeCalls(), (Calls{"Open"}));
  EXPECT_EQ(ReportLines(), "Midi format0.mid Open error 4\n");

  fake_ = std::make_shared<sFakeMidi>();
  fake_->mFail = {{"TimeDiv", 11}, {"Restart", 12}, {"Stop", 13}, {"Unprepare", 14}, {"Close", 15}};
  p = Make("format0.mid");
  EXPECT_TRUE(p->IsOpen());
  p->Play(0);
  p->Stop(0);
  p.reset();
  EXPECT_EQ(ReportLines(),
            "Midi format0.mid Open error 4\n"
            "Midi format0.mid Property error 11\n"
            "Midi format0.mid Restart error 12\n"
            "Midi format0.mid Stop error 13\n"
            "Midi format0.mid Unprepare error 14\n"
            "Midi format0.mid Unprepare error 14\n"
            "Midi format0.mid Close error 15\n");
}

TEST_F(MidiStreamTest, ARefusedFileOpensNoStream) {
  auto p = Make("bad.mid", "RIFF");
  EXPECT_FALSE(p->IsOpen());
  p->Play(0);
  p.reset();
  EXPECT_EQ(fake_->TakeCalls(), Calls{});
  EXPECT_EQ(ReportLines(), "Midi bad.mid Init 標準MIDIでない(4)\n");
}

class MidiStreamTableTest : public MidiStreamTest {
 protected:
  std::vector<std::shared_ptr<sFakeMidi>> vFakes_;
  std::map<std::string, uint32_t> mFailNext_;
  // Players made by the table get fresh fakes, kept above in order.
  cMidiStreamTable table_{[this]() {
    vFakes_.push_back(std::make_shared<sFakeMidi>());
    vFakes_.back()->mFail = mFailNext_;
    return std::unique_ptr<iMidiOut>(new cFakeMidiOut(vFakes_.back()));
  }};
};

TEST_F(MidiStreamTableTest, PlayMakesOnePlayerAndDeletesTheOthers) {
  table_.SetChannels(2);
  EXPECT_EQ(table_.Play(1, "format0.mid", 1), 1);
  ASSERT_NE(table_.At(1), nullptr);
  EXPECT_EQ(table_.At(1)->State(), cMidiStream::kPlaying);
  EXPECT_EQ(table_.At(0), nullptr);
  EXPECT_EQ(table_.Play(0, "format0.mid", 0), 1);
  EXPECT_EQ(table_.At(1), nullptr);
  ASSERT_EQ(vFakes_.size(), 2u);
  // The first was paused, then closed.
  EXPECT_EQ(vFakes_[0]->TakeCalls(), (Calls{"Open", "TimeDiv 96", "Prepare 0", "Out 0", "Restart", "Pause",
                                            "Reset", "Unprepare 0", "Unprepare 1", "Close"}));
  table_.Stop(0);
  EXPECT_EQ(table_.At(0)->State(), cMidiStream::kStopped);
  table_.Clear();
  EXPECT_EQ(table_.Channels(), 0);
  EXPECT_TRUE(vFakes_[1]->bClosed);
}

TEST_F(MidiStreamTableTest, WhatCannotPlayReturnsZero) {
  table_.SetChannels(1);
  TakeCloseCounts();
  EXPECT_EQ(table_.Play(0, "format0.MID", 0), 0);  // the extension is exact
  EXPECT_EQ(table_.Play(0, "format0", 0), 0);
  EXPECT_EQ(table_.Play(0, nullptr, 0), 0);
  EXPECT_TRUE(vFakes_.empty());
  EXPECT_EQ(table_.Play(0, "none.mid", 0), 0);
  EXPECT_NE(table_.At(0), nullptr);  // a refused file's player stays
  mFailNext_ = {{"Open", 2}};
  EXPECT_EQ(table_.Play(0, "format0.mid", 0), 0);
  EXPECT_EQ(table_.Play(3, "format0.mid", 0), 0);
  EXPECT_EQ(TakeCloseCounts().posted, 1);  // the channel outside the table
  EXPECT_EQ(vFakes_.size(), 2u);
  EXPECT_EQ(table_.At(0), nullptr);
  EXPECT_EQ(ReportLines(),
            "Midi none.mid Create ファイルが開けません\n"
            "Midi format0.mid Open error 2\n"
            "err V[3] ( 1 , " +
                std::to_string(sizeof(std::unique_ptr<cMidiStream>)) + " )\n");
}

}  // namespace
