// Two small questions to the system: free physical memory and the Windows
// version.
#pragma once

#include <windows.h>

// The available physical memory in bytes; more than 4 GiB reads as
// 0xFFFFFFFF rather than wrapping round to a small number.
DWORD GetMemFree();
// The Windows version as the system reports it: major and minor of NT
// platforms (major 1 on the old 9x platform). False when it cannot be read.
bool GetOsVersion(DWORD& dwMajor, DWORD& dwMinor);
// 1 when Windows has exactly this major and minor version, else 0.
int IsOsVersion(DWORD dwMajor, DWORD dwMinor);
