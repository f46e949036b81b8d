/*
 * Asks Windows for its free memory and its version. Both version functions rest on QueryVersion,
 * which tries ntdll first and falls back to GetVersionExInfo of the system report. GetOsVersion
 * maps the platform to a version pair, and IsOsVersion compares that pair.
 */
#include "framework/program/system_info_win.h"

#include "framework/program/system_report_win.h"

DWORD GetMemFree() {
  MEMORYSTATUSEX ms = {};
  // GlobalMemoryStatusEx fails unless dwLength holds the structure's size.
  ms.dwLength = sizeof(ms);
  if (!GlobalMemoryStatusEx(&ms)) return 0;
  return ms.ullAvailPhys > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(ms.ullAvailPhys);
}

namespace {

typedef LONG(WINAPI* RtlGetVersionFn)(OSVERSIONINFOW*);

// RtlGetVersion tells the truth; GetVersionEx may report an older version
// to a program without a manifest that names the newer one.
bool QueryVersion(OSVERSIONINFOW& vi) {
  vi = {};
  vi.dwOSVersionInfoSize = sizeof(vi);
  HMODULE hNtdll = GetModuleHandleA("ntdll.dll");
  FARPROC pfn = hNtdll ? GetProcAddress(hNtdll, "RtlGetVersion") : nullptr;
  if (pfn != nullptr) {
    RtlGetVersionFn pfnRtlGetVersion;
    static_assert(sizeof(pfn) == sizeof(pfnRtlGetVersion), "function pointer sizes");
    // Copying the bytes changes the pointer's type without a cast between unlike function types.
    CopyMemory(&pfnRtlGetVersion, &pfn, sizeof(pfn));
    if (pfnRtlGetVersion(&vi) == 0) return true;
  }
  cOsVersion v;
  if (!GetVersionExInfo(v)) return false;
  vi.dwMajorVersion = v.dwMajor;
  vi.dwMinorVersion = v.dwMinor;
  vi.dwPlatformId = v.dwPlatformId;
  return true;
}

}  // namespace

bool GetOsVersion(DWORD& dwMajor, DWORD& dwMinor) {
  OSVERSIONINFOW vi;
  if (!QueryVersion(vi)) return false;
  switch (vi.dwPlatformId) {
    case VER_PLATFORM_WIN32_NT:
      dwMajor = vi.dwMajorVersion;
      dwMinor = vi.dwMinorVersion;
      break;
    case VER_PLATFORM_WIN32_WINDOWS:
      dwMajor = 1;
      dwMinor = vi.dwMinorVersion;
      break;
    default:  // Win32s
      dwMajor = 1;
      dwMinor = 0;
      break;
  }
  return true;
}

// A version that cannot be read also gives 0, so 0 does not prove that another version is running.
int IsOsVersion(DWORD dwMajor, DWORD dwMinor) {
  DWORD dwCurMajor = 0, dwCurMinor = 0;
  if (!GetOsVersion(dwCurMajor, dwCurMinor)) return 0;
  return dwCurMajor == dwMajor && dwCurMinor == dwMinor ? 1 : 0;
}
