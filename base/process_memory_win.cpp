// On Windows the working set of the process; its peak cannot be reset.
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include "base/process_memory.h"

namespace {

bool Counters(PROCESS_MEMORY_COUNTERS& pmc) {
  pmc.cb = sizeof pmc;
  return GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc) != 0;
}

}  // namespace

uint64_t ProcessMemoryNow() {
  PROCESS_MEMORY_COUNTERS pmc;
  return Counters(pmc) ? pmc.WorkingSetSize : 0;
}

uint64_t ProcessMemoryPeak() {
  PROCESS_MEMORY_COUNTERS pmc;
  return Counters(pmc) ? pmc.PeakWorkingSetSize : 0;
}

bool ResetProcessMemoryPeak() {
  return false;
}
