/*
 * Passes each query to the installed source, or to SystemFreeMemory while none is set.
 */
#include "editor/shell/free_memory.h"

namespace {

FreeMemoryFn s_pFreeMemory = nullptr;

}  // namespace

void SetFreeMemorySource(FreeMemoryFn pFn) {
  s_pFreeMemory = pFn;
}

uint64_t FreeMemoryBytes() {
  return s_pFreeMemory != nullptr ? s_pFreeMemory() : SystemFreeMemory();
}
