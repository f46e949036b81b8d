// Starting, joining, suspending and stopping worker threads.
#include <gtest/gtest.h>

#include <atomic>

#include "base/report.h"
#include "framework/program/thread_win.h"
#include "tests/support/hang_time.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadTextFile;
using qvtest::TempDir;

std::atomic<int> g_nRuns{0};
std::atomic<bool> g_bFinished{false};

// Runs a message loop and returns on WM_QUIT.
unsigned __stdcall MessageLoopBody(void*) {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
  }
  g_bFinished = true;
  return 0;
}

// Never looks at its messages.
unsigned __stdcall BusyBody(void*) {
  for (;;) {
    ++g_nRuns;
    Sleep(1);
  }
  return 0;
}

unsigned __stdcall CountBody(void* pArg) {
  Sleep(30);
  ++*static_cast<std::atomic<int>*>(pArg);
  return 0;
}

class ThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nRuns = 0;
    g_bFinished = false;
    ErrLogSet(1, "errlog.txt");
  }
  void TearDown() override { ErrLogSet(0, ""); }
  std::string ErrLogText() { return ReadTextFile(dir_.path() / "errlog.txt"); }
  TempDir dir_;
};

TEST_F(ThreadTest, EmptyObject) {
  cThread th;
  EXPECT_TRUE(th.IsEmpty());
  EXPECT_EQ(th.Suspend(), 1);
  EXPECT_EQ(th.Resume(), 1);
  th.Exit();
  th.Wait();
  EXPECT_TRUE(th.IsEmpty());
  EXPECT_EQ(ErrLogText(), "");  // nothing traced
}

TEST_F(ThreadTest, WaitJoinsABodyThatEndsByItself) {
  std::atomic<int> nCount{0};
  cThread th;
  ASSERT_EQ(th.Start(CountBody, &nCount), 1);
  EXPECT_FALSE(th.IsEmpty());
  EXPECT_NE(th.ThreadId(), 0u);
  th.Wait();
  EXPECT_EQ(nCount.load(), 1);
  EXPECT_TRUE(th.IsEmpty());
}

// Gracefully: the body returned by its own path, it was not terminated.
TEST_F(ThreadTest, ExitStopsAResponsiveThreadGracefully) {
  cThread th;
  ASSERT_EQ(th.Start(MessageLoopBody, nullptr), 1);
  th.Exit();
  EXPECT_TRUE(g_bFinished.load());
  EXPECT_TRUE(th.IsEmpty());
  EXPECT_EQ(ErrLogText(), "Exit A\nExit B\nExit C\nExit D\nExit E\n");
}

TEST_F(ThreadTest, ExitTerminatesABusyThread) {
  cThread th;
  ASSERT_EQ(th.Start(BusyBody, nullptr), 1);
  while (g_nRuns.load() == 0) Sleep(1);
  DWORD dwStart = GetTickCount();
  th.Exit();
  EXPECT_GE(GetTickCount() - dwStart, 180u);  // about 200 passes of 1 ms
  EXPECT_TRUE(th.IsEmpty());
  int nRuns = g_nRuns.load();
  Sleep(30);
  EXPECT_EQ(g_nRuns.load(), nRuns);  // it runs no more
}

TEST_F(ThreadTest, ExitResumesOnceOnly) {
  // Suspended twice, the thread stays suspended after one resume and is
  // terminated without having read the quit message.
  cThread th;
  ASSERT_EQ(th.Start(MessageLoopBody, nullptr), 1);
  Sleep(20);
  EXPECT_EQ(th.Suspend(), 1);
  EXPECT_EQ(th.Suspend(), 1);
  DWORD dwStart = GetTickCount();
  th.Exit();
  EXPECT_GE(GetTickCount() - dwStart, 180u);
  EXPECT_FALSE(g_bFinished.load());
  EXPECT_TRUE(th.IsEmpty());
}

TEST_F(ThreadTest, SuspendAndResumeASuspendedCounter) {
  cThread th;
  ASSERT_EQ(th.Start(BusyBody, nullptr), 1);
  while (g_nRuns.load() == 0) Sleep(1);
  ASSERT_EQ(th.Suspend(), 1);
  // The suspension takes effect on its own time; reading the thread's
  // registers waits until it has.
  CONTEXT context = {};
  context.ContextFlags = CONTEXT_CONTROL;
  ASSERT_TRUE(GetThreadContext(th.Handle(), &context));
  int nRuns = g_nRuns.load();
  Sleep(30);
  EXPECT_EQ(g_nRuns.load(), nRuns);
  ASSERT_EQ(th.Resume(), 1);
  // Resumed, it counts on, whenever it next gets to run.
  const DWORD dwStart = GetTickCount();
  while (g_nRuns.load() == nRuns && GetTickCount() - dwStart < qvtest::kHangMs) Sleep(1);
  EXPECT_GT(g_nRuns.load(), nRuns);
  th.Exit();
}

}  // namespace
