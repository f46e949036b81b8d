// System queries, and how a bad index closes the main window from the
// window's own thread and from another.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "base/guarded_access.h"
#include "base/report.h"
#include "framework/program/system_info_win.h"
#include "framework/windows/main_window_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

TEST(SystemInfo, MemoryAndVersion) {
  EXPECT_GT(GetMemFree(), 0u);
  DWORD dwMajor = 0, dwMinor = 0;
  ASSERT_TRUE(GetOsVersion(dwMajor, dwMinor));
  EXPECT_GE(dwMajor, 5u);
  EXPECT_EQ(IsOsVersion(dwMajor, dwMinor), 1);
  EXPECT_EQ(IsOsVersion(dwMajor, dwMinor + 1), 0);
  EXPECT_EQ(IsOsVersion(dwMajor + 1, dwMinor), 0);
}

TEST(GuardedAccessThreads, OnlyTheWindowsThreadDestroysIt) {
  TempDir dir;
  ReportCreate("report.txt");
  TakeCloseCounts();
  std::vector<int> v(1);
  HWND hMain = g_hMainWnd;
  std::thread([&] { VecAt(v, 9); }).join();
  EXPECT_TRUE(IsWindow(hMain));  // not destroyed from another thread
  CloseCounts close = TakeCloseCounts();
  EXPECT_EQ(close.posted, 1);
  EXPECT_EQ(close.destroyed, 0);

  VecAt(v, 9);
  EXPECT_FALSE(IsWindow(hMain));  // destroyed at once on its own thread
  close = TakeCloseCounts();
  EXPECT_EQ(close.destroyed, 1);
  EXPECT_EQ(close.posted, 0);
}

}  // namespace
