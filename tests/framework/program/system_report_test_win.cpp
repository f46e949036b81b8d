// The system report as Windows answers it.
#include <gtest/gtest.h>

#include <sstream>

#include "base/report.h"
#include "framework/program/system_report_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
// Its line reader is the file's own; the sound tests name a type alike.
namespace system_report {
namespace {

using namespace qvtest;

// Splits the text at line feeds and drops the carriage return that a file read as bytes still has.
// A final line feed adds no empty line, so the size is the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    v.push_back(line);
  }
  return v;
}

TEST(SysReport, WritesTheGeneralPart) {
  TempDir dir;
  ASSERT_EQ(ReportCreate("report.txt"), 1);
  ASSERT_EQ(SysReport(), 1);
  const std::vector<std::string> lines = Lines(ReadFileBytes("report.txt"));
  // Stops the test here on any other count, since the loop below indexes the nine prefixes by
  // line.
  ASSERT_EQ(lines.size(), 9u);
  const char* prefixes[] = {"OS : Windows ", "CPU : ",     "Mem Total : ", "Mem Free : ",   "Vir Total : ",
                            "Vir Free : ",   "HD Free : ", "Display : (",  "System Font : "};
  // Searching backwards from position 0 can match only there, so this tests how the line begins.
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
  char szOs[kOsNameSize];
  GetOsName(szOs, nullptr, nullptr);
  EXPECT_EQ(lines[0], std::string("OS : ") + szOs);
  CPUINFO cpu;
  ReadCpuId(cpu, HostCpuId);
  // The clock is measured anew for each report, so only the text up to the space before it is
  // compared.
  EXPECT_EQ(lines[1].rfind(std::string("CPU : ") + cpu.szVendor + " " + cpu.szBrand + " ", 0), 0u);
  EXPECT_NE(lines[1].back(), ' ');  // a clock was measured
  EXPECT_EQ(lines[7], "Display : (" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "," +
                          std::to_string(GetSystemMetrics(SM_CYSCREEN)) + ")");

  // Without a report nothing is written.
  ASSERT_EQ(ReportCreate("gone\\report.txt"), 0);
  std::filesystem::remove("report.txt");
  EXPECT_EQ(SysReport(), 0);
}

TEST(SysReport, VersionAndDisk) {
  int nMajor = 0, nMinor = 0;
  GetOsName(nullptr, &nMajor, &nMinor);
  EXPECT_GE(nMajor, 6);
  EXPECT_TRUE(IsOsVersionAtLeast(6, 0));
  EXPECT_TRUE(IsOsVersionAtLeast(nMajor, nMinor));
  // For 10.0 these two ask for 10.1 and 11.0: a higher minor fails within the same major, and a
  // higher major fails even with minor 0.
  EXPECT_FALSE(IsOsVersionAtLeast(nMajor, nMinor + 1));
  EXPECT_FALSE(IsOsVersionAtLeast(nMajor + 1, 0));

  const int nFree = GetDiskFree(nullptr);
  EXPECT_GT(nFree, 0);
  EXPECT_EQ(GetDiskFree("Q:\\no\\such\\folder\\"), 0);
  // Left unset on purpose: GetMemoryStatus has to fill in dwLength itself.
  MEMORYSTATUS ms;
  GetMemoryStatus(ms);
  EXPECT_EQ(ms.dwLength, sizeof(ms));
  EXPECT_GT(ms.dwTotalPhys, 0u);
}

}  // namespace
}  // namespace system_report
}  // namespace qvtest
