#include <unistd.h>

#include "editor/shell/free_memory.h"

// Natively (tests and benches) the available physical memory alone.
uint64_t SystemFreeMemory() {
  const long nPages = sysconf(_SC_AVPHYS_PAGES);
  const long nPageSize = sysconf(_SC_PAGESIZE);
  if (nPages <= 0 || nPageSize <= 0) return 0;
  return static_cast<uint64_t>(nPages) * static_cast<uint64_t>(nPageSize);
}
