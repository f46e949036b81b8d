// Reading a stage on the loader's thread while this thread waits, and a
// WM_QUIT that arrives meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "framework/report.h"
#include "framework/stage_loader_win.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TempDir;
using qvtest::WriteFileBytes;

// Lays v out lowest byte first, whatever the machine's own order: 896 is 0x380 and gives the bytes
// 80 03 00 00.
std::string U32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

enum class eReadMode { Plain, UntilStopped, Forever };

// Set on the loader's thread and read from others, hence atomic.
std::atomic<bool> g_bReading{false};
std::atomic<bool> g_bReadEnded{false};

// A stand-in stage whose reading can be made to wait for the stop request
// or to ignore it.
struct cSlowStage : public cSerial {
  SERIAL_RECORD(cSlowStage)
  int32_t m_nValue = 0;
  // Left out of Regist, so a test's choice of mode is no part of the file's data.
  eReadMode m_mode = eReadMode::Plain;
  cSlowStage() { Regist(cSerial::kVersion); }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistInt(&m_nValue);
  }
  void Read(cSerialFile* fp) override {
    g_bReading = true;
    cSerial::Read(fp);
    if (m_mode == eReadMode::UntilStopped) {
      while (!StageLoadStopRequested()) Sleep(1);
      // Marks the file as failed, so that the load returns 0 although the value was read.
      fp->SetBad("stopped");
    }
    while (m_mode == eReadMode::Forever) Sleep(1);
    // Never reached in Forever mode, which lets a test tell a read that returned from one that was
    // killed.
    g_bReadEnded = true;
  }
};

class StageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    ErrLogSet(1, "errlog.txt");
    // The flags outlive a test; a leftover true would let the next poster send its quit before the
    // read begins.
    g_bReading = false;
    g_bReadEnded = false;
    // The first number matches the version set above, and the 42 is what ends up in m_nValue.
    WriteFileBytes("stage.lumd_896", U32(896) + U32(1) + U32(42) + U32(0));
  }
  void TearDown() override { ErrLogSet(0, ""); }

  // Every message waiting in this thread's queue, oldest first.
  static std::vector<MSG> TakeMessages() {
    // PeekMessageA, unlike GetMessageA, reports WM_QUIT like other messages, so it is collected
    // too.
    std::vector<MSG> v;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) v.push_back(msg);
    return v;
  }

  // Posts WM_QUIT with nCode to this thread once the loader reads.
  static std::thread QuitWhenReading(int nCode) {
    // Taken here because inside the lambda it would be the poster's own id.
    DWORD dwMain = GetCurrentThreadId();
    return std::thread([dwMain, nCode] {
      while (!g_bReading) Sleep(1);
      Sleep(20);
      PostThreadMessageA(dwMain, WM_QUIT, static_cast<WPARAM>(nCode), 0);
    });
  }

  TempDir dir_;
};

TEST_F(StageLoaderTest, ReadsTheFileAndDropsWaitingMessages) {
  TakeMessages();
  PostThreadMessageA(GetCurrentThreadId(), WM_APP + 1, 0, 0);
  std::unique_ptr<cSerial> sp(new cSlowStage());
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), 1);
  ASSERT_TRUE(sp);
  EXPECT_EQ(static_cast<cSlowStage*>(sp.get())->m_nValue, 42);
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
  for (const MSG& msg : TakeMessages()) EXPECT_NE(msg.message, static_cast<UINT>(WM_APP + 1));
}

TEST_F(StageLoaderTest, MissingFileFails) {
  std::unique_ptr<cSerial> sp(new cSlowStage());
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "missing.lumd_896"), 0);
  EXPECT_TRUE(sp);
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
}

TEST_F(StageLoaderTest, QuitDuringTheLoadStopsTheLoaderAndIsPostedAgain) {
  // Peeking also gives this thread a message queue, without which the poster's PostThreadMessageA
  // would fail, and clears strays that would upset the count below.
  TakeMessages();
  std::unique_ptr<cSerial> sp(new cSlowStage());
  static_cast<cSlowStage*>(sp.get())->m_mode = eReadMode::UntilStopped;
  std::thread poster = QuitWhenReading(7);
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), 0);
  poster.join();
  EXPECT_TRUE(g_bReadEnded.load());  // asked, not killed
  EXPECT_TRUE(sp);
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
  // The request must not outlast the load, or the next one would see it too.
  EXPECT_FALSE(StageLoadStopRequested());
  std::vector<MSG> v = TakeMessages();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(v[0].wParam, 7u);
  EXPECT_NE(ReadFileBytes(dir_.path() / "errlog.txt").find("msg.message == WM_QUIT"), std::string::npos);
}

TEST_F(StageLoaderTest, ALoaderThatIgnoresTheStopIsTerminated) {
  TakeMessages();
  std::unique_ptr<cSerial> sp(new cSlowStage());
  static_cast<cSlowStage*>(sp.get())->m_mode = eReadMode::Forever;
  std::thread poster = QuitWhenReading(3);
  DWORD dwStart = GetTickCount();
  EXPECT_EQ(ReadStageOnLoaderThread(sp, "stage.lumd_896"), 0);
  poster.join();
  // The loader gets at least two seconds to obey before it is killed; the unsigned difference
  // holds even when the tick count wraps.
  EXPECT_GE(GetTickCount() - dwStart, 2000u);
  EXPECT_FALSE(g_bReadEnded.load());
  EXPECT_FALSE(sp);  // abandoned with the killed thread
  EXPECT_TRUE(g_thStageLoad.IsEmpty());
  std::vector<MSG> v = TakeMessages();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(v[0].wParam, 3u);
}

}  // namespace
