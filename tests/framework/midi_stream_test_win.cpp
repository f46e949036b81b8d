// The MIDI stream player on the system's MIDI output: it plays, or fails
// cleanly, and leaves no thread behind; the message thread hands the
// stream's messages on in order.
#include <gtest/gtest.h>
#include <windows.h>
// These need the types of <windows.h> first.
#include <mmsystem.h>
#include <tlhelp32.h>

#include <set>
#include <vector>

#include "framework/midi_out_win.h"
#include "framework/midi_stream_table.h"
#include "framework/report.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// The ids of this process's threads.
std::set<DWORD> Threads() {
  std::set<DWORD> ids;
  HANDLE h = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (h == INVALID_HANDLE_VALUE) return ids;
  THREADENTRY32 te;
  te.dwSize = sizeof(te);
  for (BOOL b = Thread32First(h, &te); b; b = Thread32Next(h, &te)) {
    if (te.th32OwnerProcessID == GetCurrentProcessId()) ids.insert(te.th32ThreadID);
  }
  CloseHandle(h);
  return ids;
}

// The threads that exist now and did not before. Threads of the system
// may end meanwhile; none may be left over from the players.
std::vector<DWORD> NewThreads(const std::set<DWORD>& before) {
  std::vector<DWORD> v;
  for (DWORD id : Threads()) {
    if (!before.count(id)) v.push_back(id);
  }
  return v;
}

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

TEST_F(MidiStreamWinTest, PlaysOrFailsCleanlyAndLeavesNoThread) {
  const std::set<DWORD> before = Threads();
  ASSERT_FALSE(before.empty());
  cMidiStreamTable table;
  table.SetChannels(1);
  const int nPlayed = table.Play(0, "format1.mid", 1);
  ASSERT_NE(table.At(0), nullptr);
  if (nPlayed == 1) {
    EXPECT_EQ(table.At(0)->State(), cMidiStream::kPlaying);
    EXPECT_FALSE(NewThreads(before).empty());  // the message thread, and the system's own
    table.Stop(1);
    EXPECT_EQ(table.At(0)->State(), cMidiStream::kPaused);
    table.Stop(0);
    EXPECT_EQ(table.At(0)->State(), cMidiStream::kStopped);
    EXPECT_EQ(ReportLines(), "");
  } else {
    EXPECT_FALSE(table.At(0)->IsOpen());
    EXPECT_EQ(ReportLines().rfind("Midi format1.mid Open ", 0), 0u) << ReportLines();
  }
  table.Clear();
  EXPECT_EQ(NewThreads(before), std::vector<DWORD>{});
}

TEST_F(MidiStreamWinTest, AHundredPlaysAndStopsLeaveNoThread) {
  const std::set<DWORD> before = Threads();
  cMidiStreamTable table;
  table.SetChannels(1);
  for (int i = 0; i < 100; ++i) {
    table.Play(0, "format1.mid", i % 2);
    table.Stop(i % 3 == 0 ? 1 : 0);
  }
  table.Clear();
  EXPECT_EQ(NewThreads(before), std::vector<DWORD>{});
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
  const std::set<DWORD> before = Threads();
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
