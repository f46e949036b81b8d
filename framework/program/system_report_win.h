// The system report's questions to Windows, shared by both programs.
#pragma once

#include <windows.h>

#include "framework/program/system_report.h"

// What GetVersionExA says (without a manifest naming newer versions, 6.2 on
// later ones); false when it fails.
bool GetVersionExInfo(cOsVersion& v);
// The version's name line (into a buffer of kOsNameSize bytes, cut to fit)
// and its version pair; each output may be null.
void GetOsName(char* pText, int* pMajor, int* pMinor);
// True when the version pair of GetOsName is at least (nMajor, nMinor).
bool IsOsVersionAtLeast(int nMajor, int nMinor);
// CPUID and the clock (MeasureCpuClock, which takes one second).
void GetCpuInfo(CPUINFO& info);
double MeasureCpuClock();
void GetMemoryStatus(MEMORYSTATUS& ms);
// Free bytes available to the caller on the drive of pDir (null: the current
// drive), at most 0x7FFFFFFF; 0 when the system cannot tell.
int GetDiskFree(const char* pDir);
// Appends the general part to the report: 1, or 0 when it cannot be written.
int SysReport();
