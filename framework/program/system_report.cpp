/*
 * Turns raw facts about the machine into the text lines of the report, without calling Windows.
 * ReadCpuId fills a CPUINFO through whatever CPUID function it is handed, HostCpuId being the one
 * for the real processor. It leaves the clock at zero; CpuClockFromCounters computes that from
 * counter readings. OsNameOf names the Windows version, and SysReportLines formats the facts its
 * caller has collected in a cSysReportInfo.
 */
#include "framework/program/system_report.h"

#include <cstring>

#include "base/report.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

const uint32_t kExtBase = 0x80000000u;
const double kMiB = 1048576.0;

int32_t Bit(uint32_t dwReg, int nBit) {
  return static_cast<int32_t>((dwReg >> nBit) & 1u);
}

// Platform 1 systems by minor version.
const char* Win9xName(uint32_t dwMinor) {
  switch (dwMinor) {
    case 0:
      return "Windows 95";
    case 10:
      return "Windows 98";
    case 90:
      return "Windows Me";
    default:
      return nullptr;
  }
}

// The name of an NT version, or an empty text when the table has none.
std::string WinNtName(uint32_t dwMajor, uint32_t dwMinor) {
  std::string str;
  if (dwMajor == 3) return "Windows NT 3.51";
  if (dwMajor == 4) return "Windows NT 4.0";
  if (dwMajor == 5) {
    if (dwMinor == 0) return "Windows 2000";
    if (dwMinor == 1) return "Windows XP";
    if (dwMinor == 2) return "Windows XP Professional x64 Edition ?";
    return str;
  }
  if (dwMajor == 6) {
    switch (dwMinor) {
      case 0:
        return "Windows Vista";
      case 1:
        return "Windows 7";
      case 2:
        return "Windows 8.0？";
      case 3:
        return "Windows 8.1？";
      default:
        return StrFormat(str, "Windows 8.X？ (%d,%d)", static_cast<int>(dwMajor), static_cast<int>(dwMinor));
    }
  }
  if (dwMajor == 10) return StrFormat(str, "Windows 10.%d？", static_cast<int>(dwMinor));
  // Any other major version stays unnamed, and OsNameOf then builds a name from the numbers.
  return str;
}

}  // namespace

bool HostCpuId(uint32_t dwLeaf, uint32_t regs[4]) {
#if defined(__i386__) || defined(__x86_64__)
  // Zero also when the processor cannot toggle the ID flag (no CPUID).
  if (__get_cpuid_max(0, nullptr) == 0) return false;
  __cpuid(dwLeaf, regs[0], regs[1], regs[2], regs[3]);
  return true;
#else
  (void)dwLeaf;
  (void)regs;
  return false;
#endif
}

void ReadCpuId(CPUINFO& info, CpuIdFn pfnCpuId) {
  std::memset(&info, 0, sizeof(info));
  uint32_t r[4] = {};
  // Leaf 0 returns the highest basic leaf in eax; zero means that leaf 1 cannot be asked.
  if (!pfnCpuId(0, r) || r[0] == 0) return;
  // The vendor text comes in the order ebx, edx, ecx, hence r[1], r[3], r[2]. Its terminating zero
  // is left from the memset above.
  std::memcpy(info.szVendor, &r[1], 4);
  std::memcpy(info.szVendor + 4, &r[3], 4);
  std::memcpy(info.szVendor + 8, &r[2], 4);
  pfnCpuId(1, r);
  info.bMMX = Bit(r[3], 23);
  info.bSSE = Bit(r[3], 25);
  info.bSSE2 = Bit(r[3], 26);
  pfnCpuId(kExtBase, r);
  // Leaf 0x80000000 returns the highest extended leaf in eax; a value below 0x80000001 skips both
  // blocks below.
  const uint32_t dwMaxExt = r[0];
  if (dwMaxExt >= kExtBase + 1) {
    pfnCpuId(kExtBase + 1, r);
    info.b3DNow = Bit(r[3], 31);
    info.b3DNowExt = Bit(r[3], 30);
  }
  if (dwMaxExt >= kExtBase + 4) {
    // Each leaf gives 16 bytes of the name: i = 2 asks 0x80000004 and fills bytes 32 to 47, and
    // the zeros behind them end the text.
    for (uint32_t i = 0; i < 3; ++i) {
      pfnCpuId(kExtBase + 2 + i, r);
      std::memcpy(info.szBrand + 16 * i, r, 16);
    }
  }
}

double CpuClockFromCounters(uint64_t qwTsc0, uint64_t qwTsc1, int64_t nQ0, int64_t nQ1, int64_t nQ2,
                            int64_t nFreq) {
  // nQ1 - nQ0 is the cost of one reading, taken off the measured span. With readings 100, 110 and
  // 1120 this is 1010 - 10 = 1000 ticks, which is one second at a frequency of 1000.
  const int64_t nTicks = (nQ2 - nQ1) - (nQ1 - nQ0);
  if (nTicks <= 0 || nFreq <= 0) return 0.0;
  const double dSeconds = static_cast<double>(nTicks) / static_cast<double>(nFreq);
  return static_cast<double>(qwTsc1 - qwTsc0) / dSeconds;
}

std::string OsNameOf(const cOsVersion& v, int& nMajor, int& nMinor) {
  nMajor = static_cast<int>(v.dwMajor);
  nMinor = static_cast<int>(v.dwMinor);
  std::string strName;
  if (v.dwPlatformId == 0) {
    strName = "Windows 3.1";
    nMajor = 1;
    nMinor = 0;
  } else if (v.dwPlatformId == 1 && Win9xName(v.dwMinor) != nullptr) {
    strName = Win9xName(v.dwMinor);
    nMajor = 1;
  } else if (v.dwPlatformId == 2) {
    strName = WinNtName(v.dwMajor, v.dwMinor);
  }
  // Platform 2 with version 5.3, for example, has no name in the table and is shown with (5.3).
  if (strName.empty()) StrFormat(strName, "Windows ？ (%d.%d)", nMajor, nMinor);
  std::string strOut;
  return StrFormat(strOut, "%s %s PID %d Build %d", strName.c_str(), v.strCSD.c_str(),
                   static_cast<int>(v.dwPlatformId), static_cast<int>(v.dwBuild));
}

std::vector<std::string> SysReportLines(const cSysReportInfo& info) {
  std::vector<std::string> v(9);
  StrFormat(v[0], "OS : %s", info.strOs.c_str());
  const double dMHz = info.cpu.dClock * 1e-6;
  // Converting a double outside the int range is undefined, so such a clock is written as 0, as is
  // one that could not be measured.
  const int nMHz = dMHz > 0 && dMHz < 2147483647.0 ? static_cast<int>(dMHz) : 0;
  StrFormat(v[1], "CPU : %s %s %d", info.cpu.szVendor, info.cpu.szBrand, nMHz);
  StrFormat(v[2], "Mem Total : %.3fMB", info.dMemTotal / kMiB);
  StrFormat(v[3], "Mem Free : %3.fMB", info.dMemFree / kMiB);
  StrFormat(v[4], "Vir Total : %.3fMB", info.dVirTotal / kMiB);
  StrFormat(v[5], "Vir Free : %3.fMB", info.dVirFree / kMiB);
  StrFormat(v[6], "HD Free : %3.fMB", info.nDiskFree / kMiB);
  StrFormat(v[7], "Display : (%d,%d)", info.nScreenW, info.nScreenH);
  StrFormat(v[8], "System Font : %s (%d,%d) %u", info.strFontFace.c_str(), info.nFontWidth, info.nFontHeight,
            info.nPitchAndFamily);
  return v;
}
