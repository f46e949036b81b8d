// The description of the machine that each program writes to its report at
// start: Windows version, processor, memory, disk, screen and system font.
// What is decided here needs nothing of Windows; system_report_win.h asks
// the system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CPUINFO {
  char szBrand[256];   // 48 characters from the extended leaves; empty without them
  char szVendor[256];  // 12 characters from leaf 0
  int32_t bMMX;
  int32_t bSSE;
  int32_t bSSE2;
  int32_t b3DNow;
  int32_t b3DNowExt;
  double dClock;  // Hz
};

// One CPUID query: eax, ebx, ecx, edx of a leaf; false when the processor
// has no CPUID instruction.
typedef bool (*CpuIdFn)(uint32_t dwLeaf, uint32_t regs[4]);
// This processor's CPUID.
bool HostCpuId(uint32_t dwLeaf, uint32_t regs[4]);
// Everything but the clock, from leaves 0, 1 and 0x80000001 to 0x80000004;
// all zero without CPUID or without a leaf beyond 0.
void ReadCpuId(CPUINFO& info, CpuIdFn pfnCpuId);

// The clock in Hz from the time-stamp counter read at the start and end of
// a wait and the performance counter read twice at the start (to take off
// the cost of one reading) and once at the end; 0 when the interval is not
// positive.
double CpuClockFromCounters(uint64_t qwTsc0, uint64_t qwTsc1, int64_t nQ0, int64_t nQ1, int64_t nQ2,
                            int64_t nFreq);

// What the system says of its version.
struct cOsVersion {
  uint32_t dwPlatformId = 0;
  uint32_t dwMajor = 0;
  uint32_t dwMinor = 0;
  uint32_t dwBuild = 0;
  std::string strCSD;  // the service-pack text
};

// The size of the text buffer of GetOsName.
const size_t kOsNameSize = 256;
// "<name> <service pack> PID <platform> Build <build>", and the version pair
// that names it: (major, minor), but (1, 0) for platform 0 and (1, minor) for
// the known systems of platform 1.
std::string OsNameOf(const cOsVersion& v, int& nMajor, int& nMinor);

// The values of the report's general part.
struct cSysReportInfo {
  std::string strOs;
  CPUINFO cpu = {};
  double dMemTotal = 0, dMemFree = 0, dVirTotal = 0, dVirFree = 0;  // bytes
  int32_t nDiskFree = 0;                                            // bytes
  int32_t nScreenW = 0, nScreenH = 0;
  std::string strFontFace;
  int32_t nFontWidth = 0, nFontHeight = 0;
  uint32_t nPitchAndFamily = 0;
};

// The report lines, without line ends.
std::vector<std::string> SysReportLines(const cSysReportInfo& info);
