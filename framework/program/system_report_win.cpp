/*
 * Collects the facts about the machine from Windows and appends them to the report. SysReport
 * queries version, processor, memory, disk, screen and font in turn, lets SysReportLines format
 * them and writes the lines with ReportText. GetOsName reads the version through GetVersionExInfo
 * and names it with OsNameOf; IsOsVersionAtLeast compares the pair that comes out. The clock
 * measurement keeps the calling thread busy for about a second, so SysReport takes at least that
 * long.
 */
#include "framework/program/system_report_win.h"

#include <x86intrin.h>

#include <cstring>

#include "base/report.h"

namespace {

const DWORD kClockWaitMs = 1000;
const int32_t kMaxDiskFree = 0x7FFFFFFF;

typedef BOOL(WINAPI* GetDiskFreeSpaceExAFn)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);

}  // namespace

bool GetVersionExInfo(cOsVersion& v) {
  OSVERSIONINFOA vi = {};
  vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&vi)) return false;
#pragma GCC diagnostic pop
  v.dwPlatformId = vi.dwPlatformId;
  v.dwMajor = vi.dwMajorVersion;
  v.dwMinor = vi.dwMinorVersion;
  v.dwBuild = vi.dwBuildNumber;
  // strnlen keeps the read inside the array even if no zero ends the text.
  v.strCSD.assign(vi.szCSDVersion, strnlen(vi.szCSDVersion, sizeof(vi.szCSDVersion)));
  return true;
}

void GetOsName(char* pText, int* pMajor, int* pMinor) {
  cOsVersion v;
  GetVersionExInfo(v);
  int nMajor = 0, nMinor = 0;
  const std::string str = CutToFit(OsNameOf(v, nMajor, nMinor), kOsNameSize);
  if (pText != nullptr) std::memcpy(pText, str.c_str(), str.size() + 1);
  if (pMajor != nullptr) *pMajor = nMajor;
  if (pMinor != nullptr) *pMinor = nMinor;
}

bool IsOsVersionAtLeast(int nMajor, int nMinor) {
  int nCurMajor = 0, nCurMinor = 0;
  GetOsName(nullptr, &nCurMajor, &nCurMinor);
  // A higher major decides alone: 10.0 is at least 6.1 although its minor is lower.
  return nCurMajor > nMajor || (nCurMajor == nMajor && nCurMinor >= nMinor);
}

double MeasureCpuClock() {
  LARGE_INTEGER q0, q1, q2, freq;
  QueryPerformanceCounter(&q0);
  QueryPerformanceCounter(&q1);
  const uint64_t t0 = __rdtsc();
  const DWORD dwStart = GetTickCount();
  // The unsigned difference stays right when GetTickCount wraps round to zero. The loop spins
  // rather than sleeps, so the thread keeps running between the two counter readings.
  while (GetTickCount() - dwStart < kClockWaitMs) {
  }
  QueryPerformanceCounter(&q2);
  const uint64_t t1 = __rdtsc();
  QueryPerformanceFrequency(&freq);
  return CpuClockFromCounters(t0, t1, q0.QuadPart, q1.QuadPart, q2.QuadPart, freq.QuadPart);
}

void GetCpuInfo(CPUINFO& info) {
  // ReadCpuId zeroes the whole structure, so the clock must be stored after it.
  ReadCpuId(info, HostCpuId);
  info.dClock = MeasureCpuClock();
}

void GetMemoryStatus(MEMORYSTATUS& ms) {
  ms = {};
  ms.dwLength = sizeof(ms);
  GlobalMemoryStatus(&ms);
}

int GetDiskFree(const char* pDir) {
  HMODULE hKernel = GetModuleHandleA("kernel32.dll");
  // Looked up at run time, so a system without this function gives 0 instead of keeping the
  // program from loading.
  FARPROC pfn = hKernel != nullptr ? GetProcAddress(hKernel, "GetDiskFreeSpaceExA") : nullptr;
  if (pfn == nullptr) return 0;
  GetDiskFreeSpaceExAFn pfnGetDiskFreeSpaceEx;
  static_assert(sizeof(pfn) == sizeof(pfnGetDiskFreeSpaceEx), "function pointer sizes");
  std::memcpy(&pfnGetDiskFreeSpaceEx, &pfn, sizeof(pfn));
  ULARGE_INTEGER avail, total, free;
  if (!pfnGetDiskFreeSpaceEx(pDir, &avail, &total, &free)) return 0;
  // 5 GiB free, for example, becomes 0x7FFFFFFF instead of overflowing the int.
  return avail.QuadPart > static_cast<ULONGLONG>(kMaxDiskFree) ? kMaxDiskFree
                                                               : static_cast<int>(avail.QuadPart);
}

int SysReport() {
  cSysReportInfo info;
  char szOs[kOsNameSize];
  GetOsName(szOs, nullptr, nullptr);
  info.strOs = szOs;
  GetCpuInfo(info.cpu);
  MEMORYSTATUS ms;
  GetMemoryStatus(ms);
  info.dMemTotal = static_cast<double>(ms.dwTotalPhys);
  info.dMemFree = static_cast<double>(ms.dwAvailPhys);
  info.dVirTotal = static_cast<double>(ms.dwTotalVirtual);
  info.dVirFree = static_cast<double>(ms.dwAvailVirtual);
  info.nDiskFree = GetDiskFree(nullptr);
  info.nScreenW = GetSystemMetrics(SM_CXSCREEN);
  info.nScreenH = GetSystemMetrics(SM_CYSCREEN);
  LOGFONTA lf = {};
  // If this query fails, the font's name stays empty and its numbers stay 0.
  if (SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0)) {
    info.strFontFace.assign(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof(lf.lfFaceName)));
    info.nFontWidth = lf.lfWidth;
    info.nFontHeight = lf.lfHeight;
    info.nPitchAndFamily = lf.lfPitchAndFamily;
  }
  // The first line that cannot be written ends the report; lines already written stay.
  for (const std::string& strLine : SysReportLines(info)) {
    if (!ReportText(strLine.c_str())) return 0;
  }
  return 1;
}
