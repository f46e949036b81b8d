// The system report's decisions: processor flags from CPUID leaves, the
// clock from counter readings, Windows names and the report's lines.
#include "framework/program/system_report.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>

namespace {

// A processor that answers from a table of leaves.
std::map<uint32_t, std::array<uint32_t, 4>> g_leaves;
bool g_bHasCpuId = true;

// Returns false without touching regs when there is no CPUID. A leaf missing from the table is not
// a failure: it answers four zeros.
bool FakeCpuId(uint32_t dwLeaf, uint32_t regs[4]) {
  if (!g_bHasCpuId) return false;
  auto it = g_leaves.find(dwLeaf);
  for (int i = 0; i < 4; ++i) regs[i] = it != g_leaves.end() ? it->second[i] : 0;
  return true;
}

// Packs four characters in memory order, the way CPUID returns text in a register. On a
// little-endian machine "Genu" becomes 0x756E6547, with 'G' in the low byte.
uint32_t Text4(const char* p) {
  uint32_t n;
  std::memcpy(&n, p, 4);
  return n;
}

// Compares raw bytes, padding included, so it holds only if the whole structure was cleared and
// not just its members one by one.
bool AllZero(const CPUINFO& info) {
  CPUINFO zero;
  std::memset(&zero, 0, sizeof(zero));
  return std::memcmp(&info, &zero, sizeof(info)) == 0;
}

TEST(CpuInfo, LeavesGiveVendorFlagsAndBrand) {
  g_bHasCpuId = true;
  g_leaves.clear();
  // "GenuineIntel" is EBX, EDX, ECX.
  g_leaves[0] = {1, Text4("Genu"), Text4("ntel"), Text4("ineI")};
  // EDX bit 23 is MMX and bit 26 is SSE2. Bit 25, SSE, stays clear so that reading a neighbouring
  // bit by mistake fails the test.
  g_leaves[1] = {0, 0, 0, (1u << 23) | (1u << 26)};
  g_leaves[0x80000000] = {0x80000004, 0, 0, 0};
  // Bit 31 is 3DNow; bit 30, its extension, is left clear.
  g_leaves[0x80000001] = {0, 0, 0, 1u << 31};
  // Three leaves of 16 bytes give 48 characters, and the 49th byte is the terminator. The trailing
  // spaces are expected back untrimmed.
  const char brand[49] = "Test Processor 3.00GHz                          ";
  for (uint32_t i = 0; i < 3; ++i) {
    std::array<uint32_t, 4> r;
    std::memcpy(r.data(), brand + 16 * i, 16);
    g_leaves[0x80000002 + i] = r;
  }
  CPUINFO info;
  // A value left over from before, to show that ReadCpuId resets the clock to 0.
  info.dClock = 5;
  ReadCpuId(info, FakeCpuId);
  EXPECT_STREQ(info.szVendor, "GenuineIntel");
  EXPECT_STREQ(info.szBrand, brand);
  EXPECT_EQ(info.bMMX, 1);
  EXPECT_EQ(info.bSSE, 0);
  EXPECT_EQ(info.bSSE2, 1);
  EXPECT_EQ(info.b3DNow, 1);
  EXPECT_EQ(info.b3DNowExt, 0);
  EXPECT_EQ(info.dClock, 0.0);

  // Extended leaves only up to 0x80000001: flags, but no brand.
  g_leaves[0x80000000] = {0x80000001, 0, 0, 0};
  // The same info is passed again, so the brand of the previous call has to be cleared, not merely
  // left unread.
  ReadCpuId(info, FakeCpuId);
  EXPECT_EQ(info.b3DNow, 1);
  EXPECT_STREQ(info.szBrand, "");
  // None: neither.
  g_leaves[0x80000000] = {0x7FFFFFFF, 0, 0, 0};
  ReadCpuId(info, FakeCpuId);
  EXPECT_EQ(info.b3DNow, 0);
  EXPECT_STREQ(info.szVendor, "GenuineIntel");

  // No leaf beyond 0, or no CPUID at all: nothing.
  g_leaves[0][0] = 0;
  // Leaf 0 still holds the vendor text, but with a highest leaf of 0 even that is not reported.
  ReadCpuId(info, FakeCpuId);
  EXPECT_TRUE(AllZero(info));
  g_bHasCpuId = false;
  ReadCpuId(info, FakeCpuId);
  EXPECT_TRUE(AllZero(info));
  // The flag is shared by the tests of this file, so it is put back.
  g_bHasCpuId = true;
}

TEST(CpuInfo, ThisProcessor) {
#if defined(__x86_64__)
  CPUINFO info;
  ReadCpuId(info, HostCpuId);
  // The vendor is three registers of four characters.
  EXPECT_EQ(std::strlen(info.szVendor), 12u);
  EXPECT_EQ(info.bSSE2, 1);  // every x86_64 processor has it
#endif
}

TEST(CpuClock, CyclesOverSecondsLessOneReading) {
  // 3e9 cycles over 1e6 ticks of a 1 MHz counter, one reading costing 10.
  EXPECT_DOUBLE_EQ(CpuClockFromCounters(1000, 1000 + 3000000000ull, 0, 10, 1000020, 1000000), 3e9);
  // A counter that did not move, or went back, gives no clock.
  EXPECT_EQ(CpuClockFromCounters(0, 100, 5, 5, 5, 1000), 0.0);
  // One reading costs 10 - 0 = 10 ticks and the span is 15 - 10 = 5, which leaves -5.
  EXPECT_EQ(CpuClockFromCounters(0, 100, 0, 10, 15, 1000), 0.0);
  // A counter frequency of 0 gives 0.0 as well, although the counter moved by 100.
  EXPECT_EQ(CpuClockFromCounters(0, 100, 0, 0, 100, 0), 0.0);
}

TEST(OsName, EveryRow) {
  // The last two numbers are what OsNameOf hands back, which is not always the version put in: on
  // platform 1, 4.10 comes back as 1.10, while the unknown 4.5 stays 4.5.
  struct Case {
    uint32_t dwPlatform, dwMajor, dwMinor;
    const char* pName;
    int nMajor, nMinor;
  } cases[] = {
      {0, 3, 10, "Windows 3.1", 1, 0},        {1, 4, 0, "Windows 95", 1, 0},
      {1, 4, 10, "Windows 98", 1, 10},        {1, 4, 90, "Windows Me", 1, 90},
      {1, 4, 5, "Windows ？ (4.5)", 4, 5},    {2, 3, 51, "Windows NT 3.51", 3, 51},
      {2, 4, 0, "Windows NT 4.0", 4, 0},      {2, 5, 0, "Windows 2000", 5, 0},
      {2, 5, 1, "Windows XP", 5, 1},          {2, 5, 2, "Windows XP Professional x64 Edition ?", 5, 2},
      {2, 5, 3, "Windows ？ (5.3)", 5, 3},    {2, 6, 0, "Windows Vista", 6, 0},
      {2, 6, 1, "Windows 7", 6, 1},           {2, 6, 2, "Windows 8.0？", 6, 2},
      {2, 6, 3, "Windows 8.1？", 6, 3},       {2, 6, 4, "Windows 8.X？ (6,4)", 6, 4},
      {2, 10, 0, "Windows 10.0？", 10, 0},    {2, 7, 1, "Windows ？ (7.1)", 7, 1},
      {3, 10, 0, "Windows ？ (10.0)", 10, 0},
  };
  for (const Case& c : cases) {
    cOsVersion v;
    v.dwPlatformId = c.dwPlatform;
    v.dwMajor = c.dwMajor;
    v.dwMinor = c.dwMinor;
    v.dwBuild = 9200;
    v.strCSD = "SP1";
    // No row expects -1, so an output that is not written shows up.
    int nMajor = -1, nMinor = -1;
    EXPECT_EQ(OsNameOf(v, nMajor, nMinor),
              std::string(c.pName) + " SP1 PID " + std::to_string(c.dwPlatform) + " Build 9200");
    EXPECT_EQ(nMajor, c.nMajor) << c.pName;
    EXPECT_EQ(nMinor, c.nMinor) << c.pName;
  }
}

TEST(SysReportLines, Formats) {
  cSysReportInfo info;
  // The two spaces before PID are what an empty strCSD leaves in the name.
  info.strOs = "Windows 8.0？  PID 2 Build 9200";
  std::strcpy(info.cpu.szVendor, "AuthenticAMD");
  // The clock is cut to whole MHz, not rounded: 2999.999999 prints as 2999.
  info.cpu.dClock = 2999999999.0;
  info.dMemTotal = 1024.0 * 1048576 + 524288;
  // Free amounts are rounded to whole megabytes, 300.6 to 301, and padded to three places, as the
  // 5 below shows. Totals keep three decimals.
  info.dMemFree = 300.6 * 1048576;
  info.dVirTotal = 2048.0 * 1048576;
  info.dVirFree = 5.0 * 1048576;
  // 2147483647 / 1048576 is just under 2048 and rounds up to it.
  info.nDiskFree = 0x7FFFFFFF;
  info.nScreenW = 1280;
  info.nScreenH = 1024;
  info.strFontFace = "ＭＳ Ｐゴシック";
  info.nFontWidth = 0;
  info.nFontHeight = -12;
  info.nPitchAndFamily = 50;
  const std::vector<std::string> expected = {
      "OS : Windows 8.0？  PID 2 Build 9200",
      "CPU : AuthenticAMD  2999",  // no brand: the vendor and two spaces
      "Mem Total : 1024.500MB",
      "Mem Free : 301MB",
      "Vir Total : 2048.000MB",
      "Vir Free :   5MB",
      "HD Free : 2048MB",  // the most GetDiskFree gives
      "Display : (1280,1024)",
      "System Font : ＭＳ Ｐゴシック (0,-12) 50",
  };
  EXPECT_EQ(SysReportLines(info), expected);
}

}  // namespace
