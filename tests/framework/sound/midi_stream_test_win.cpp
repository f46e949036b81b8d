// The MIDI stream player on the system's MIDI output: it plays, or fails
// cleanly, and leaves no thread behind; the message thread hands the
// stream's messages on in order.
#include <gtest/gtest.h>
#include <windows.h>
// These need the types of <windows.h> first.
#include <mmsystem.h>

#include <memory>
#include <set>
#include <vector>

#include "base/report.h"
#include "framework/sound/midi_out_win.h"
#include "framework/sound/midi_stream_table.h"
#include "tests/support/fake_midi_device_win.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/threads_win.h"

namespace {

using namespace qvtest;

class MidiStreamWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    WriteFileBytes(dir_.path() / "format1.mid", HexFixture("midi/format1.mid.hex"));
    // The system starts threads of its own for its MIDI functions once.
    cMidiStreamTable table;
    table.SetChannels(1);
    table.Play(0, "format1.mid", 0);
    table.Clear();
    ASSERT_EQ(ReportCreate("report.txt"), 1);
  }
  std::string ReportLines() { return ReadTextFile(dir_.path() / "report.txt"); }
  TempDir dir_;
};

// The piece's program change and note on as stream records play them.
const uint32_t kProgram = 0x000005C0;
const uint32_t kNoteOn = 0x00403C90;

TEST_F(MidiStreamWinTest, PlaysOrFailsCleanlyAndLeavesNoThread) {
  // On a device with an output, on one without, and on the system's (which
  // has one or not).
  for (int nDevice : {1, 0, -1}) {
    SCOPED_TRACE(nDevice);
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    std::unique_ptr<cFakeMidiDevice> pFake;
    if (nDevice >= 0) pFake.reset(new cFakeMidiDevice(static_cast<UINT>(nDevice)));
    // The device stands still at the third note, inside the third pass: the
    // pause below then meets a playing piece, not one whose end is on its way.
    if (pFake) pFake->HoldAfter(kNoteOn, 3);
    const std::set<DWORD> before = ProcessThreads();
    ASSERT_FALSE(before.empty());
    cMidiStreamTable table;
    table.SetChannels(1);
    const int nPlayed = table.Play(0, "format1.mid", 1);
    ASSERT_NE(table.At(0), nullptr);
    if (nDevice >= 0) {
      EXPECT_EQ(nPlayed, nDevice);
    }
    if (nPlayed == 1) {
      EXPECT_EQ(table.At(0)->State(), cMidiStream::kPlaying);
      EXPECT_FALSE(NewThreads(before).empty());  // the message thread, and the stream's own
      if (pFake) {
        // Looped: the piece plays again from its start.
        EXPECT_TRUE(pFake->WaitPlayed(kNoteOn, 3));
        EXPECT_EQ(pFake->OpenStreams(), 1);
      }
      table.Stop(1);
      EXPECT_EQ(table.At(0)->State(), cMidiStream::kPaused);
      table.Stop(0);
      EXPECT_EQ(table.At(0)->State(), cMidiStream::kStopped);
      if (pFake) {
        // Nothing plays after the stop.
        const size_t nPlayedRecords = pFake->Played().size();
        Sleep(50);
        EXPECT_EQ(pFake->Played().size(), nPlayedRecords);
        std::vector<std::string> calls = pFake->TakeCalls();
        ASSERT_GE(calls.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
                  (std::vector<std::string>{"Open", "TimeDiv 480", "Prepare 0", "Out 0", "Restart"}));
        // Paused, then stopped with the start waiting in the stream.
        const std::string strNext = calls.back().substr(4);
        EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
                  (std::vector<std::string>{"Pause", "Stop", "Prepare " + strNext, "Out " + strNext}));
      }
      EXPECT_EQ(ReportLines(), "");
    } else {
      EXPECT_FALSE(table.At(0)->IsOpen());
      EXPECT_EQ(ReportLines().rfind("Midi format1.mid Open ", 0), 0u) << ReportLines();
    }
    table.Clear();
    EXPECT_EQ(NewThreads(before), std::vector<DWORD>{});
    if (pFake) {
      EXPECT_EQ(pFake->OpenStreams(), 0);
      if (nPlayed == 1) {
        const std::vector<std::string> calls = pFake->TakeCalls();
        EXPECT_EQ(calls, (std::vector<std::string>{"Reset", "Unprepare 0", "Unprepare 1", "Close"}));
      }
    }
  }
}

// A hundred plays, each stopped or paused at once, on the recording device:
// each plays its start, and none leaves a thread or a stream open.
TEST_F(MidiStreamWinTest, AHundredPlaysAndStopsLeaveNoThread) {
  cFakeMidiDevice device;
  const std::set<DWORD> before = ProcessThreads();
  cMidiStreamTable table;
  table.SetChannels(1);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(table.Play(0, "format1.mid", i % 2), 1) << i;
    ASSERT_TRUE(device.WaitPlayed(kProgram, i + 1)) << i;
    table.Stop(i % 3 == 0 ? 1 : 0);
  }
  table.Clear();
  EXPECT_EQ(device.OpenStreams(), 0);
  EXPECT_EQ(NewThreads(before), std::vector<DWORD>{});
  EXPECT_EQ(ReportLines(), "");
}

// Records what the message thread hands on.
class cRecordingSink : public iMidiOutSink {
 public:
  void OnPosition(int nBuffer, uint32_t dwOffset) override {
    m_vSeen.push_back("position " + std::to_string(nBuffer) + " " + std::to_string(dwOffset));
  }
  void OnDone(int nBuffer) override { m_vSeen.push_back("done " + std::to_string(nBuffer)); }
  std::vector<std::string> m_vSeen;  // read after the thread has ended
};

TEST_F(MidiStreamWinTest, TheMessageThreadHandsOnEveryMessageBeforeItEnds) {
  const std::set<DWORD> before = ProcessThreads();
  cRecordingSink sink;
  cMidiMsgThread thread;
  ASSERT_TRUE(thread.Start(sink));
  EXPECT_TRUE(thread.IsRunning());
  EXPECT_EQ(NewThreads(before), std::vector<DWORD>{thread.ThreadId()});
  MIDIHDR first = {};
  first.dwUser = 1;
  first.dwOffset = 36;
  MIDIHDR second = {};
  second.dwUser = 0;
  const DWORD id = thread.ThreadId();
  EXPECT_TRUE(PostThreadMessageA(id, MM_MOM_OPEN, 0, 0));
  EXPECT_TRUE(PostThreadMessageA(id, MM_MOM_POSITIONCB, 0, reinterpret_cast<LPARAM>(&first)));
  EXPECT_TRUE(PostThreadMessageA(id, MM_MOM_DONE, 0, reinterpret_cast<LPARAM>(&first)));
  EXPECT_TRUE(PostThreadMessageA(id, WM_APP, 0, reinterpret_cast<LPARAM>(&second)));
  EXPECT_TRUE(PostThreadMessageA(id, MM_MOM_DONE, 0, reinterpret_cast<LPARAM>(&second)));
  EXPECT_TRUE(PostThreadMessageA(id, MM_MOM_CLOSE, 0, 0));
  thread.End();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_EQ(sink.m_vSeen, (std::vector<std::string>{"position 1 36", "done 1", "done 0"}));
  EXPECT_EQ(NewThreads(before), std::vector<DWORD>{});
}

}  // namespace
