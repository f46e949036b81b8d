/*
 * Asks GlobalMemoryStatusEx for both figures; the call fails unless dwLength is set first.
 */
#include <windows.h>

#include "editor/shell/free_memory.h"

uint64_t SystemFreeMemory() {
  MEMORYSTATUSEX ms = {};
  ms.dwLength = sizeof(ms);
  if (!GlobalMemoryStatusEx(&ms)) return 0;
  return ms.ullAvailPhys < ms.ullAvailVirtual ? ms.ullAvailPhys : ms.ullAvailVirtual;
}
